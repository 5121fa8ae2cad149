#pragma once

// The first scene. It holds the main scene back until the cloud save has been read, but never for long.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class LoadingSceneManager : public Component {
 protected:
  void OnStart() override;

 private:
  static void ReadAhead();
  Routine LoadMainScene();
  void ShowProgress(float progress);

  Bound<Text> progressText{this, "progressText"};
  Bound<Text> versionText{this, "versionText"};
  Bound<Image> progressBar{this, "progressBar"};
};

}  // namespace pt
