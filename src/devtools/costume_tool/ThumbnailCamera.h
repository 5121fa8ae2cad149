#pragma once

// The costume tool's second camera. It rides on the view's camera, sees the same cat with the same zoom, and
// takes the icons of the cat and of its parts into pictures of its own, which it writes as images named
// after the cat's or the part's sprite key.

#include <filesystem>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

namespace pt {

class Camera;

class ThumbnailCamera : public Component {
 public:
  static constexpr int DefaultThumbnailWidth = 512;

  Ref<Camera> cam;
  int ThumbnailWidth = DefaultThumbnailWidth;

  // Takes the view camera's way of seeing, and readies the picture it draws into.
  void InitThumbnail();
  void SaveCatThumbnail(const std::string& catName);
  void SaveCostumeThumbnail(const std::string& fileName);
  // Draws one frame of the camera into the target, at the target's size.
  static void Capture(Camera& camera, Picture& target);
  // Where the icon of a sprite key ("Cat.KEY", "Costume.KEY") is written.
  static std::filesystem::path ThumbnailFile(const std::string& spriteKey);

 protected:
  void OnCreate() override;
  // Each time it comes out, it takes the view's zoom.
  void OnEnable() override;

 private:
  void Write(const std::string& spriteKey);
  Ref<Camera> ViewCamera() const;

  Picture target;
};

}  // namespace pt
