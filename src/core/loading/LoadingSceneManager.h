#pragma once

// The first scene. It holds the main scene back until the cloud save has been read, but never for long.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class LoadingSceneManager : public Component {
 public:
  // With the first scene asked for: starts on the slowest parts of the island that the device's save is on,
  // on worker threads, before the window's first picture and the loading screen's, which take a while
  // themselves.
  static void ReadAhead();

 protected:
  void OnStart() override;

 private:
  Routine LoadMainScene();
  void ShowProgress(float progress);

  Bound<Text> progressText{this, "progressText"};
  Bound<Text> versionText{this, "versionText"};
  Bound<Image> progressBar{this, "progressBar"};
};

}  // namespace pt
