/*
 * Holds the rules behind the mini-games, from the open event window to the price of a play and the
 * payout of milestones. A play passes through CurrentPlayWay, ChargePlay and StartMiniGame, in
 * that order, because ChargePlay refuses once the playing flag is up. RecordGameOver then parks
 * the score as pending, and CommitPendingScore moves it into the saved total. Milestones measure
 * both together, so a row can be claimed before the commit. The event has to be chosen by
 * UpdateMiniGameEventInfo before TryReset compares names or the reward methods look for the
 * event's own prize.
 */
#include "quests/mini_game/MiniGameManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "foundation/utility/PTUtility.h"
#include "online/database/DBManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Preferences.h"
#include "quests/mini_game/MiniGame.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraEvent.h"

namespace pt {
namespace {

// A costume key, paid by GetDBReward when there is no current event or the event names no reward.
constexpr char FallbackEventReward[] = "salmonSushi";

}  // namespace

REGISTER_COMPONENT(MiniGameManager);

void MiniGameManager::OnCreate() {
  Singleton::OnCreate();
  // An object that isn't the singleton's instance must leave the shared process state alone, here
  // and in OnDestroy.
  if (!isInstance()) return;
  RefreshGameDatas();
  // A scene opened on the way home or to the next island knows the event settings that were read before it,
  // so the HUD's mini-game button stands where it stood from the first frame, not once the read answers.
  miniGameEvents = *knownEvents;
  // This scans miniGameEvents, so it has to follow the copy above.
  UpdateMiniGameEventInfo();
}

void MiniGameManager::OnDestroy() {
  if (!isInstance()) return;
  // The flag outlives the scene. If the scene goes while a game runs, a flag left up would make
  // ChargePlay refuse plays in the next one.
  SetMiniGamePlaying(false);
  *knownEvents = miniGameEvents;
}

std::vector<MiniGameData> MiniGameManager::GetMiniGameDatas() const {
  if (miniGames.empty()) {
    Log::Error("no minigames!");
    return {};
  }
  std::vector<MiniGameData> list;
  // Texts and sprite keys derive from the id: "catch" gives minigame.catch.title,
  // minigame.catch.desc and the thumbnail minigame.catch.
  for (const std::string& id : miniGames)
    list.push_back({id, Locale::Get("minigame." + id + ".title"), Locale::Get("minigame." + id + ".desc"),
                    "minigame." + id});
  return list;
}

// The window is tested again here, since currentMiniGameEvent was picked at the last
// UpdateMiniGameEventInfo and may have run out since. An event with a blank id doesn't count.
bool MiniGameManager::IsOnEvent() const {
  return currentMiniGameEvent && !Strings::IsBlank(currentMiniGameEvent->id) &&
         PTEventInfo::IsOnEvent(currentMiniGameEvent.get());
}

std::string MiniGameManager::Version() const {
  return currentMiniGameEvent ? currentMiniGameEvent->version.value_or("") : "1.0.0";
}

bool MiniGameManager::IsAppVersionEnough() const {
  return IsVersionAtLeast(PTUtility::GetVersionName(), Version());
}

// Compares number by number, so "1.10" is newer than "1.9.2", which a plain text comparison would
// deny. A part that doesn't parse counts as 0.
bool MiniGameManager::IsVersionAtLeast(const std::string& installed, const std::string& needed) {
  const auto parts = [](const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(text, '.'))
      numbers.push_back(Strings::TryParseInt(part).value_or(0));
    return numbers;
  };
  std::vector<int> have = parts(installed);
  std::vector<int> want = parts(needed);
  const std::size_t n = std::max(have.size(), want.size());
  // Pads the shorter list with zeros. Without this "1.2" would rank below "1.2.0", because a
  // vector that is a prefix of another compares as less.
  have.resize(n);
  want.resize(n);
  return have >= want;
}

// With no current event both dates are DateTime::MinValue(), the value CheckEventData takes for an
// absent date.
DateTime MiniGameManager::miniGameStartDate() const {
  return currentMiniGameEvent ? currentMiniGameEvent->StartDate() : DateTime::MinValue();
}

DateTime MiniGameManager::miniGameEndDate() const {
  return currentMiniGameEvent ? currentMiniGameEvent->EndDate() : DateTime::MinValue();
}

