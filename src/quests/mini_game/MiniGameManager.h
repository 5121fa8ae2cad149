#pragma once

// The mini-games: which may be played, in which event window, the daily allowance of plays, the scores each
// game keeps for one event, and the milestone rewards paid on a game's accumulated score.

#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/MiniGameRewardData.h"
#include "foundation/singletons/Singleton.h"
#include "platform/base/DateTime.h"
#include "platform/base/ProcessState.h"
#include "quests/events/PTEventInfo.h"

namespace pt {

class MiniGame;
class RewardBoxData;

// One game that the selection screen offers.
struct MiniGameData {
  std::string id;
  std::string title;
  std::string desc;
  std::string thumbnail;  // A sprite key.
};

// How the selection screen lets the player in, given today's allowance.
enum class MiniGamePlayWay { Free, AdTicket, RewardedAd, Gems };

class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  static constexpr int PlayGemPrice = 50;
  static constexpr char CatchGameId[] = "catch";

  // The games on offer, by their ids.
  std::vector<std::string> miniGames{CatchGameId};
  std::vector<std::shared_ptr<MiniGameEventInfo>> miniGameEvents;
  std::shared_ptr<MiniGameEventInfo> currentMiniGameEvent;
  std::string currentMiniGameId;
  Ref<MiniGame> CurrentMiniGame;
  bool gameOverPopupOpen = false;

  void RefreshGameDatas() { miniGameDatas = GetMiniGameDatas(); }
  std::vector<MiniGameData> GetMiniGameDatas() const;
  const std::vector<MiniGameData>& MiniGameDatas() const { return miniGameDatas; }

  bool IsOnEvent() const;
  std::string Version() const;
  // The installed app is at least the event's version.
  bool IsAppVersionEnough() const;
  static bool IsVersionAtLeast(const std::string& installed, const std::string& needed);
  DateTime miniGameStartDate() const;
  DateTime miniGameEndDate() const;
  // An event without a name counts as one named "".
  std::string CurrentMiniGameEventName() const;

  void UpdateMiniGameEventInfo();
  static bool CheckEventData(const MiniGameEventInfo& info);
  // Clears the scores when they belong to another event than the current one.
  void TryReset();
  static void ClearMiniGameSaveData();

  // A game is running. It draws on its own, so the island's frame rate tells nothing meanwhile.
  static bool IsMiniGamePlaying() { return *isMiniGamePlaying; }
  static void SetMiniGamePlaying(bool playing) { *isMiniGamePlaying = playing; }
  static bool IsFreePlayAvailable();

  static MiniGamePlayWay CurrentPlayWay();
  // Charges one play by the given way; false, with nothing charged, when the way is not open now.
  static bool ChargePlay(MiniGamePlayWay way);

  void StartMiniGame(const std::string& miniGameId);
  void EndMiniGame();

  // The score of a play that ended in a game over and is not yet in the total.
  static int PendingScore(const std::string& gameId);
  static void SetPendingScore(const std::string& gameId, int score);
  // A game over: the high score, and the play's score becomes the pending one.
  static void RecordGameOver(const std::string& gameId, int score);
  // Leaving a game: the pending score joins the total.
  static int CommitPendingScore(const std::string& gameId);
  // What milestones measure: the saved total and the play just ended.
  static int MeasuredScore(const std::string& gameId);

  // Milestones.
  static bool IsRepeatRow(const MiniGameRewardData& row);
  // The rows of the selection screen, with the event's own reward in place of the last row while it has one.
  std::vector<MiniGameRewardData> RewardRows() const;
  // The first row above the saved total, or the repeating row.
  static MiniGameRewardData NextRewardRow(const std::string& gameId);
  // The row as claiming stores it: the event's row in place of the table's last row, wherever it is shown.
  MiniGameRewardData EffectiveRow(const MiniGameRewardData& row) const;
  static int RepeatThreshold();
  bool IsReached(const MiniGameRewardData& row, const std::string& gameId) const;
  bool IsReceived(const MiniGameRewardData& row) const;
  bool IsClaimable(const MiniGameRewardData& row, const std::string& gameId) const;
  std::shared_ptr<RewardBoxData> RewardOf(const MiniGameRewardData& row) const;
  std::shared_ptr<RewardBoxData> GetDBReward() const;
  // Pays the row once (the repeating row once per threshold) and shows it; false when it can't be claimed.
  bool ClaimReward(const MiniGameRewardData& row, const std::string& gameId);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<MiniGameData> miniGameDatas;

  static inline ProcessState<bool> isMiniGamePlaying;
  // The windows the last scene had read, for the next scene to start from until its own read answers.
  static inline ProcessState<std::vector<std::shared_ptr<MiniGameEventInfo>>> knownEvents;
};

}  // namespace pt
