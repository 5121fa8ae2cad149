// Others' travelling cats as another device fetches them: one entry a player, only cats that travel, and
// only cats whose record names the owner of the document they are in.

#include "core/network/NetworkManager.h"
#include "foundation/save/CatData.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/storage/Settings.h"
#include "social/SNGManager.h"

namespace pt {
namespace {

class TravelFetch : public OnlineGame {
 protected:
  static AuthenticationManager& Auth() { return *AuthenticationManager::Instance(); }
  static SNGManager& Social() { return *SNGManager::Instance(); }

  void Become(const std::string& device) {
    surroundings.UseDevice(device);
    Settings::Override(Settings::Account, device);
    Start();
    SNGManager::CreateWithoutTemplate(SceneObject::Create("Social"));
    Auth().GetMySNSId({});
    Wait(1);
  }

  // Puts a cat of the player of this device on the board, its record naming that owner.
  void SendCat(bool travelling, const std::string& owner = "") {
    CatData cat("ashort");
    cat.messengerCatData.travelCat = travelling;
    cat.messengerCatData.travelStartTimeTick = NetworkManager::GetCurrentTime().Ticks();
    cat.messengerCatData.ownerInfo = {Auth().snsId, owner.empty() ? Auth().UserId() : owner, "", "Hi", false};
    Auth().WriteSNSFriendActionStatic(Auth().UserId(), FriendActionType::CatData, cat, 0, {}, {});
    Wait(0.5);
    Auth().StartTravelCat(Auth().UserId(), Auth().snsId);
    Wait(0.5);
  }
};

TEST_F(TravelFetch, OnlyTravellingCatsOfTheirOwnOwnersAreListed) {
  Become("ann's phone");
  SendCat(true);
  const std::string ann = Auth().UserId();
  Become("bob's phone");
  SendCat(true, ann);  // Bob's document, but a record that says the cat is Ann's.
  Become("cid's phone");
  SendCat(false);  // On the board, but home again.

  Become("dee's phone");
  Social().RefreshTravelCatDataOfFriend();
  Wait(2);
  EXPECT_FALSE(Social().fetchingTravelCatDataOfFriend);
  ASSERT_EQ(Social().friendTravelCatDataDic.size(), 1u);
  EXPECT_TRUE(Social().friendTravelCatDataDic.contains(ann));
  // A second fetch lists each player once again.
  Social().RefreshTravelCatDataOfFriend();
  Social().RefreshTravelCatDataOfFriend();
  Wait(2);
  EXPECT_EQ(Social().GetAbleToInviteTravelCatCount(), 1);
}

}  // namespace
}  // namespace pt
