#include "core/graphics/AutoQuality.h"

#include "core/graphics/GraphicSettingManager.h"
#include "foundation/player/PlayData.h"
#include "quests/mini_game/MiniGameManager.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

using Mode = SaveData::AutoQualtiySettingType;

constexpr float HitchSeconds = 1;
constexpr float SlowFrameRate = 15;
constexpr float SmoothFrameRate = 27;

bool CanStep(int step) {
  const GraphicSetting level = PlayData::MyData().GraphicSetting();
  return step < 0 ? level > GraphicSetting::low : level < GraphicSetting::veryHigh;
}

}  // namespace

void AutoQuality::UpdateAutoQualitySetting(float frameSeconds) {
  if (!PlayData::HasMyData() || PlayData::MyData().AutoQualtiySetting() == Mode::AutoOff) return;
  if (frameSeconds >= HitchSeconds || !IsPlainPlay()) return;
  ++frameCount;
  accumulatedTime += frameSeconds;
  if (accumulatedTime < WindowSeconds) return;
  accumulatedTime = 0;
  Judge(static_cast<float>(std::exchange(frameCount, 0)) / WindowSeconds);
}

bool AutoQuality::IsPlainPlay() const {
  // On a friend's island the save would take neither the answer nor the new level.
  if (!SNGManager::IsMyData() || !PlayData::IsTutorialCompleteAll() || autoQualityPopup) return false;
  // The mini-game draws on its own, and its frames would only swell the island's count.
  if (MiniGameManager::IsMiniGamePlaying()) return false;
  const Ref<PopupManager> popups = PopupManager::Instance();
  return !popups->ExistPopup() && !popups->IsWaitingPopupOpen();
}

void AutoQuality::Judge(float framesPerSecond) {
  if (framesPerSecond > SlowFrameRate && framesPerSecond < SmoothFrameRate) return;
  const int step = framesPerSecond <= SlowFrameRate ? -1 : 1;
  if (!CanStep(step)) return;
  if (PlayData::MyData().AutoQualtiySetting() == Mode::AutoOn) return ChangeGraphicSetting(step);

  // Anything but a yes leaves it off, so the question comes only once.
  PlayData::MyData().SetAutoQualtiySetting(Mode::AutoOff);
  const auto agree = [step] {
    PlayData::MyData().SetAutoQualtiySetting(Mode::AutoOn);
    if (CanStep(step)) ChangeGraphicSetting(step);
  };
  autoQualityPopup = PopupManager::Instance()->Confirm(
      Locale::Get("optimize.title.auto"),
      step < 0 ? Locale::Get("optimize.AutoLow") : Locale::Get("optimize.AutoHigh"), {}, {}, Unowned{agree});
}

void AutoQuality::ChangeGraphicSetting(int addStep) {
  SaveData& save = PlayData::MyData();
  save.SetGraphicSetting(static_cast<GraphicSetting>(static_cast<int>(save.GraphicSetting()) + addStep));
  if (addStep > 0) save.SetAutoQualtiyIncreased(true);
  // A raise that had to be taken back has found the device's limit.
  if (addStep < 0 && save.AutoQualtiyIncreased()) save.SetAutoQualtiySetting(Mode::AutoOff);
  PlayData::SaveToDisk();
  GraphicSettingManager::Instance()->ChangeGraphicSetting(save.GraphicSetting());
}

}  // namespace pt
