#include <gmock/gmock.h>

#include "foundation/player/PlayData.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Crypto.h"
#include "platform/base/Record.h"
#include "platform/services/Backend.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/blocks/BanUserPopup.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using backend::Operation;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Player {
  std::string uid;
  std::string code;
};

// Players on devices of their own that share one backend, each with the social side and its pictures.
class Friends : public OnlineGame {
 protected:
  static AuthenticationManager& Auth() { return *AuthenticationManager::Instance(); }
  static SNGManager& Social() { return *SNGManager::Instance(); }
  static ThumbnailManager& Pictures() { return *ThumbnailManager::Instance(); }

  Player Become(const std::string& device, const std::string& nickname = "") {
    surroundings.UseDevice(device);
    Settings::Override(Settings::Account, device);
    Start();
    const Ref<SceneObject> social = SceneObject::Create("Social");
    SNGManager::CreateWithoutTemplate(social);
    ThumbnailManager::CreateWithoutTemplate(social);
    Auth().GetMySNSId({});
    Wait(1);
    if (!nickname.empty()) {
      Auth().ChangeNickname(nickname, false, {}, {});
      Wait(0.5);
    }
    return {Auth().UserId(), Auth().snsId};
  }

  static FriendInfo InfoOf(const Player& player) {
    FriendInfo info;
    info.uid = player.uid;
    info.snsId = player.code;
    return info;
  }

  // The nickname that `owner`'s document in that collection holds for `listed`, or "" without an entry.
  static std::string ListedName(const char* collection, const Player& owner, const Player& listed) {
    const Json entry = Operate(Operation::GetDocument, {collection, owner.uid})["fields"][listed.uid];
    if (!entry.isString()) return "";
    return FromJsonText<FriendInfo>(entry.AsString())->nickname;
  }

  static Bytes Jpeg(int size) {
    Picture picture{size, size, std::vector<uint8_t>(size * size * 4, 200)};
    return picture.EncodeJpeg(75);
  }

  Action<const ThumbnailData&> Got(std::string what) {
    return {this, [this, what](const ThumbnailData&) { heard.push_back(what); }};
  }
  Action<const std::string&> Lost(std::string what) {
    return {this, [this, what](const std::string&) { heard.push_back(what); }};
  }
  Action<> Hear(std::string what) {
    return {this, [this, what] { heard.push_back(what); }};
  }

  std::vector<std::string> heard;
};

TEST_F(Friends, AnUploadedPictureComesDownOnceForBothSizesAndIsSharedByRequestsOnTheWay) {
  const Player ann = Become("ann's phone");
  Pictures().UploadThumbnail(Jpeg(256), "", Hear("big up"), Lost("big lost"));
  Pictures().UploadThumbnail(Jpeg(128), ThumbnailManager::SmallSuffix, Hear("small up"), Lost("small lost"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("big up", "small up"));
  // The own picture is cached at once: the last one uploaded.
  ASSERT_NE(Pictures().GetLoadedThumbnail(ann.uid), nullptr);
  EXPECT_FLOAT_EQ(Pictures().GetLoadedThumbnail(ann.uid)->tex.Aspect(), 1);

  Become("bob's phone");
  heard.clear();
  // Three asks before the answer: one download, and all three hear it.
  Pictures().GetThumbnail(ann.uid, false, Got("first"), Lost("first lost"));
  Pictures().GetThumbnail(ann.uid, false, Got("second"), Lost("second lost"));
  Pictures().GetThumbnail(ann.uid, true, Got("big"), Lost("big lost"));
  EXPECT_TRUE(Pictures().IsPending(ann.uid));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("first", "second", "big"));
  EXPECT_FALSE(Pictures().IsPending(ann.uid));
  // The cached small picture answers for the big one, before the call returns.
  heard.clear();
  Pictures().GetThumbnail(ann.uid, true, Got("cached"), Lost("cached lost"));
  EXPECT_THAT(heard, ElementsAre("cached"));
}

