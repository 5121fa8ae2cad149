#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/catalogue/FriendActionType.h"
#include "platform/base/RecordFields.h"

namespace pt {

// What the own save remembers about other players. A day is "yyyy-MM-dd", in local server time.

// A player who joined through this player's invitation.
struct InvitedFriendInfo {
  static constexpr int ErrorCode_None = 0;
  static constexpr int ErrorCode_InvitedByOtherUser = 1;
  static constexpr int ErrorCode_OverProgress = 2;

  std::string snsId;
  std::string nickname;
  int catCount = 1;
  bool getReward = false;
  int errorCode = ErrorCode_None;

  RECORD_FIELDS(snsId, nickname, catCount, getReward, errorCode);
};

// How much one friend has helped.
struct ContributionRankData {
  std::string uid;
  std::string snsId;
  std::string nickname;
  int contributionPoint = 0;
  std::int64_t lastAddDateTimeTick = 0;

  RECORD_FIELDS(uid, snsId, nickname, contributionPoint, lastAddDateTimeTick);
};

// A visitor of today or yesterday.
struct TodayVisitData {
  std::string uid;
  std::string snsId;
  std::string nickname;
  std::string date;

  RECORD_FIELDS(uid, snsId, nickname, date);
};

// A quest that the player took on a friend's island.
struct SNGQuestInfo {
  FriendActionType sngQuestType = FriendActionType::GiveHeartToTravelCat;
  bool completed = false;
  bool getReward = false;
  std::string createDate;
  std::string snsId;
  std::string uid;
  std::string nickname;

  RECORD_FIELDS(sngQuestType, completed, getReward, createDate, snsId, uid, nickname);

  bool IsCatQuest() const;
  bool IsCatQuestCompleted() const { return IsCatQuest() && completed; }
  bool IsCatQuestNotCompleted() const { return IsCatQuest() && !completed; }
  bool IsFacilityQuest() const { return sngQuestType == FriendActionType::FacilityHelp; }
  // What the cat says while it waits for it.
  std::string GetCatTalk() const;
  void SetFriendInfo(const std::string& snsId, const std::string& uid, const std::string& nickname);

  // Each is dated today, and belongs to that island's owner.
  static FriendActionType GetRandomCatQuestType();
  static SNGQuestInfo CreateRandomCatQuest(const std::string& snsId, const std::string& uid,
                                           const std::string& nickname);
  static SNGQuestInfo CreateFacilityHelpQuest(const std::string& snsId, const std::string& uid,
                                              const std::string& nickname);
  static SNGQuestInfo CreateHairballQuest(const std::string& snsId, const std::string& uid,
                                          const std::string& nickname);
};

// What the player has already done for one friend today, outside quests.
struct SNGNonQuestDailyInfo {
  std::string uid;
  bool giveCatMeal = false;
  bool visit = false;
  std::vector<std::string> giveHeart;  // Cat keys.
  std::vector<std::string> chat;

  RECORD_FIELDS(uid, giveCatMeal, visit, giveHeart, chat);
};

}  // namespace pt
