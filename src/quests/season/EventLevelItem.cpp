/*
 * Draws one level of the season track: its bar, its points and its rewards. OnInit measures the
 * player's points from the end of the level before, and InitializeItem then takes the regular or
 * the repeat path with that figure. The reward buttons call back into the saved EventLevel, which
 * does the paying. Automated season icons go on last.
 */
#include "quests/season/EventLevelItem.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/RewardPhaseViewer.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/rewards/RewardViewer.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float RepeatInfoTopMargin = 300;

int Points() { return PlayData::SeasonEventPointData()->value; }

}  // namespace

REGISTER_COMPONENT(EventLevelItem);
REGISTER_COMPONENT(EventLevelItemList);

void EventLevelItem::OnInit() {
  if (!Data || !Data->seasonEventLevelData) return;
  const int level = Data->seasonEventLevelData->level;
  if (!Data->isRepeatLevel()) {
    // Named after its level, as a row of the track is sought by it.
    object().SetName("level" + std::to_string(level));
    rewardLevelText->SetText(std::to_string(level));
  }
  // Points gained since the previous level's mark. With 100 per level and 250 points, level 3 gets
  // 250 - 300 + 100 = 50, level 2 gets 150 and level 4 gets -50.
  const int remain =
      Points() - SeasonEventManager::PointsPerLevel * level + SeasonEventManager::PointsPerLevel;
  const float gap =
      Data->isRepeatLevel() ? SeasonEventManager::RepeatClaimPoints : SeasonEventManager::PointsPerLevel;
  // The clamp turns those into a half, a full and an empty bar. The repeat row divides by the cost
  // of a claim instead, as that is its step.
  prgoressBar->SetFillAmount(std::clamp(static_cast<float>(remain), 0.0f, gap) / gap);
  InitializeItem(gap, remain);
  UseAutomation();
}

void EventLevelItem::InitializeItem(float levelPointGap, int remainFromLastLevel) {
  if (Data->isRepeatLevel()) return InitRepeatLevel(remainFromLastLevel);
  // The same fraction as the bar's, so that the marker lines up with it.
  const float fill = std::clamp(static_cast<float>(remainFromLastLevel), 0.0f, levelPointGap) / levelPointGap;
  InitRegularLevel(fill, levelPointGap, remainFromLastLevel);
}

void EventLevelItem::InitRepeatLevel(int remainFromLastLevel) {
  // The callback holds this record itself, so it stays alive and is the one paid even if the row
  // is later bound to another level.
  const std::shared_ptr<EventLevel> level = Data;
  freeRewardPhaseViewer->InitUI(level->seasonEventLevelData->freeReward, level->freeRewardPhase,
                                Unowned{[level] { level->GiveFreeReward(); }});
  // Uncapped: points far above the step read as more than the step.
  rewardPointAmountText->SetText(
      Format(" {0}/{1}", std::max(remainFromLastLevel, 0), SeasonEventManager::RepeatClaimPoints));
  repeatLevelInfoBtn->onClick.Set(this, &EventLevelItem::ShowRepeatLevelInfoMessage);
  // Must follow InitUI, as it corrects the phase that was just shown.
  FixRepeatQuest();
}

void EventLevelItem::InitRegularLevel(float fill, float levelPointGap, int remainFromLastLevel) {
  // The range is half open, so a point total on a boundary marks one row only: at 200 points with
  // 100 per level, level 3 has 0 and is marked, while level 2 has 100 and is not.
  const bool marked = remainFromLastLevel >= 0 && remainFromLastLevel < levelPointGap;
  pointer.SetActive(marked);
  if (marked) {
    // The marker stands on the bar where the points reach, though never out of its row.
    const float width = prgoressBar->object().RequireComponent<Widget>()->size().x;
    // Half the width left beside the marker. A bar of 200 and a marker of 40 give 80, so a fill of
    // 0.05 would put it at -90 but it stops at -80. The max keeps the clamp's bounds in order when
    // the marker is wider than the bar.
    const float room = std::max(0.0f, (width - pointer->size().x) / 2);
    pointer->SetAnchoredPosition(
        {std::clamp(width * (fill - 0.5f), -room, room), pointer->anchoredPosition().y});
    pointAmountText->SetText(std::to_string(Points()));
    addEventPointBtn->onClick.Set(this, [] {
      PopupManager::Instance()->OpenSeasonEventInfoPopupPopup();
      MainUI::PreventTouchUntil();
    });
  }
  // Goes by the points alone, whether or not the rewards have been claimed.
  levelOpened.SetActive(Data->IsLevelReached());
  const int level = Data->seasonEventLevelData->level;
  rewardPointAmountText->SetText(std::to_string(SeasonEventManager::PointsPerLevel * level));
  const std::shared_ptr<EventLevel> bound = Data;
  freeRewardPhaseViewer->InitUI(bound->seasonEventLevelData->freeReward, bound->freeRewardPhase,
                                Unowned{[bound] { bound->GiveFreeReward(); }});
  passRewardPhaseViewer->InitUI(bound->seasonEventLevelData->passReward, bound->passRewardPhase,
                                Unowned{[bound] { bound->GivePassReward(); }});
}

void EventLevelItem::UseAutomation() {
  // Without automation the icons stay as the scene has them.
  if (!SeasonEventManager::UseAutomation()) return;
  const Sprite point = ImageData::Get(SeasonEventManager::Instance()->seasonEventPointKey());
  eventPointIcon->SetSprite(point);
  // Not every row has this icon, so it is checked first.
  if (eventPointProgressIcon) eventPointProgressIcon->SetSprite(point);
}

// A claim of the repeat reward leaves it out of reach or waiting again, never taken; a save from a game that
// was killed in the middle of one may still hold it taken.
void EventLevelItem::FixRepeatQuest() {
  if (Data->freeRewardPhase != EventRewardPhase::Completed) return;
  // Counts the saved levels to find where the regular track ends; one claim's worth of points
  // beyond that makes the reward available.
  const int regular = static_cast<int>(PlayData::MyData().EventLevels().size());
  const bool enough =
      Points() >= SeasonEventManager::PointsPerLevel * regular + SeasonEventManager::RepeatClaimPoints;
  // Changes only what is shown. The saved phase stays Completed until GiveFreeReward next runs and
  // sets it anew.
  freeRewardPhaseViewer->UpdateUI(enough ? EventRewardPhase::WaitForReward : EventRewardPhase::NotReady);
}

void EventLevelItem::ShowRepeatLevelInfoMessage() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  // The text is given the point name, the total for the whole regular track and the cost of one
  // repeat claim, so it follows the constants when they change.
  const std::string text =
      Locale::Get("ui.seasonEventpopup.repeatRewardDesc", season->PointName(),
                  SeasonEventManager::PointsPerLevel * SeasonEventManager::MaxEventLevel(),
                  SeasonEventManager::RepeatClaimPoints);
  StartRoutine(PopupManager::Instance()->OpenMessageAndWaitForClick(text, RepeatInfoTopMargin, 0, 0.5f, 0));
  MainUI::PreventTouchUntil();
}

}  // namespace pt
