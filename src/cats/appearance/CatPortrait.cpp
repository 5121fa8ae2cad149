#include "cats/appearance/CatPortrait.h"

#include <algorithm>
#include <map>
#include <string>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "cats/appearance/CatRenderer.h"
#include "foundation/save/CatData.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Random.h"
#include "platform/camera/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/localization/ImageData.h"

namespace pt {
namespace {

// Far beyond the stages of the views inside screens, so that none of them ever sees the studio.
const Vec3 StudioPosition(-9000, 0, 0);
constexpr float FieldOfView = 22;
// As the drawn portraits: turned a little to the viewer's left, and seen from a little above.
constexpr float Yaw = 20;
constexpr float Pitch = 12;
constexpr float Span = 2.9f;
constexpr float LookHeight = 1.3f;

// The ink line of the drawn portraits, in the same colour.
constexpr std::uint8_t Line[3] = {122, 94, 79};
constexpr int LineWidth = 4;

struct Filmed {
  std::vector<std::string> worn;
  Sprite sprite;
};

ProcessState<std::map<std::string, Filmed>> filmed;

std::vector<std::string> WornParts(const CatData& cat) {
  std::vector<std::string> worn = cat.equippedCostumes;
  std::ranges::sort(worn);
  return worn;
}

// Draws the ink line round what the camera saw, outside its edge.
void Outline(Picture& picture) {
  const int w = picture.width, h = picture.height;
  const auto alpha = [&](int x, int y) { return picture.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
  std::vector<std::uint8_t> reach(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int most = 0;
      for (int dy = -LineWidth; dy <= LineWidth && most < 255; ++dy) {
        for (int dx = -LineWidth; dx <= LineWidth; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h || dx * dx + dy * dy > LineWidth * LineWidth) continue;
          most = std::max<int>(most, alpha(sx, sy));
        }
      }
      reach[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(most);
    }
  }
  for (size_t i = 0; i < reach.size(); ++i) {
    std::uint8_t* pixel = &picture.rgba[i * 4];
    const int own = pixel[3];
    const int line = reach[i] * (255 - own) / 255;
    if (line == 0) continue;
    const int total = own + line;
    for (int c = 0; c < 3; ++c)
      pixel[c] = static_cast<std::uint8_t>((pixel[c] * own + Line[c] * line) / total);
    pixel[3] = static_cast<std::uint8_t>(std::min(total, 255));
  }
}

}  // namespace

Sprite CatPortrait::Drawn(const CatData& cat) { return ImageData::Get("Cat." + cat.key); }

Sprite CatPortrait::Of(const CatData& cat) {
  std::vector<std::string> worn = WornParts(cat);
  if (worn.empty() || !Renderer::Instance().CanCapture()) return Drawn(cat);
  const auto found = filmed->find(cat.key);
  if (found != filmed->end() && found->second.worn == worn) return found->second.sprite;

  Picture picture = Film(cat);
  if (picture.IsEmpty()) return Drawn(cat);
  Outline(picture);
  Sprite sprite = Sprite::FromPicture(std::move(picture));
  (*filmed)[cat.key] = {std::move(worn), sprite};
  return sprite;
}

void CatPortrait::Forget() { filmed->clear(); }

Picture CatPortrait::Film(const CatData& cat) {
  // Only a run with a window films, so the sitter must not take the rules' numbers: a seed would then play
  // differently with and without drawing.
  const Random::DrawingOnly drawing;
  const Ref<SceneObject> studio = SceneObject::Create("portrait studio");
  studio->SetLocalPosition(StudioPosition);
  Picture picture;
  // A cat of its own, so that dressing it for the picture touches nothing of the real record.
  if (const Ref<Cat> sitter = CatManager::SpawnRenderOnlyCat(std::make_shared<CatData>(cat), studio, false)) {
    sitter->transform().SetLocalRotation(FromEuler({0, 180 - Yaw, 0}));
    sitter->animator->StartAni(CatAnimState::sit_idle_wait, false, true);

    const Ref<Camera> camera = SceneObject::Create("camera", studio)->AddComponent<Camera>();
    camera->drawsToScreen = false;
    camera->subject = studio;
    camera->background = Camera::Background::color;
    camera->backgroundColor = Color(0);
    camera->fieldOfView = FieldOfView;
    camera->farPlane = 100;
    const float distance = Span / 2 / std::tan(glm::radians(FieldOfView) / 2);
    const Quat tilt = FromEuler({Pitch, 0, 0});
    camera->transform().SetLocalPose(WorldUp * LookHeight - tilt * WorldForward * distance, tilt);
    picture = Renderer::Instance().Capture(*camera, Size, Size);
  } else {
    Log::Warning("CatPortrait: no model to film for " + cat.key);
  }
  studio->DestroyImmediately();
  return picture;
}

}  // namespace pt
