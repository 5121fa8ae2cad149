/*
 * Makes the quests that a player takes on a friend's island and tells the kinds of them apart. The
 * three Create functions pass through Dated, which sets the type, the day and the friend, and
 * leaves completed and getReward false. IsCatQuest, GetCatTalk and GetRandomCatQuestType each hold
 * their own list of kinds, so a new cat quest has to be added to all three.
 */
#include "foundation/save/SocialSaveRecords.h"

#include "foundation/utility/GameHooks.h"
#include "platform/base/Random.h"

namespace pt {
namespace {

SNGQuestInfo Dated(FriendActionType type, const std::string& snsId, const std::string& uid,
                   const std::string& nickname) {
  SNGQuestInfo quest;
  quest.sngQuestType = type;
  // The server's moment is turned to local time before the day is cut from it: 20:00 UTC on the
  // 1st is dated the 2nd at UTC+9.
  quest.createDate = GameHooks::serverTime().ToLocalTime().ToString(DateTime::DayPattern);
  quest.SetFriendInfo(snsId, uid, nickname);
  return quest;
}

}  // namespace

bool SNGQuestInfo::IsCatQuest() const {
  switch (sngQuestType) {
    case FriendActionType::GiveHeartToIslandCat:
    case FriendActionType::ChatOnIslandCat:
    case FriendActionType::GiveChuru:
    case FriendActionType::CatInteraction: return true;
    default: return false;
  }
}

std::string SNGQuestInfo::GetCatTalk() const {
  switch (sngQuestType) {
    // Shares the line for hearts, although IsCatQuest doesn't count this kind.
    case FriendActionType::GiveHeartToTravelCat:
    case FriendActionType::GiveHeartToIslandCat: return GameHooks::Text("sngQuest.catTalk.giveHeart");
    case FriendActionType::ChatOnIslandCat: return GameHooks::Text("sngQuest.catTalk.sendChat");
    case FriendActionType::GiveChuru: return GameHooks::Text("sngQuest.catTalk.giveChuru");
    case FriendActionType::CatInteraction: return GameHooks::Text("sngQuest.catTalk.catInteraction");
    // A kind without a line gives one space, so the result is not empty.
    default: return " ";
  }
}

void SNGQuestInfo::SetFriendInfo(const std::string& snsId, const std::string& uid,
                                 const std::string& nickname) {
  this->snsId = snsId;
  this->uid = uid;
  this->nickname = nickname;
}

FriendActionType SNGQuestInfo::GetRandomCatQuestType() {
  // Each kind here is one that IsCatQuest accepts and that GetCatTalk has a line for.
  constexpr FriendActionType kinds[] = {FriendActionType::GiveHeartToIslandCat,
                                        FriendActionType::CatInteraction, FriendActionType::GiveChuru,
                                        FriendActionType::ChatOnIslandCat};
  return Random::Game().Pick(kinds);
}

SNGQuestInfo SNGQuestInfo::CreateRandomCatQuest(const std::string& snsId, const std::string& uid,
                                                const std::string& nickname) {
  return Dated(GetRandomCatQuestType(), snsId, uid, nickname);
}

SNGQuestInfo SNGQuestInfo::CreateFacilityHelpQuest(const std::string& snsId, const std::string& uid,
                                                   const std::string& nickname) {
  return Dated(FriendActionType::FacilityHelp, snsId, uid, nickname);
}

SNGQuestInfo SNGQuestInfo::CreateHairballQuest(const std::string& snsId, const std::string& uid,
                                               const std::string& nickname) {
  return Dated(FriendActionType::Hairball, snsId, uid, nickname);
}

}  // namespace pt