std::string MiniGameManager::CurrentMiniGameEventName() const {
  return currentMiniGameEvent ? currentMiniGameEvent->miniGameEventName.value_or("") : "";
}

// The first event in list order whose window is open wins, even if a later one overlaps it. With
// none open the current event becomes null, and the getters above fall back to their defaults.
void MiniGameManager::UpdateMiniGameEventInfo() {
  currentMiniGameEvent = nullptr;
  for (const auto& info : miniGameEvents)
    if (PTEventInfo::IsOnEvent(info.get())) {
      currentMiniGameEvent = info;
      return;
    }
}

// Both dates must be present and the start strictly before the end, so a window of no length is
// refused.
bool MiniGameManager::CheckEventData(const MiniGameEventInfo& info) {
  const DateTime start = info.StartDate();
  const DateTime end = info.EndDate();
  return start != DateTime::MinValue() && end != DateTime::MinValue() && start < end;
}

// Compares the event name stored in the save with the current one. With "a" saved and "b" current,
// the scores are cleared and "b" is stored, so the next call returns early. Having no current
// event reads as the name "", so that change clears the scores too.
void MiniGameManager::TryReset() {
  const std::string current = CurrentMiniGameEventName();
  SaveData& save = PlayData::MyData();
  const std::string saved = save.CurrentMiniGameEventName();
  if (saved == current) return;
  DBManager::LogEvent("minigame_reset-" + saved + "-" + current);
  ClearMiniGameSaveData();
  save.SetCurrentMiniGameEventName(current);
}

// Wipes what belongs to one event: scores, received milestones and the count of repeat rewards.
// The play allowances stay as they are.
void MiniGameManager::ClearMiniGameSaveData() {
  SaveData& save = PlayData::MyData();
  save.MiniGameHighScoreMap().Clear();
  save.MiniGameTotalScoreMap().Clear();
  save.ReceivedMiniGameRewards().clear();
  save.SetMiniGameRepeatRewardCount(0);
}

bool MiniGameManager::IsFreePlayAvailable() { return PlayData::MyData().MiniGamePlayCount() > 0; }

// Free plays go first, then the ad allowance, and gems only when both are used up. With 0 free
// plays and 2 ad plays left, a held ticket gives AdTicket and no ticket gives RewardedAd.
MiniGamePlayWay MiniGameManager::CurrentPlayWay() {
  const SaveData& save = PlayData::MyData();
  if (save.MiniGamePlayCount() > 0) return MiniGamePlayWay::Free;
  if (save.MiniGameAdPlayCount() <= 0) return MiniGamePlayWay::Gems;
  return PlayData::HaveAdTicket(1) ? MiniGamePlayWay::AdTicket : MiniGamePlayWay::RewardedAd;
}

bool MiniGameManager::ChargePlay(MiniGamePlayWay way) {
  // The way is worked out anew, because the caller chose it earlier and a whole ad may have run in
  // between.
  if (IsMiniGamePlaying() || way != CurrentPlayWay()) return false;
  SaveData& save = PlayData::MyData();
  switch (way) {
    case MiniGamePlayWay::Free:
      // The counter still at its full default marks the first play of the allowance, so it has to
      // be read before the decrement.
      if (save.MiniGamePlayCount() == GameConstants::DefaultMiniGamePlayCount)
        AnalyticsManager::LogEvent("minigame_first", true);
      save.SetMiniGamePlayCount(save.MiniGamePlayCount() - 1);
      return true;
    // Tickets and ads draw on the same counter; a ticket only replaces the watching.
    case MiniGamePlayWay::AdTicket:
    case MiniGamePlayWay::RewardedAd:
      if (way == MiniGamePlayWay::AdTicket) PlayData::AddAdTicket(-1, "minigameplay");
      if (save.MiniGameAdPlayCount() == GameConstants::DefaultMiniGameAdPlayCount)
        AnalyticsManager::LogEvent("minigame_playcomplete", true);
      if (way == MiniGamePlayWay::RewardedAd) {
        AnalyticsManager::LogEvent("ad_success", {{"adType", "miniGameStart"}}, true);
        AnalyticsManager::LogEvent("ad_success_miniGameStart", true);
      }
      save.SetMiniGameAdPlayCount(save.MiniGameAdPlayCount() - 1);
      return true;
    case MiniGamePlayWay::Gems:
      if (!PlayData::HaveGem(PlayGemPrice)) return false;
      PlayData::AddGem(-PlayGemPrice, "minigameplay");
      AnalyticsManager::LogEvent("minigame_playwithgem", true);
      return true;
  }
  return false;
}

