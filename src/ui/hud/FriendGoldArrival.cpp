#include "ui/hud/FriendGoldArrival.h"

#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/drops/DropRewardUI.h"

namespace pt {
namespace {

constexpr int MostBursts = 5;
constexpr float LeadSeconds = 0.1f;
constexpr float BurstSeconds = 0.4f;
constexpr float GapSeconds = 0.05f;
constexpr float BurstStartScale = 0.6f;

int BurstCount(float earningSeconds) {
  constexpr std::pair<float, int> Steps[] = {{600, MostBursts}, {180, 3}, {120, 2}};
  for (const auto& [above, bursts] : Steps) {
    if (earningSeconds > above) return bursts;
  }
  return 1;
}

}  // namespace

REGISTER_COMPONENT(FriendGoldArrival);

void FriendGoldArrival::Check() {
  // Reading takes the record away, and on the way from one friend to the next it is still needed.
  if (!SNGManager::IsMyData()) return;
  const PlayData::FriendHelpGoldSaveData earned = PlayData::LoadGetGoldAtFriendIsland();
  const double gold = earned.getGoldAtFriendIsland;
  const float seconds = earned.getGoldTimeAtFriendIsland;
  if (!(gold > 0)) return;
  if (SNGManager::hasVisited()) {
    // The visit has paid as it went.
    StartRoutine(PlayEffect(gold, seconds));
    return;
  }

  // The record stays until the gold is in the save, in case the player leaves with the alert open.
  PlayData::SaveGetGoldAtFriendIsland(gold, seconds);
  const auto pay = [this, gold, seconds] {
    PlayData::AddGold(gold, "helpGold");
    PlayData::SaveGetGoldAtFriendIsland(0, 0);
    PlayData::SaveToDisk();
    StartRoutine(PlayEffect(gold, seconds));
  };
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.title.notice"),
                                  Locale::Get("ui.popup.getGoldAtFriendIsland", Numbers::NumberFormat(gold)),
                                  {this, pay});
}

Routine FriendGoldArrival::PlayEffect(double gold, float earningSeconds) {
  // A short visit shows fewer bursts, not bigger ones.
  const double burstGold = gold / MostBursts;
  for (int burst = 1; burst <= BurstCount(earningSeconds); ++burst) {
    DropRewardUI::Instance()->DisplayMoveGoldFromScreenPosition(
        goldEarnedAnimator->ScreenPosition(), MainUI::Instance()->goldIcon->ScreenPosition(), burstGold);
    co_await Seconds(LeadSeconds);
    goldEarnedAnimator.SetActive(true);
    goldEarnedText->SetText(Numbers::NumberFormat(burstGold * burst));
    goldEarnedAnimator->transform().SetLocalScale(BurstStartScale);
    goldEarnedAnimator->transform().ScaleTo(1, BurstSeconds / 2).SetEase(Ease::OutBack);
    co_await Seconds(BurstSeconds);
    goldEarnedAnimator.SetActive(false);
    co_await Seconds(GapSeconds);
  }
}

}  // namespace pt
