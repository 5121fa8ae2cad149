/*
 * Makes the quests that ask the player to do something for a friend, and gives the line a cat says
 * about them. The three Create methods go through one helper, which sets type, date and friend
 * together, so none of them can leave a part out.
 */
#include "social/SocialSaveRecords.h"

#include "core/network/NetworkManager.h"
#include "platform/base/Random.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

// The date is kept as local text. snsId comes before uid here and in SetFriendInfo; both are
// strings, so a swap would compile unnoticed.
SNGQuestInfo Dated(FriendActionType type, const std::string& snsId, const std::string& uid,
                   const std::string& nickname) {
  SNGQuestInfo quest;
  quest.sngQuestType = type;
  quest.createDate = NetworkManager::GetLocalShortDateString();
  quest.SetFriendInfo(snsId, uid, nickname);
  return quest;
}

}  // namespace

// These are the same four types that GetRandomCatQuestType draws from; a type added there belongs
// here and in GetCatTalk as well. A heart for a travelling cat has a line but is no cat quest.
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
    case FriendActionType::GiveHeartToTravelCat:
    case FriendActionType::GiveHeartToIslandCat: return Locale::Get("sngQuest.catTalk.giveHeart");
    case FriendActionType::ChatOnIslandCat: return Locale::Get("sngQuest.catTalk.sendChat");
    case FriendActionType::GiveChuru: return Locale::Get("sngQuest.catTalk.giveChuru");
    case FriendActionType::CatInteraction: return Locale::Get("sngQuest.catTalk.catInteraction");
    // Facility and hairball quests get a single blank, not an empty string, so a test for
    // emptiness won't single them out.
    default: return " ";
  }
}

void SNGQuestInfo::SetFriendInfo(const std::string& snsId, const std::string& uid,
                                 const std::string& nickname) {
  // The parameters hide the fields of the same name, hence this->.
  this->snsId = snsId;
  this->uid = uid;
  this->nickname = nickname;
}

FriendActionType SNGQuestInfo::GetRandomCatQuestType() {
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