TEST_F(Friends, WhatIsNoPictureOrNoPlayerFailsAndIsNeverCached) {
  const Player ann = Become("ann's phone");
  // Whatever lands in the store is another player's doing: here a JPEG that claims to be 60000 pixels square.
  Bytes huge = Jpeg(16);
  for (size_t at = 2; at + 9 < huge.size(); ++at) {
    if (huge[at] != 0xFF || huge[at + 1] != 0xC0) continue;
    for (size_t i : {at + 5, at + 7}) huge[i] = 0xEA, huge[i + 1] = 0x60;
    break;
  }
  Operate(Operation::PutFile, ThumbnailManager::PathOf(ann.uid, ThumbnailManager::SmallSuffix),
          {{"content", Crypto::ToBase64(huge)}});
  Become("bob's phone");
  Pictures().GetThumbnail(ann.uid, false, Got("junk"), Lost("junk failed"));
  Pictures().GetThumbnail("nobody-here", false, Got("missing"), Lost("missing failed"));
  // Names that can't be a file are refused at once.
  for (const std::string uid : {"", "..", "a/b"})
    Pictures().GetThumbnail(uid, false, Got(uid), Lost("refused"));
  EXPECT_THAT(heard, ElementsAre("refused", "refused", "refused"));
  Wait(1);
  EXPECT_THAT(heard, UnorderedElementsAre("refused", "refused", "refused", "junk failed", "missing failed"));
  EXPECT_EQ(Pictures().GetLoadedThumbnail(ann.uid), nullptr);
  EXPECT_FALSE(Pictures().IsPending(ann.uid));
  EXPECT_EQ(Pictures().AddThumbnail(ann.uid, ToBytes("GIF89a")), nullptr);
}

TEST_F(Friends, AListWalkGoesOnPastPlayersWithoutPictures) {
  const Player ann = Become("ann's phone");
  Pictures().UploadThumbnail(Jpeg(128), ThumbnailManager::SmallSuffix, {}, {});
  Wait(1);
  Become("bob's phone");
  FriendInfo nobody;
  nobody.uid = "nobody-here";
  std::vector<std::string> arrived;
  Social().GetThumbnails({nobody, FriendInfo{}, InfoOf(ann)},
                         {this, [&](const FriendInfo& fi) { arrived.push_back(fi.uid); }});
  Wait(2);
  EXPECT_THAT(arrived, ElementsAre(ann.uid));
  EXPECT_FALSE(Social().waitForGetThumbnail);
}

TEST_F(Friends, ANewNicknameReachesEveryListButRecreatesNoRemovedFollow) {
  const Player ann = Become("ann's phone", "Ann");
  const Player bob = Become("bob's phone", "Bob");
  const Player cat = Become("cat's phone", "Cat");
  // Ann follows Bob; Bob and Cat follow Ann.
  Become("ann's phone");
  Auth().AddFollow(InfoOf(bob), {}, {});
  Wait(1);
  for (const std::string device : {"bob's phone", "cat's phone"}) {
    Become(device);
    Auth().AddFollow(InfoOf(ann), {}, {});
    Wait(1);
  }
  Become("ann's phone");
  Social().RefreshFollowList(false);
  Social().RefreshFollowerList(false);
  Wait(1);
  ASSERT_EQ(Social().followerList.size(), 2u);
  // Bob stops following Ann while her list still has him.
  Become("bob's phone");
  Auth().UnFollow(ann.uid, {}, {});
  Wait(1);

  Become("ann's phone");
  Social().RefreshFollowList(false);
  Social().RefreshFollowerList(false);
  Wait(1);
  LogWatch::AllowError("PermissionDenied");
  Social().followerList = {InfoOf(bob), InfoOf(cat)};
  Auth().ChangeNickname("Annie", false, {}, {});
  Wait(0.5);
  Social().ChangeNicknameToFollower();
  Wait(2);
  EXPECT_EQ(ListedName("follower", bob, ann), "Annie");
  EXPECT_EQ(ListedName("follow", bob, ann), "");
  EXPECT_EQ(ListedName("follow", cat, ann), "Annie");

  // Without followers the player's follows still hear of it.
  Social().followerList.clear();
  Auth().ChangeNickname("Anna", false, {}, {});
  Wait(0.5);
  Social().ChangeNicknameToFollower();
  Wait(1);
  EXPECT_EQ(ListedName("follower", bob, ann), "Anna");
}

