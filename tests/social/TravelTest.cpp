// The own cats' travels on a whole island: the time rules, what collecting a travel gives the cat and its
// diary, a new travel collecting the one before it, and a send that the backend refuses.

#include <set>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/visits/VisitManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/MessengerCatData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

// The fixture runs the whole game on a saved island and works on the live managers. Tests set
// travel fields straight on a resident's data when they need a travel of a certain age, and go
// through SendAway when the sending itself matters. Backend answers come back through callbacks,
// so a send or a diary read waits for its answer before the test goes on.
class Travel : public GameFixture {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use the manager and the
  // SNS id without checking them again. The id arrives later than the call that asks for it, hence
  // the wait.
  void SetUp() override {
    Start("island2");
    ASSERT_TRUE(SNGManager::Instance()) << "the social side is off";
    AuthenticationManager::Instance()->GetMySNSId({});
    ASSERT_TRUE(WaitUntil(10, [] { return AuthenticationManager::Instance()->HaveSNSId(); }));
  }

  static SNGManager& Social() { return *SNGManager::Instance(); }
  // Gives null for a key that no resident has. The tests dereference the result at once, so the
  // keys they use must belong to cats in the island2 save.
  static Ref<Cat> Resident(const std::string& key) {
    for (const Ref<Cat>& cat : CatManager::Instance()->ResidentCats())
      if (cat->data->key == key) return cat;
    return nullptr;
  }
  // Start ticks for a travel that began that long ago by the network time. Fractions work, so 23.9
  // gives a start six minutes short of a full day.
  static int64_t HoursAgo(double hours) {
    return NetworkManager::GetCurrentTime().Ticks() - TimeSpan::FromHours(hours).Ticks();
  }
  // A message left by a friend on the travelling cat. Empty text sets the last field and makes it
  // a bare heart; with text it is a line for the diary.
  static std::shared_ptr<FriendMessage> Left(const std::string& text) {
    return std::make_shared<FriendMessage>(
        FriendMessage{"0000-0000-0001-0003", "al-uid", "Al", text, text.empty()});
  }

  // The diary's newest batch of that own cat, as another device would read it.
  std::vector<ChatHistory> Diary(const std::string& catKey) {
    std::vector<ChatHistory> read;
    // Both callbacks set this, so a refused read ends the wait as well and gives an empty list,
    // just as an empty diary does.
    bool answered = false;
    struct Listener : Object {
    } listener;
    const auto auth = AuthenticationManager::Instance();
    auth->GetChatHistory(auth->UserId(), catKey, 0, 10,
                         {&listener,
                          [&](const std::vector<ChatHistory>& batches, int64_t) {
                            read = batches;
                            answered = true;
                          }},
                         {&listener, [&] { answered = true; }});
    EXPECT_TRUE(WaitUntil(10, [&] { return answered; }));
    return read;
  }

  // Returns once the send has succeeded or failed. The flag is written only on failure, so the
  // caller must start it at false; a null pointer means the caller does not care which it was.
  void SendAway(const std::string& key, const std::string& message, bool* failed = nullptr) {
    struct Listener : Object {
    } listener;
    bool answered = false;
    Social().AddTravelCatData(Resident(key)->data, message, {&listener, [&] { answered = true; }},
                              {&listener, [&] { answered = true, failed && (*failed = true); }});
    EXPECT_TRUE(WaitUntil(10, [&] { return answered; }));
  }
};

