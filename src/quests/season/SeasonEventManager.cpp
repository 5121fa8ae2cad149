/*
 * Runs the season on the player's save: it picks the current season, starts the save's season part
 * afresh when the name changes, deals random quest sets, and handles the purchase of sand glasses
 * and points. Set-up is a routine that waits for the season data and the server's clock, then
 * resets or resumes, and binds the saved levels to the catalogue. The season name, renewal count,
 * levels and quests live in the save, so they carry over between runs. A renewal raises the count
 * before it deals, because the count chooses the tier and size of the set.
 */
#include "quests/season/SeasonEventManager.h"

#include <climits>
#include <map>

#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/EventLevel.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "quests/season/SeasonEventInfoPopup.h"
#include "quests/season/SeasonEventPopup.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPopup.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/DateTexts.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr char SandGlassReward[] = "sandGlass_01";

bool Debug() { return GameData::Instance().debugSeasonEvent; }

// The code becomes part of the text key, so a new failure code needs its own text under
// "ui.popup.buy_failed.<code>.msg".
void AlertBuyFail(const std::string& code) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.buy_failed.title"),
                                  Locale::Get("ui.popup.buy_failed." + code + ".msg"));
}

// The quest tier and the size of the set, by how many sets the season has produced.
std::pair<int, std::size_t> QuestSetOf(int refreshCount) {
  // ResetSeasonInfo starts the count at 1, so a season opens with five quests of tier 1. Sets 2 to
  // 9 have four of tier 2, and from the tenth on four of tier 3.
  if (refreshCount <= 1) return {1, 5};
  if (refreshCount <= 9) return {2, 4};
  return {3, 4};
}

}  // namespace

REGISTER_COMPONENT(SeasonEventManager);

bool SeasonEventManager::UseAutomation() {
  // Both the game data and the remote config must agree, so either one can switch automation off.
  return GameData::Instance().useSeasonAutomation && GameData::RemoteConfigUseSeasonAutomation();
}

bool SeasonEventManager::HasOwnLook() {
  // Find, with the null check below, lets this be asked when there is no manager; the answer is
  // then false.
  const Ref<SeasonEventManager> season = Find();
  return UseAutomation() && season && !season->CurrentSeasonName().empty();
}

// With automation the first entry of seasonInfos that is on wins, so the list's order settles an
// overlap. Without it the single season is returned whatever its dates, and IsSeason does the date
// check. The result may be null.
std::shared_ptr<SeasonEventInfo> SeasonEventManager::CurrentSeasonInfo() const {
  std::shared_ptr<SeasonEventInfo> current = UseAutomation() ? nullptr : currentSeasonInfo;
  if (UseAutomation()) {
    const auto on = std::ranges::find_if(seasonInfos,
                                         [](const auto& info) { return PTEventInfo::IsOnEvent(info.get()); });
    if (on != seasonInfos.end()) current = *on;
  }
  if (Runtime::IsDebugBuild()) debugInfo = current;
  return current;
}

std::string SeasonEventManager::CurrentSeasonName() const {
  const auto info = CurrentSeasonInfo();
  // An empty name means that no season is current; HasOwnLook relies on this.
  return info ? info->id : "";
}

int SeasonEventManager::MaxEventLevel() {
  return static_cast<int>(GameData::Instance().seasonEventLevelDatas.size());
}

std::string SeasonEventManager::SeasonTitle() const {
  return Locale::Get(UseAutomation() ? seasonEventKey() : "ui.seasonEventName");
}

std::string SeasonEventManager::PointName() const {
  return Locale::Get(UseAutomation() ? seasonEventPointKey() : "seasonEventPoint.name");
}

void SeasonEventManager::CheckAndInitialize() {
  // One run at a time: a second would start the saved quests again while the first still waits.
  if (isInitialized || initializing.isRunning()) return;
  StartRoutine(initializing, Initialize());
}