// An unknown id is logged and starts nothing. Otherwise the id, the flag and the popup are set in
// the callback given to the camera event, with the flag raised before the popup opens.
void MiniGameManager::StartMiniGame(const std::string& miniGameId) {
  if (std::ranges::find(miniGames, miniGameId) == miniGames.end()) {
    Log::Error("no minigame: " + miniGameId);
    return;
  }
  CameraController::CamEvent()->MiniGameStart({this, [this, miniGameId] {
                                                 Log::Warning("CreateMiniGame");
                                                 currentMiniGameId = miniGameId;
                                                 SetMiniGamePlaying(true);
                                                 CurrentMiniGame =
                                                     PopupManager::Instance()->OpenMiniGameCatch();
                                               }});
}

void MiniGameManager::EndMiniGame() {
  CameraController::CamEvent()->MiniGameEnd({this, [this] {
                                               // Turns back on the rendering that
                                               // MiniGameSelectPopup::OnStartMiniGame switched off.
                                               GameManager::Instance()->ToggleRenderAll(true);
                                               Log::Warning("DestroyMiniGame");
                                               currentMiniGameId.clear();
                                               CurrentMiniGame = nullptr;
                                               gameOverPopupOpen = false;
                                               SetMiniGamePlaying(false);
                                             }});
}

// Kept in Preferences under the bare game id, apart from the save data; 0 means nothing is
// pending.
int MiniGameManager::PendingScore(const std::string& gameId) { return Preferences::GetInt(gameId, 0); }

void MiniGameManager::SetPendingScore(const std::string& gameId, int score) {
  Preferences::SetInt(gameId, score);
}

// The high score changes only when it is beaten. The total is left for CommitPendingScore.
void MiniGameManager::RecordGameOver(const std::string& gameId, int score) {
  if (score > PlayData::GetMiniGameHighScore(gameId)) PlayData::SetMiniGameHighScore(gameId, score);
  SetPendingScore(gameId, score);
}

// With a total of 1000 and 250 pending, the total becomes 1250, the pending score 0, and 250 is
// returned. MeasuredScore is 1250 before and after, and a second call adds 0.
int MiniGameManager::CommitPendingScore(const std::string& gameId) {
  const int pending = PendingScore(gameId);
  PlayData::AddMiniGameTotalScore(gameId, pending);
  SetPendingScore(gameId, 0);
  return pending;
}

int MiniGameManager::MeasuredScore(const std::string& gameId) {
  return PendingScore(gameId) + PlayData::GetMiniGameTotalScore(gameId);
}

// The reward key alone tells the repeating row, so an ordinary milestone's key must not contain
// "repeat".
bool MiniGameManager::IsRepeatRow(const MiniGameRewardData& row) {
  return row.reward.find("repeat") != std::string::npos;
}

// The table's rows keep their order and the repeating row comes last. MiniGameSelectPopup relies
// on this to find the last milestone by index.
std::vector<MiniGameRewardData> MiniGameManager::RewardRows() const {
  const GameData& data = GameData::Instance();
  std::vector<MiniGameRewardData> rows;
  for (const MiniGameRewardData& row : data.miniGameRewardDatas) rows.push_back(EffectiveRow(row));
  rows.push_back(data.repeatMiniGameRewardData);
  return rows;
}

// Relies on the table rising by score. With rows at 100 and 300, a total of 100 gives the 300 row,
// and a total of 300 gives the repeating row. The pending score isn't counted.
MiniGameRewardData MiniGameManager::NextRewardRow(const std::string& gameId) {
  const GameData& data = GameData::Instance();
  const int total = PlayData::GetMiniGameTotalScore(gameId);
  for (const MiniGameRewardData& row : data.miniGameRewardDatas)
    if (row.score > total) return row;
  return data.repeatMiniGameRewardData;
}

