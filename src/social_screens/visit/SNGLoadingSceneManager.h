#pragma once

// The trip between the own island and a friend's, either way: where the player is going, the picture of that
// island's owner, and how far the island has loaded.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

class SNGLoadingSceneManager : public Component {
 public:
  static constexpr char SceneName[] = "loading_sngTransfer";

  // The percentage shown for a load's progress: up to 90% while it reads, 100% once it may open.
  static std::string ProgressText(float progress);

  // Puts the owner's picture up once it is at hand; the first call also asks for it.
  void SetThumbnail(bool first);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine LoadMainScene();

  Bound<Image> thumbnailImage{this, "thumbnailImage"};
  Bound<SceneObject> airplaneIcon{this, "airplaneIcon"};
  Bound<Text> progressText{this, "progressText"};
  Bound<Image> progressBar{this, "progressBar"};
  Bound<Text> descText{this, "descText"};
  bool thumbnailInited = false;
};

}  // namespace pt