Routine SeasonEventManager::Initialize() {
  // The season data arrives from outside through receivedSeasonData; until that is set, nothing in
  // the save is touched.
  co_await Until([this] { return receivedSeasonData; });
  if (Debug()) {
    Log::Info(Format("Reset:{0} currentSeasonName:{1}, PlayData.Data.currentSeasonEventName: {2}",
                     CurrentSeasonName() != PlayData::MyData().CurrentSeasonEventName(), CurrentSeasonName(),
                     PlayData::MyData().CurrentSeasonEventName()));
  }
  // IsSeason answers false while the clock is not synced, so going on earlier would end the set-up
  // at the check below.
  co_await Until([] { return NetworkTimeSynchronizer::Synced(); });
  if (Debug()) Log::Info(Format("NetworkTimeSynchronizer.Synced:{0}", NetworkTimeSynchronizer::Synced()));
  if (isDevTest) {
    // Writes into the shared season object, so later calls of CurrentSeasonName see the developer
    // name too. It has to precede the comparison with the saved name.
    if (const auto info = CurrentSeasonInfo()) info->id = devSeasonName;
  }
  // Leaves isInitialized false, so a later CheckAndInitialize can try again.
  if (!IsSeason()) co_return;

  SaveData& save = PlayData::MyData();
  // Worked out before the reset, which stores the current name in the save and would make the two
  // equal.
  const bool newSeason = CurrentSeasonName() != save.CurrentSeasonEventName();
  if (newSeason) ResetSeasonInfo();
  BindLevels();
  // A new season has just started its set.
  if (!newSeason) {
    // Loops over a copy of the list, so the loop stays valid even if starting a quest changes the
    // saved one.
    for (const auto& quest : std::vector(save.CurrentSeasonEventQuests())) quest->StartQuest();
  }
  isInitialized = true;
}

void SeasonEventManager::BindLevels() {
  const GameData& data = GameData::Instance();
  SaveData& save = PlayData::MyData();
  auto& levels = save.EventLevels();
  for (std::size_t i = 0; i < data.seasonEventLevelDatas.size(); ++i) {
    // The catalogue may have grown during the season: the new levels start out of reach.
    if (i >= levels.size()) levels.push_back(std::make_shared<EventLevel>(&data.seasonEventLevelDatas[i]));
    if (!levels[i]) levels[i] = std::make_shared<EventLevel>();
    // Levels and catalogue rows are matched by position. A row inserted in the middle of the
    // catalogue would move the saved progress of the later levels onto other rows.
    levels[i]->Init(&data.seasonEventLevelDatas[i]);
  }
  if (!save.RepeatEventLevel()) save.SetRepeatEventLevel(std::make_shared<EventLevel>());
  save.RepeatEventLevel()->Init(&data.RepeatSeasonEventLevelData);
  PlayData::SetDirty();
}

bool SeasonEventManager::CheckSeasonData(const SeasonEventInfo& info) {
  return PTEventInfo::IsEventDateValid(info, true) && !Strings::IsBlank(info.id);
}

bool SeasonEventManager::IsSeason() const {
  const Ref<MainUI> hud = MainUI::Find();
  // Hidden first and shown again at the end, so each early return leaves the button hidden.
  if (hud) hud->SeasonEventGO()->SetActive(false);
  const auto info = CurrentSeasonInfo();
  if (!SNGManager::IsMyData() || !info) return false;
  if (!NetworkManager::IsNetworkAvailable() || !NetworkTimeSynchronizer::Synced()) return false;
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  // The start counts as inside the season and the end as outside. The developer switch lifts the
  // dates alone: a season, the network and a synced clock are still required.
  const bool on = (info->StartDate() <= now && now < info->EndDate()) || isDevTest;
  // The tutorial and a pending update affect just the button; the season still counts as on.
  if (on && hud && PlayData::IsTutorialCompleteAll() && !PlayData::IsUpdateAvailable())
    hud->SeasonEventGO()->SetActive(true);
  return on;
}

