#include "online/cloud_save/SaveReplacement.h"

#include "foundation/player/PlayData.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Tween.h"
#include "social/SNGManager.h"

namespace pt {

namespace {

TimeSpan TimeInScene() { return TimeSpan::FromSeconds(Time::SinceSceneLoad()); }

void Load(std::shared_ptr<SaveData> save) {
  PlayData::Load(std::move(save));
  // The time in this scene was not played on that save. Counting it would upload a longer game than the
  // device then has, which the next start would take for a conflict.
  PlayData::AddPlayingTime(-TimeInScene());
}

}  // namespace

bool ReplaceOwnSave(std::shared_ptr<SaveData> save) {
  if (!save || !SNGManager::IsMyData()) return false;
  const std::string before = PlayData::HasMyData() ? PlayData::ToJson() : "";
  const bool wasRestricted = std::exchange(PlayData::flags().isLocalSaveRestricted, true);
  Load(std::move(save));
  const bool replaced = PlayData::HasMyData();
  if (!replaced && !before.empty()) Load(SaveData::LoadFromString(before));
  if (replaced) PlayData::flags().isSaveFromCloud = true;
  PlayData::flags().isLocalSaveRestricted = wasRestricted;
  return replaced;
}

void RestartOnReplacedSave() {
  PlayData::AddPlayingTime(TimeInScene());
  Tweens::KillAll();
  Scenes::Load("main");
}

}  // namespace pt
