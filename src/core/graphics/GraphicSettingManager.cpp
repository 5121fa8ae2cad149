/*
 * Turns a graphics level into a render scale, a renderer preset, the vignette and the visibility
 * of two lists of tagged objects. Init gathers the lists and then applies the save's level through
 * ChangeGraphicSetting, which takes the scale from RenderScaleFor and passes the level on to
 * ShowObjects. An unknown level is drawn as high, but leaves the objects as they were.
 */
#include "core/graphics/GraphicSettingManager.h"

#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/camera/PostEffects.h"
#include "platform/input/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

constexpr float LowShare = 0.8f;
constexpr float MediumShare = 0.9f;

bool IsKnown(GraphicSetting level) {
  return level >= GraphicSetting::low && level <= GraphicSetting::veryHigh;
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool visible) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(visible);
  }
}

}  // namespace

void GraphicSettingManager::Init() {
  // Both lists must be filled before the level is applied, because ShowObjects walks them.
  lowQualityObjects = SceneObject::FindWithTag("lowQualityObject");
  highQualityObjects = SceneObject::FindWithTag("highQualityObject");
  ChangeGraphicSetting(PlayData::MyData().GraphicSetting());
}

float GraphicSettingManager::RenderScaleFor(GraphicSetting level, float screenDPI) {
  // The max keeps the ratio from rising above 1: 480 dpi gives 320 / 480 = 0.67, while 160 dpi, or
  // a reported 0, gives 320 / 320 = 1.
  const float downSamplingRatio = targetDPI / std::max(screenDPI, targetDPI);
  switch (level) {
    case GraphicSetting::low: return downSamplingRatio * LowShare;
    case GraphicSetting::medium: return downSamplingRatio * MediumShare;
    case GraphicSetting::veryHigh: return 1;
    default: return downSamplingRatio;
  }
}

void GraphicSettingManager::ChangeGraphicSetting(GraphicSetting level) {
  const GraphicSetting preset = IsKnown(level) ? level : GraphicSetting::high;
  const float scale = RenderScaleFor(level, Screen::Dpi());
  if (Runtime::IsDebugBuild()) {
    Log::Info(Format("downSamplingRatio = targetDPI/ screenDPI:{0} = {1} / {2}",
                     RenderScaleFor(GraphicSetting::high, Screen::Dpi()), targetDPI, Screen::Dpi()));
  }
  Renderer::SetRenderScale(scale);
  Renderer::SetQualityLevel(static_cast<int>(preset));
  ShowObjects(level);
  if (const Ref<PostEffects> effects = FindOfType<PostEffects>())
    effects->vignette = preset >= GraphicSetting::high;
  Log::Info(Format("SetResolustion:{0}X{1}", TruncateToInt(Screen::Width() * scale),
                   TruncateToInt(Screen::Height() * scale)));
}

void GraphicSettingManager::ShowObjects(GraphicSetting level) {
  if (!IsKnown(level)) return;
  // Medium and high show the first list and hide the second; low hides both and veryHigh shows
  // both.
  ShowAll(lowQualityObjects, level > GraphicSetting::low);
  ShowAll(highQualityObjects, level == GraphicSetting::veryHigh);
}

}  // namespace pt