void SeasonEventManager::ResetSeasonInfo() {
  const GameData& data = GameData::Instance();
  SaveData& save = PlayData::MyData();
  if (Debug()) Log::Info("ResetSeasonInfo----");
  save.SetCurrentSeasonEventName(CurrentSeasonName());
  save.SetEventQuestRefreshCount(0);
  // Points are set to zero here and sand glasses further down, so neither carries over into the
  // new season.
  PlayData::SeasonEventPointData()->value = 0;
  save.EventLevels().clear();
  // Unsubscribed, unlike the season's own renewals: a dropped quest must not count on.
  for (const auto& quest : save.CurrentSeasonEventQuests()) quest->RemoveQuestListener();
  save.CurrentSeasonEventQuests().clear();
  PlayData::SandGlassData()->value = 0;
  ResetSeasonEventQuestTimer();
  for (const SeasonEventLevelData& row : data.seasonEventLevelDatas)
    save.EventLevels().push_back(std::make_shared<EventLevel>(&row));
  save.SetRepeatEventLevel(std::make_shared<EventLevel>(&data.RepeatSeasonEventLevelData));
  // The count must agree with the set dealt on the next line, since MoveToNextEventQuest continues
  // from the saved value.
  save.SetEventQuestRefreshCount(1);
  RefreshSeasonEventQuest(1);
  PlayData::SetDirty();
}

void SeasonEventManager::ResetSeasonEventQuestTimer() {
  // The renewal falls due by the server's clock, so that clock sets it too: the device's may be days off.
  const DateTime now = NetworkManager::GetCurrentTime().ToLocalTime();
  const DateTime today = now.Date() + TimeSpan::FromHours(RenewalHour);
  // At 02:00 the next renewal is 04:00 today; at 04:00 sharp or at 15:00 it is 04:00 tomorrow. The
  // hour is local time, while the cooldown is stored in UTC ticks.
  const DateTime next = now < today ? today : today.AddDays(1);
  PlayData::SetCooldown(GameData::SeasonEventQuest, next.ToUniversalTime().Ticks());
}

void SeasonEventManager::RefreshSeasonEventQuest(int refreshCount) {
  const auto [level, size] = QuestSetOf(refreshCount);
  if (Debug()) Log::Info(Format("eventLevel:{0} , questLevel:{1}", refreshCount, level));
  // The list must be empty before dealing, because the loop below stops by its total size.
  RemoveEventQuests();
  // Sorting by a random key shuffles the candidates, and the first few are taken. A multimap keeps
  // two quests that draw the same key, where a map would drop one.
  std::multimap<int, const QuestData*> byRandomKey;
  for (const QuestData& quest : GameData::Instance().seasonEventQuests) {
    const int key = Random::Range(0, INT_MAX);
    if (quest.level == level && QuestStatus::IsPlayable(quest.goalType)) byRandomKey.emplace(key, &quest);
  }
  auto& quests = PlayData::MyData().CurrentSeasonEventQuests();
  for (const auto& [key, quest] : byRandomKey) {
    // With fewer playable quests of the tier than the set asks for, the set is just smaller.
    if (quests.size() >= size) break;
    if (Debug()) Log::Info("add questDatas:" + quest->id);
    const auto status = std::make_shared<QuestStatus>(quest->id);
    quests.push_back(status);
    status->StartQuest();
  }
  PlayData::SetDirty();
}

void SeasonEventManager::MoveToNextEventQuest() {
  SaveData& save = PlayData::MyData();
  // Raised before dealing: going from 9 to 10 makes the new set the first of tier 3.
  save.SetEventQuestRefreshCount(save.EventQuestRefreshCount() + 1);
  RefreshSeasonEventQuest(save.EventQuestRefreshCount());
  ResetSeasonEventQuestTimer();
  // Saved last, so the file holds the new count, quests and timer together.
  PlayData::SaveToDisk();
}

void SeasonEventManager::RemoveEventQuests() {
  auto& quests = PlayData::MyData().CurrentSeasonEventQuests();
  // Unsubscribed before the list is cleared, as a quest that is still listening would go on
  // counting after it left the save.
  for (const auto& quest : quests) quest->RemoveQuestListener();
  quests.clear();
}

void SeasonEventManager::RefreshRewardPhase() {
  if (!PlayData::HasMyData()) return;
  SaveData& save = PlayData::MyData();
  for (const auto& level : save.EventLevels())
    if (level) level->RefreshRewardPhase();
  if (save.RepeatEventLevel()) save.RepeatEventLevel()->RefreshRewardPhase();
}