// Rows travel as copies, so the last one is recognised by its reward and score together. Only the
// reward key is swapped; the score stays. A row already swapped comes back unchanged, so applying
// this twice does no harm.
MiniGameRewardData MiniGameManager::EffectiveRow(const MiniGameRewardData& row) const {
  const auto& table = GameData::Instance().miniGameRewardDatas;
  const bool isLast = !table.empty() && row.reward == table.back().reward && row.score == table.back().score;
  if (isLast && currentMiniGameEvent && !currentMiniGameEvent->reward.empty())
    return {row.score, GameConstants::MiniGameDBReward};
  return row;
}

int MiniGameManager::RepeatThreshold() { return GameData::Instance().NextRepeatScore(); }

// For the repeating row the row's own score is ignored and the threshold is asked for at each
// call.
bool MiniGameManager::IsReached(const MiniGameRewardData& row, const std::string& gameId) const {
  const int measured = MeasuredScore(gameId);
  return IsRepeatRow(row) ? measured >= RepeatThreshold() : measured >= row.score;
}

// Looks for the effective key, because that is what ClaimReward stores. The repeating row never
// counts as received, which keeps it open to further claims.
bool MiniGameManager::IsReceived(const MiniGameRewardData& row) const {
  if (IsRepeatRow(row)) return false;
  const auto& received = PlayData::MyData().ReceivedMiniGameRewards();
  return std::ranges::find(received, EffectiveRow(row).reward) != received.end();
}

bool MiniGameManager::IsClaimable(const MiniGameRewardData& row, const std::string& gameId) const {
  return IsReached(row, gameId) && !IsReceived(row);
}

// The result can be null when no box is found for the key, so callers check it.
std::shared_ptr<RewardBoxData> MiniGameManager::RewardOf(const MiniGameRewardData& row) const {
  const MiniGameRewardData effective = EffectiveRow(row);
  if (effective.reward == GameConstants::MiniGameDBReward) return GetDBReward();
  return RewardBoxData::Find(effective.reward);
}

std::shared_ptr<RewardBoxData> MiniGameManager::GetDBReward() const {
  auto reward = std::make_shared<RewardBoxData>();
  reward->ID = GameConstants::MiniGameDBReward;
  if (!currentMiniGameEvent) {
    reward->AddCostumeItem(FallbackEventReward, 1);
    return reward;
  }
  // The key alone decides the kind of item: costumes are tried first, then decorations, and
  // whatever matches neither is paid as an inventory item.
  const std::string& key = currentMiniGameEvent->reward;
  if (key.empty()) {
    Log::Error("rewardKey is emtpy!!!");
    reward->AddCostumeItem(FallbackEventReward, 1);
  } else if (CostumeData::Instance().Find(key)) {
    reward->AddCostumeItem(key, 1);
  } else if (GameData::FindDecoItem(key)) {
    reward->AddDecoItem(key, 1);
  } else {
    reward->AddInvenItem(key, 1);
  }
  return reward;
}

bool MiniGameManager::ClaimReward(const MiniGameRewardData& row, const std::string& gameId) {
  if (!IsClaimable(row, gameId)) return false;
  const MiniGameRewardData effective = EffectiveRow(row);
  const std::shared_ptr<RewardBoxData> reward = RewardOf(row);
  // Checked before anything is marked, so a missing box leaves the milestone unclaimed.
  if (!reward) {
    Log::Error("MiniGameManager: no reward box " + effective.reward);
    return false;
  }
  SaveData& save = PlayData::MyData();
  // The repeating row is counted rather than listed, since IsReceived never looks for it.
  if (IsRepeatRow(effective))
    save.SetMiniGameRepeatRewardCount(save.MiniGameRepeatRewardCount() + 1);
  else
    save.ReceivedMiniGameRewards().push_back(effective.reward);
  PlayData::AddReward(reward, effective.reward);
  PopupManager::Instance()->ShowRewards(reward);
  // Comes after the mark and the payout, so that the save sent holds both.
  PlayData::SaveToServer(SaveReason::miniGameQuestComplete);
  AnalyticsManager::LogEvent("miniGame_" + effective.reward, true);
  return true;
}

}  // namespace pt
