/*
 * Renders square icons with a camera of its own and writes them as PNG files under the data
 * folder. Its settings are copied from the camera on the parent object at creation, and the zoom
 * again on every enable. Both save methods only add a prefix to the key and go through Write.
 */
#include "devtools/costume_tool/ThumbnailCamera.h"

#include "platform/base/Log.h"
#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt {

REGISTER_COMPONENT(ThumbnailCamera);

void ThumbnailCamera::OnCreate() {
  // InitThumbnail dereferences cam, so it has to be set first.
  cam = object().GetOrAddComponent<Camera>();
  InitThumbnail();
}

// Null when there is no parent or the parent has no Camera; cam then keeps its own settings.
Ref<Camera> ThumbnailCamera::ViewCamera() const {
  return object().parent() ? object().parent()->GetComponent<Camera>() : nullptr;
}

void ThumbnailCamera::InitThumbnail() {
  // It never draws to the screen; it draws only when an icon or the preview is taken.
  cam->drawsToScreen = false;
  if (const Ref<Camera> view = ViewCamera()) {
    cam->orthographic = view->orthographic;
    cam->orthographicSize = view->orthographicSize;
    cam->fieldOfView = view->fieldOfView;
    cam->nearPlane = view->nearPlane;
    cam->farPlane = view->farPlane;
    cam->background = view->background;
    cam->backgroundColor = view->backgroundColor;
    cam->cullingMask = view->cullingMask;
    cam->subject = view->subject;
  }
  target = Picture{ThumbnailWidth, ThumbnailWidth, {}};
}

void ThumbnailCamera::OnEnable() {
  // Only the orthographic size is refreshed; the other settings stay as InitThumbnail copied them.
  if (const Ref<Camera> view = ViewCamera(); view && cam) cam->orthographicSize = view->orthographicSize;
}

void ThumbnailCamera::Capture(Camera& camera, Picture& target) {
  // The target's width and height must be set beforehand: they are read as the requested size
  // before the result replaces the picture.
  target = Renderer::Instance().Capture(camera, target.width, target.height);
}

std::filesystem::path ThumbnailCamera::ThumbnailFile(const std::string& spriteKey) {
  return DataFolder::Root() / "thumbnails" / (spriteKey + ".png");
}

void ThumbnailCamera::SaveCatThumbnail(const std::string& catName) { Write("Cat." + catName); }

void ThumbnailCamera::SaveCostumeThumbnail(const std::string& fileName) { Write("Costume." + fileName); }

void ThumbnailCamera::Write(const std::string& spriteKey) {
  // Made anew so that a changed ThumbnailWidth applies to the next icon.
  target = Picture{ThumbnailWidth, ThumbnailWidth, {}};
  Capture(*cam, target);
  const std::filesystem::path file = ThumbnailFile(spriteKey);
  if (!Files::Write(file, target.EncodePng()))
    return Log::Error("the icon cannot be written to " + file.string());
  Log::Info("SaveThumbnail() done: " + file.string());
}

}  // namespace pt