// A travel lasts 24 hours and the cat is free again 72 hours after the start, not after the
// return. A cat at home that left 18 hours ago has 72 - 18 = 54 hours to go and has done 18 / 72 =
// 0.25 of the wait. A start of 0 ticks means it never travelled and may leave at once.
TEST_F(Travel, TheTravelAndTheRestAfterItAreCountedFromTheStart) {
  struct Case {
    bool travelling;
    double hoursAgo;  // Below 0: never travelled.
    bool free;
    double spanHours;
    float percent;
  };
  // The travel's span is the time since the start; the rest's is the time still to go.
  const Case cases[] = {{true, 23.9, false, 23.9, 23.9f / 24},
                        {true, 24, false, 24, 1},
                        {true, 6, false, 6, 0.25f},
                        {false, -1, true, 0, 1},
                        {false, 18, false, 54, 0.25f},
                        {false, 71, false, 1, 71.f / 72},
                        {false, 72, true, 0, 1}};
  for (const Case& c : cases) {
    MessengerCatData travel;
    travel.travelCat = c.travelling;
    travel.travelStartTimeTick = c.hoursAgo < 0 ? 0 : HoursAgo(c.hoursAgo);
    SCOPED_TRACE(testing::Message() << c.travelling << " " << c.hoursAgo);
    EXPECT_EQ(travel.AbleToTravel(), c.free);
    // Whether the travel is over depends on the start alone, so this holds for cats at home too:
    // 18 hours is not finished, 71 is.
    if (c.hoursAgo >= 0) EXPECT_EQ(travel.IsFinishTravel(), c.hoursAgo >= 24);
    const MessengerCatData::Progress progress =
        c.travelling ? travel.GetLeftTime() : travel.GetLeftCoolTime();
    // The row that never travelled is left out here, so its last two columns are not compared.
    if (c.travelling || c.hoursAgo >= 0) {
      // The clock runs on between setting the start and reading the span; a thousandth of an hour
      // leaves 3.6 seconds for that.
      EXPECT_NEAR(progress.span.TotalHours(), c.spanHours, 1e-3);
      EXPECT_NEAR(progress.percent, c.percent, 1e-4);
    }
  }
  // At home the travel's own span says nothing.
  MessengerCatData home;
  home.travelStartTimeTick = HoursAgo(6);
  EXPECT_EQ(home.GetLeftTime().span, TimeSpan::Zero());
  EXPECT_EQ(home.GetLeftTime().percent, 1);
}

TEST_F(Travel, CollectingPutsTheHeartsOnTheCatAndTheLinesInItsDiary) {
  for (const bool withLines : {true, false}) {
    const std::string key = withLines ? "ashort" : "bobTail";
    const Ref<Cat> cat = Resident(key);
    const int hearts = cat->data->heartCount, replies = cat->data->replyChatCount;
    // A reference into the resident's own data, so the checks after EndTravelCat see what
    // collecting changed.
    MessengerCatData& travel = cat->data->messengerCatData;
    travel.travelCat = true;
    travel.travelStartTimeTick = HoursAgo(25);
    travel.chatList = {Left(""), Left(""), Left("")};
    // The lines go in between the hearts, giving heart, Hello, Come again, heart, heart.
    // Collecting has to sort them by kind: three add to the heart count and two to the reply
    // count, and only those two reach the diary, in their order.
    if (withLines) travel.chatList.insert(travel.chatList.begin() + 1, {Left("Hello"), Left("Come again")});
    const int64_t start = travel.travelStartTimeTick;

    Social().EndTravelCat(cat);
    Wait(1);
    EXPECT_FALSE(travel.travelCat);
    EXPECT_TRUE(travel.chatList.empty());
    EXPECT_EQ(travel.travelStartTimeTick, start) << "the rest counts from the start";
    EXPECT_EQ(cat->data->heartCount, hearts + 3);
    EXPECT_EQ(cat->data->replyChatCount, replies + (withLines ? 2 : 0));
    const std::vector<ChatHistory> diary = Diary(key);
    if (!withLines) {
      EXPECT_TRUE(diary.empty());
      continue;
    }
    // Both lines of one travel are stored as a single batch.
    ASSERT_EQ(diary.size(), 1u);
    ASSERT_EQ(diary[0].chatHistoryList.size(), 2u);
    EXPECT_EQ(diary[0].chatHistoryList[0].chat, "Hello");
    EXPECT_EQ(diary[0].chatHistoryList[1].nickname, "Al");
  }
}

// Only one cat is away at a time, so sending the second first brings the other home and collects
// what it carried. That happens even though the second cat's own write is refused.
TEST_F(Travel, ANewTravelCollectsTheOneBeforeAndAFailedSendStillLeavesTheCatAway) {
  SendAway("ashort", "See you soon");
  const Ref<Cat> first = Resident("ashort");
  EXPECT_TRUE(first->data->messengerCatData.travelCat);
  EXPECT_EQ(first->data->messengerCatData.ownerInfo.message, "See you soon");
  EXPECT_EQ(first->data->messengerCatData.ownerInfo.uid, AuthenticationManager::Instance()->UserId());
  // One heart waiting on the first cat makes the collecting visible as exactly one more in its
  // count.
  first->data->messengerCatData.chatList.push_back(Left(""));
  const int hearts = first->data->heartCount;

  Play("backend fail MergeDocument");
  LogWatch::ExpectError("WriteSNSFriendActionStatic task is faulted");
  bool failed = false;
  SendAway("bobTail", "Bye", &failed);
  Play("backend mend");
  EXPECT_TRUE(failed);
  EXPECT_FALSE(first->data->messengerCatData.travelCat);
  EXPECT_EQ(first->data->heartCount, hearts + 1);
  // The device's save says so too, though the document was never written.
  EXPECT_TRUE(Resident("bobTail")->data->messengerCatData.travelCat);
  EXPECT_EQ(CatManager::Instance()->GetTravelCat(), Resident("bobTail"));
  // The path finds the cat by its place in the saved list and not by its key, so it depends on the
  // order of the residents in island2.
  Play("expect-save device residentCatDatas/1/messengerCatData/travelCat true");
}