bool SeasonEventManager::IsCoolDownFinished() {
  // Strictly below zero: with exactly zero left the set is not yet due.
  return PlayData::LeftCooldown(GameData::SeasonEventQuest) < TimeSpan();
}

void SeasonEventManager::UseSandGlassAndMoveToNextLevel(const Action<>& onMoved) {
  if (!PlayData::HaveSandGlass(1)) return;
  const auto spendAndMove = Unowned{[onMoved] {
    // Checked again because the player may answer the question much later, when the sand glass may
    // be gone.
    if (!PlayData::HaveSandGlass(1)) return;
    PlayData::AddSandGlass(-1, "default");
    // Looked up anew rather than captured, since the manager may no longer exist when the answer
    // comes.
    if (const Ref<SeasonEventManager> season = Find()) season->MoveToNextEventQuest();
    onMoved();
  }};
  // With the whole set cleared nothing would be lost by skipping, so the step runs at once without
  // a question.
  if (PlayData::MyData().ClearedAllSeasonQuest()) return spendAndMove.function();
  PopupManager::Instance()->Confirm(" ", Locale::Get("ui.popup.season.checkskip"), Locale::Get("ui.btn.yes"),
                                    Locale::Get("ui.btn.no"), spendAndMove);
}

void SeasonEventManager::ConfirmBuySandGlass() {
  if (!PlayData::HaveGem(SandGlassGemPrice)) return;
  PlayData::AddGem(-SandGlassGemPrice, "default");
  const auto reward = RewardBoxData::Find(SandGlassReward);
  PlayData::AddReward(reward, SandGlassReward);
  if (reward) PopupManager::Instance()->ShowRewards(reward);
}

bool SeasonEventManager::ShowNoti() {
  // Asking for the badge has effects: this call updates the HUD button, and the next one starts
  // the set-up if it has not run yet.
  if (!IsSeason()) return false;
  CheckAndInitialize();
  return IsCoolDownFinished() || IsSeasonQuestRewardAvailable();
}

bool SeasonEventManager::IsSeasonQuestRewardAvailable() {
  for (const auto& quest : PlayData::MyData().CurrentSeasonEventQuests())
    if (quest->questPhase == QuestPhase::WaitForReward) return true;
  return false;
}

std::string SeasonEventManager::GetSesonEventPeriodString() const {
  const auto info = CurrentSeasonInfo();
  // Empty without a season, so SeasonEventInfoPopup can append the result to its title unchecked.
  if (!info) return "";
  const DateTime start = info->StartDate();
  const DateTime end = info->EndDate();
  return "(" + DateTexts::Period(start, end, false) + ")";
}

void SeasonEventManager::BuyEventPoint(const std::string& productId) {
  // The product is looked up inside the callback, once TryBuyProduct lets the purchase go on.
  // Success redraws the open screens; failure shows the alert for its code.
  ShopManager::TryBuyProduct(productId, Unowned{[productId] {
                               const auto product = GameData::FindShopProduct(productId);
                               if (!product) return Log::Error("no shop product: " + productId);
                               ShopManager::Instance()->OnBuyProduct(
                                   *product,
                                   Unowned{[](const ShopManager::Reward&) { RefreshOpenScreens(); }},
                                   Unowned{AlertBuyFail});
                             }});
}

void SeasonEventManager::RefreshOpenScreens() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  // A screen that is not open is null here and is skipped.
  if (const auto season = popups->CurrentSeasonEventPopup) season->RefreshUI();
  if (popups->CurrentShopPopup) popups->CurrentShopPopup->UpdateSeasonEventUI();
  if (const auto info = popups->CurrentSeasonEventInfoPopup) info->RefreshUI();
}

void SeasonEventManager::Admin_CompleteAllQuests() {
  for (const auto& quest : PlayData::MyData().CurrentSeasonEventQuests()) {
    // Unsubscribed first, so later play can't count on a quest whose phase is set by hand.
    quest->RemoveQuestListener();
    quest->questPhase = QuestPhase::WaitForReward;
  }
  if (const auto season = PopupManager::Instance()->CurrentSeasonEventPopup) season->RefreshUI();
}

}  // namespace pt
