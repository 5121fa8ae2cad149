/*
 * Runs the row for finishing all the daily quests, taking its state from the save and not from the
 * record it was given. Setup clears the row, starts the countdown and then draws the phase. When
 * the countdown ends, the row has the manager start the new day and the popup rebuild the daily
 * rows and this one. A claim marks the quest, pays the reward and redraws.
 */
#include "quests/screens/DailyAllQuestItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "quests/screens/QuestPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"

namespace pt {

REGISTER_COMPONENT(DailyAllQuestItem);

void DailyAllQuestItem::OnInit() {
  // Cleared first, because UpdateUI leaves the claim button alone while the dailies are
  // unfinished.
  SetDefault();
  InitRewardInfo();
  CheckCooldown();
  UpdateTime();
  UpdateUI();
}

void DailyAllQuestItem::SetDefault() {
  ShowCompleted(false);
  questProgressImage->SetFillAmount(1);
  questProgressText->SetText("00:00:00");
  OfferClaim({});
}

// On failure the row also falls back to its default look, which takes the claim away until
// UpdateUI runs again.
bool DailyAllQuestItem::RequireNetwork() {
  if (NetworkManager::IsNetworkAvailable()) return true;
  PopupManager::Instance()->AlertError("required_connection");
  SetDefault();
  return false;
}

void DailyAllQuestItem::CheckCooldown() {
  if (!RequireNetwork()) return;
  QuestManager::Instance()->InitDailyAllQuest();
  StartCooldown();
}

void DailyAllQuestItem::StartCooldown() {
  cooldownTimer->SetTimer(GameData::DailyAllQuestId);
  cooldownTimer->onTimeout.Set(this, [this] {
    // Cleared before ChangeQuests, because that sets this row up again and a new handler is
    // attached then.
    cooldownTimer->onTimeout.Clear();
    if (PlayData::CanShowDailyQuest()) ChangeQuests();
  });
}

void DailyAllQuestItem::ChangeQuests() {
  Log::Warning("!!!ChangeQuests");
  // The day is changed before the rows are rebuilt, since they are filled from the save.
  QuestManager::Instance()->StartNewDayIfLater();
  const Ref<QuestPopup> screen = GetComponentInParent<QuestPopup>();
  screen->InitDailyQuestItems();
  screen->InitDailyAllQuestItem();
}

void DailyAllQuestItem::OnUpdate() {
  if (!PlayData::CanShowDailyQuest()) return;
  timer += Time::Delta();
  // Lets the work below run about once a second, not every frame.
  if (timer < 1) return;
  timer = 0;
  const Ref<NetworkTimeSynchronizer> clock = NetworkTimeSynchronizer::Instance();
  if (!NetworkManager::IsNetworkAvailable()) return Log::Warning("internet connection required!");
  // An unsynced clock costs this tick: it asks for the time, and the bar moves on a later tick.
  clock->Synced() ? UpdateTime() : clock->SyncOnlineTime();
}

// The bar fills as the reset nears: with 6 hours left, daysLeft is 0.25 and the fill 0.75. The
// clamp keeps it empty above one day and full once the time is past.
void DailyAllQuestItem::UpdateTime() {
  const double daysLeft = PlayData::LeftCooldown(GameData::DailyAllQuestId).TotalDays();
  questProgressImage->SetFillAmount(Clamp01(static_cast<float>(1 - daysLeft)));
}

void DailyAllQuestItem::UpdateUI() {
  std::shared_ptr<QuestStatus> quest = PlayData::MyData().DailyAllQuest();
  if (!quest) {
    if (!PlayData::IsMiniTutorialComplete(MiniTutorial::DailyQuest))
      return Log::Warning("DailyAllQuest tutorial not complete");
    Log::Warning("DailyAllQuest is null, create new one!!!");
    // This record lives only for this call and is not put in the save; CompleteQuest adds the
    // quest there if it is still missing.
    quest = std::make_shared<QuestStatus>(GameData::DailyAllQuestId);
  }
  // Any phase outside Started to Completed goes back to Started, and the checks below can then
  // raise it to WaitForReward in the same call.
  if (quest->questPhase < QuestPhase::Started || quest->questPhase > QuestPhase::Completed) {
    Log::Warning(Format("quest.questPhase not valid: {0}, fix", quest->questPhase));
    quest->questPhase = QuestPhase::Started;
  }

  ShowCompleted(quest->questPhase == QuestPhase::Completed);
  if (quest->questPhase == QuestPhase::Completed) {
    OfferClaim({});
  } else if (quest->questPhase == QuestPhase::WaitForReward) {
    OfferClaim({this, [this] {
                  if (RequireNetwork()) CompleteQuest();
                }});
  } else if (PlayData::IsDailyQuestCompleteAll()) {
    // Raised here, when the row is drawn, so finishing the last daily shows up at the next
    // UpdateUI.
    quest->questPhase = QuestPhase::WaitForReward;
    OfferClaim({this, &DailyAllQuestItem::CompleteQuest});
  }
}

void DailyAllQuestItem::CompleteQuest() {
  SaveData& save = PlayData::MyData();
  if (!save.DailyAllQuest()) QuestManager::AddQuest(GameData::DailyAllQuestId);
  // The grant writes the save, so the quest is marked first: a crash after it cannot pay twice.
  save.DailyAllQuest()->questPhase = QuestPhase::Completed;
  // Paid by this fixed key, while InitRewardInfo shows the reward of the quest's own rewardKey;
  // both must name the same reward for the row to show what is paid.
  const auto reward = RewardBoxData::Find("DailyQuestReward_completeAll");
  PlayData::AddReward(reward, "quest complete daily all");
  PopupManager::Instance()->ShowRewards(reward);
  AnalyticsManager::LogEvent("daqc_DailyAllQuest", true);
  UpdateUI();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