TEST_F(Friends, RecommendationsListEachPlayerOnceThoughBoardsAreReadAgain) {
  const Player bob = Become("bob's phone", "Bob");
  const std::string entry = ToJsonText(RecommandFriend{bob.uid, bob.code, "Bob", 1, "hi", "English"});
  for (const std::string board : {"current", "current_English"})
    Operate(Operation::MergeDocument, {"recommandFriend", board},
            {{"fields", Json::Members{{bob.code, entry}}}});
  Become("ann's phone", "Ann");
  Social().RefreshRecommandFriendList(false);
  Wait(2);
  ASSERT_EQ(Social().recommandList.size(), 1u);
  EXPECT_EQ(Social().recommandList[0].uid, bob.uid);
  EXPECT_TRUE(Social().RecommandListInited());
  EXPECT_FALSE(Social().isRequestingRecommandList);
}

TEST_F(Friends, FollowingEndsInOneAnswerAndRefusesWhatItMust) {
  const Player bob = Become("bob's phone", "Bob");
  const Player ann = Become("ann's phone", "Ann");
  const auto follow = [this](const FriendInfo& fi) {
    heard.clear();
    SNGFriendListPopup::FollowUser(fi, Hear("followed"), Hear("refused"));
    Wait(1);
    return heard;
  };
  EXPECT_THAT(follow(FriendInfo{}), ElementsAre("refused"));
  EXPECT_THAT(follow(InfoOf(ann)), ElementsAre("refused"));
  Social().followList.assign(SNGManager::MaxFollowCount, InfoOf(Player{"someone", "0000-0000-0000-0009"}));
  EXPECT_THAT(follow(InfoOf(bob)), ElementsAre("refused"));
  Social().followList.clear();
  PlayData::MyData().BannedUsers().push_back(bob.uid);
  EXPECT_THAT(follow(InfoOf(bob)), ElementsAre("refused"));
  PlayData::MyData().BannedUsers().clear();
  EXPECT_TRUE(ListedName("follower", bob, ann).empty());

  EXPECT_THAT(follow(InfoOf(bob)), ElementsAre("followed"));
  EXPECT_EQ(ListedName("follower", bob, ann), "Ann");
  EXPECT_THAT(follow(InfoOf(bob)), ElementsAre("refused"));
  EXPECT_EQ(Social().followList.size(), 1u);
}

// A second tap on Follow before the first one's answer writes nothing more: the player hears of the follow
// once, and never of a failure.
TEST_F(Friends, ASecondFollowBeforeTheFirstAnswersIsQuiet) {
  FriendInfo bob = InfoOf(Become("bob's phone", "Bob"));
  bob.nickname = "Bob";
  Become("ann's phone", "Ann");
  SNGFriendListPopup::FollowUser(bob, Hear("followed"), Hear("refused"));
  SNGFriendListPopup::FollowUser(bob, Hear("followed"), Hear("refused"));
  Wait(1);
  EXPECT_THAT(heard, UnorderedElementsAre("refused", "followed"));
  EXPECT_EQ(Social().followList.size(), 1u);
  std::string said;
  for (const Text::Seen& seen : Text::WordsOnScreen()) said += seen.words + "|";
  EXPECT_THAT(said, testing::HasSubstr("Bob."));
  EXPECT_THAT(said, testing::Not(testing::HasSubstr("Something went wrong")));
}