TEST_F(Travel, EachFetchedPlayerComesOnceAndOnlyWhenNoFetchRuns) {
  for (const char* uid : {"a", "b", "c"}) {
    FriendActionStatic record;
    record.catData = std::make_shared<CatData>("ashort");
    record.catData->messengerCatData.ownerInfo.uid = uid;
    Social().friendTravelCatDataDic[uid] = record;
  }
  // The three records are already in place, so the flag alone brings the count down to 0.
  Social().fetchingTravelCatDataOfFriend = true;
  EXPECT_FALSE(Social().AbleToInviteTravelCat());
  EXPECT_EQ(Social().GetAbleToInviteTravelCatCount(), 0);
  Social().fetchingTravelCatDataOfFriend = false;
  EXPECT_EQ(Social().GetAbleToInviteTravelCatCount(), 3);
  // A set, since the order in which the cats are handed out does not matter. The loop relies on a
  // null result once none are left.
  std::set<std::string> owners;
  while (const auto next = Social().GetNextTravelCatData())
    owners.insert(next->messengerCatData.ownerInfo.uid);
  EXPECT_EQ(owners, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(Social().AbleToInviteTravelCat());
}

// A friend's travelling cat lands with its owner's name over it, and the owner's picture once the cache has
// it.
TEST_F(Travel, AVisitingTravellerShowsItsOwnersNameAndPicture) {
  const auto pictures = ThumbnailManager::Instance();
  ASSERT_TRUE(pictures);
  // Four bytes a pixel, all of one value; the cache is given encoded JPEG bytes, not raw pixels.
  const Bytes jpeg = Picture{16, 16, std::vector<uint8_t>(16 * 16 * 4, 180)}.EncodeJpeg(75);
  pictures->AddThumbnail("owner-with-picture", jpeg);
  const std::pair<const char*, bool> owners[] = {{"owner-with-picture", true},
                                                 {"owner-picture-later", false}};
  for (const auto& [owner, cachedAlready] : owners) {
    auto traveller = std::make_shared<CatData>("siamese");
    traveller->messengerCatData.travelCat = true;
    traveller->messengerCatData.ownerInfo = {"0000-0000-0007-0002", owner, "Bartholomews", "Hello!", false};
    VisitManager::Instance()->InviteMessengerCat(traveller);
    Ref<SceneObject> mark;
    // The mark appears only some time after the invitation, so the search repeats. It compares the
    // data pointer, which picks out this very traveller even if the one from the round before is
    // still on the island.
    ASSERT_TRUE(WaitUntil(60, [&] {
      for (const Ref<Cat>& cat : VisitManager::Instance()->VisitCats())
        if (cat->data == traveller) mark = cat->object().FindDescendant("TravelMark(Clone)");
      return static_cast<bool>(mark);
    })) << owner;
    EXPECT_EQ(mark->FindDescendant("nickNameText")->GetComponent<Text>()->text(), "Bartholomews");
    const Ref<Image> picture = mark->FindDescendant("ThumbnailImage")->GetComponent<Image>();
    if (!cachedAlready) {
      // Until its own picture is there, the mark must not show the one cached for the other owner.
      EXPECT_NE(picture->sprite(), pictures->GetLoadedThumbnail("owner-with-picture")->tex);
      // The download finds nothing, and the picture comes later by another road.
      Wait(2);
      // The mark is already on screen by now, so it has to take up a picture that enters the cache
      // later.
      pictures->AddThumbnail(owner, jpeg);
      Wait(0.5);
    }
    ASSERT_TRUE(pictures->GetLoadedThumbnail(owner));
    EXPECT_EQ(picture->sprite(), pictures->GetLoadedThumbnail(owner)->tex) << owner;
  }
}

}  // namespace
}  // namespace pt