// Unfollowing asks nothing of the list first: a player who follows nobody at all, as after a refused visit,
// hears that the unfollow went through. With the backend out of reach, following and unfollowing say that
// a connection is needed rather than that something went wrong.
TEST_F(Friends, AnUnfollowOfNobodyGoesThroughAndAnOutageIsToldAsOne) {
  const Player bob = Become("bob's phone", "Bob");
  Become("ann's phone", "Ann");
  const auto said = [] {
    std::string words;
    for (const Text::Seen& seen : Text::WordsOnScreen()) words += seen.words + "|";
    return words;
  };
  // The documents log both refused deletes: Ann's follow document is not there, nor her entry in Bob's.
  LogWatch::AllowError("WriteFirestore task is faulted");
  SNGFriendListPopup::UnfollowUser(InfoOf(bob), Hear("unfollowed"), Hear("refused"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("unfollowed"));
  EXPECT_THAT(said(), testing::Not(testing::HasSubstr("Something went wrong")));

  Backend::SetMishaps([](const backend::Request&) { return Backend::Mishap{BackendStatus::Unavailable}; });
  for (const bool follow : {true, false}) {
    heard.clear();
    follow ? SNGFriendListPopup::FollowUser(InfoOf(bob), Hear("followed"), Hear("refused"))
           : SNGFriendListPopup::UnfollowUser(InfoOf(bob), Hear("unfollowed"), Hear("refused"));
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("refused")) << follow;
    EXPECT_THAT(said(), testing::HasSubstr("You need a connection")) << follow;
    EXPECT_THAT(said(), testing::Not(testing::HasSubstr("Something went wrong"))) << follow;
  }
  Backend::SetMishaps({});
}

// A player who has chosen no nickname is named as a new islander where another player meets them, such as
// the follow's answer and the question before a visit.
TEST_F(Friends, APlayerWithoutANicknameIsNamedAsANewIslander) {
  const Player bob = Become("bob's phone");
  Become("ann's phone", "Ann");
  const auto said = [] {
    std::string words;
    for (const Text::Seen& seen : Text::WordsOnScreen()) words += seen.words + "|";
    return words;
  };
  SNGFriendListPopup::FollowUser(InfoOf(bob), Hear("followed"), Hear("refused"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("followed"));
  EXPECT_THAT(said(), testing::HasSubstr("You now follow New Islander."));
  Tap("dismissButton");
  Wait(0.5);

  SNGManager::SngOn() = true;
  PlayData::SetMiniTutorialComplete(MiniTutorial::OpenFriendList);
  PlayData::SetMiniTutorialComplete(MiniTutorial::OpenProfile);
  SNGManager::AskToVisit(InfoOf(bob));
  Wait(0.5);
  EXPECT_THAT(said(), testing::HasSubstr("Fly over to New Islander's island?"));
}

TEST_F(Friends, ABlockNeedsTheAgreementLandsInTheListOnceAndLeadsToTheReport) {
  const Player bob = Become("bob's phone", "Bob");
  const Player ann = Become("ann's phone", "Ann");
  EXPECT_FALSE(popups->OpenBanUserPopup("", "", "Nobody"));
  EXPECT_FALSE(popups->OpenBanUserPopup(ann.uid, ann.code, "Ann"));
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(popups->OpenBanUserPopup(bob.uid, bob.code, "Bob"));
    Wait(1);
    // Without the tick the button does nothing.
    Tap("okButton");
    EXPECT_TRUE(popups->CurrentBanUserPopup);
    Tap("checkButton");
    Tap("okButton");
    Wait(1);
    EXPECT_THAT(TextOf("AlertPopup(Clone)", "messageText"), testing::HasSubstr("Bob"));
    Tap("dismissButton");
    Wait(1);
    // The report comes next, and may be left.
    EXPECT_TRUE(Shows("BanUserPopup(Clone)"));
    PressBack();
    Wait(1);
  }
  EXPECT_THAT(PlayData::MyData().BannedUsers(), ElementsAre(bob.uid));
  EXPECT_TRUE(Operate(Operation::GetDocument, {"ban", ann.uid})["fields"][bob.uid].isString());
}

}  // namespace
}  // namespace pt
