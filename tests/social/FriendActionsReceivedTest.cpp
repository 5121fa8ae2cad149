// What friends leave on the island is credited exactly once: with other senders writing between the read and
// the clearing, with fetches that overlap, with a clearing that fails or is cut off by a stop, and with an
// answer that comes once the player has left for a friend's island.

#include "foundation/player/PlayData.h"
#include "foundation/save/FriendActionOptimized.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/services/Documents.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "social/SNGManager.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using backend::Operation;
using Type = FriendActionType;

constexpr char Ann[] = "0000-0000-0101-0091";
constexpr char Cid[] = "0000-0000-0202-0092";
constexpr char Dee[] = "0000-0000-0303-0093";

class FriendActionsReceived : public OnlineGame {
 protected:
  void SetUp() override {
    Start(SaveText(10, 100));
    me = AuthenticationManager::Instance()->UserId();
    AuthenticationManager::Instance()->GetMySNSId({});
    Wait(1);
    ASSERT_TRUE(AuthenticationManager::Instance()->HaveSNSId());
    SNGManager::SngOn() = true;
    SNGManager::CreateWithoutTemplate(SceneObject::Create("Social"));
    manager = SNGManager::Instance();
    // The test fetches by hand.
    manager->cooldownChecker.Reset(1e9f);
    Wait(0.2);
  }

  static FriendAction Action(const std::string& sender, Type type, std::string value1 = "",
                             std::string value3 = "") {
    FriendAction action{type,   "uid-" + sender, sender, "Nick " + sender.substr(15),
                        value1, "2025-06-11",    value3};
    action.guid = sender + "-" + std::to_string(++made);
    return action;
  }

  // A sender's own entry, as its game writes it: the whole list, in the plain or the compact form.
  void Write(const std::string& sender, const std::vector<FriendAction>& actions, bool compact) {
    std::string json;
    if (compact) {
      FriendActionListOptimized list("uid-" + sender, sender, "Nick");
      for (const auto& action : actions) list.Add(action);
      json = ToJsonText(list);
    } else {
      FriendActionList list;
      for (const auto& action : actions) list.actions.push_back(std::make_shared<FriendAction>(action));
      json = ToJsonText(list);
    }
    Operate(Operation::MergeDocument, {compact ? "friendActionOpt" : "friendAction", me},
            {{"fields", Json::Members{{sender, json}}}});
  }

  Json Entries(bool compact) {
    return Operate(Operation::GetDocument, {compact ? "friendActionOpt" : "friendAction", me})["fields"];
  }

  // What a sender's compact entry still holds.
  FriendActions CompactLeft(const std::string& sender) {
    FriendActions left;
    FromJsonText<FriendActionListOptimized>(Entries(true)[sender].AsString())->ToFriendActions(left);
    return left;
  }

  static int Points(const std::vector<FriendAction>& actions) {
    int points = 0;
    for (const auto& action : actions) points += SNGManager::GetContributionPoint(action);
    return points;
  }

  // Reads both documents as a fetch does, and hands the maps over later, as an answer that is slow to come.
  std::pair<FieldTexts, FieldTexts> Read() {
    std::pair<FieldTexts, FieldTexts> maps;
    AuthenticationManager::Instance()->GetFriendActionDataUnified(
        true, me,
        {this,
         [&](const FieldTexts* plain, const FieldTexts* compact) {
           if (plain) maps.first = *plain;
           if (compact) maps.second = *compact;
         }},
        {});
    Wait(0.5);
    return maps;
  }

  static int Total() { return PlayData::MyData().TotalContributionPoint(); }

  // The game's own write to one of its documents: the clearing of what it read, whole or in part.
  static bool IsClearing(const backend::Request& request, const std::string& collection) {
    return (request.operation == Operation::MergeDocument ||
            request.operation == Operation::DeleteDocument) &&
           request.path.at(0) == collection;
  }

  static inline int made = 0;
  std::string me;
  Ref<SNGManager> manager;
};

TEST_F(FriendActionsReceived, WhatSendersWriteAfterTheReadStaysForTheNextFetch) {
  const std::vector<FriendAction> annFirst{Action(Ann, Type::Visit),
                                           Action(Ann, Type::ChatOnIslandCat, "hi", "tabbycat")};
  const std::vector<FriendAction> cidFirst{Action(Cid, Type::GiveHeartToIslandCat, "", "tabbycat"),
                                           Action(Cid, Type::FacilityHelp, "drinkShop")};
  Write(Ann, annFirst, false);
  Write(Cid, cidFirst, true);
  const auto [plain, compact] = Read();

  // While the answer is on its way, Ann adds a line to her list, Cid a touch, and Dee writes for the first
  // time.
  std::vector<FriendAction> annAll = annFirst;
  annAll.push_back(Action(Ann, Type::ChatOnIslandCat, "again", "ashort"));
  std::vector<FriendAction> cidAll = cidFirst;
  cidAll.push_back(Action(Cid, Type::CatInteraction, "", "ashort"));
  const std::vector<FriendAction> dee{Action(Dee, Type::CatMeal)};
  Write(Ann, annAll, false);
  Write(Cid, cidAll, true);
  Write(Dee, dee, false);

  manager->OnGetFriendActionData(&plain, &compact);
  Wait(1);
  EXPECT_EQ(Total(), Points(annFirst) + Points(cidFirst));
  EXPECT_TRUE(PlayData::MyData().ReadFriendActions().empty());
  // What was added since the read is still there, and nothing that was read.
  const auto annLeft = FromJsonText<FriendActionList>(Entries(false)[Ann].AsString());
  ASSERT_EQ(annLeft->actions.size(), 1u);
  EXPECT_EQ(annLeft->actions[0]->value1, "again");
  EXPECT_TRUE(Entries(false)[Dee].isString());
  const FriendActions cidLeft = CompactLeft(Cid);
  ASSERT_EQ(cidLeft.size(), 1u);
  EXPECT_EQ(cidLeft[0]->actionType, Type::CatInteraction);

  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(annAll) + Points(cidAll) + Points(dee));
  EXPECT_EQ(Entries(false).members().size(), 0u);
  EXPECT_EQ(Entries(true).members().size(), 0u);
}

// The chat lines of a compact entry, which are credited without making an action of each, end as each
// accepted action would: folded into the sender's stored list, its points and the cats' diaries, after the
// plain document's lines.
TEST_F(FriendActionsReceived, CompactLinesAreCreditedAsTheirActionsWouldBe) {
  const std::string japanese = [] {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "\xE3\x81\xAB";
    return text;
  }();
  // Two cats of the island, whose reply counts the lines raise.
  SaveData& save = PlayData::MyData();
  ASSERT_GE(save.ResidentCatDatas().size(), 2u);
  const std::string one = save.ResidentCatDatas()[0]->key, two = save.ResidentCatDatas()[1]->key;
  FriendActionListOptimized ann("uid-" + std::string(Ann), Ann, "Nick");
  for (const auto& action :
       {Action(Ann, Type::Visit), Action(Ann, Type::ChatOnIslandCat, "hi", one),
        Action(Ann, Type::ChatOnIslandCat, std::string(41, 'a'), one),
        Action(Ann, Type::ChatOnIslandCat, japanese, two), Action(Ann, Type::FacilityHelp, "drinkShop"),
        Action(Ann, Type::ChatOnIslandCat, R"(hi "again")", one), Action(Ann, Type::GiveChuru, "", two)})
    ann.Add(action);
  ann.f.begin()->second.cq.back() = '1';
  // A day of another length folds into today, and a short key that this game lacks is skipped.
  FriendActionOptimized odd;
  odd.AddChat("late", two, "");
  odd.ck += "\x01";
  odd.cq += "0";
  odd.ct.push_back("nobody's");
  ann.f.Add("2025-6-11", odd);
  // Ann is already in the save with a line of that day, which the new ones follow.
  save.FriendActions_Add(Action(Ann, Type::ChatOnIslandCat, "earlier", one));
  FriendActionListOptimized expected = *save.FriendActionsOpt().at(0);
  FriendActions actions;
  ann.ToFriendActions(actions);
  std::vector<FriendAction> accepted;
  std::map<std::string, std::vector<std::string>> lines;
  for (const auto& action : actions) {
    if (action->actionType == Type::ChatOnIslandCat && Strings::Length(action->value1) > 40) continue;
    accepted.push_back(*action);
    expected.Add(*action);
    if (action->actionType == Type::ChatOnIslandCat) lines[action->value3].push_back(action->value1);
  }
  ASSERT_EQ(lines, (std::map<std::string, std::vector<std::string>>{{one, {"hi", R"(hi "again")"}},
                                                                    {two, {japanese, "late"}}}));
  Operate(Operation::MergeDocument, {"friendActionOpt", me},
          {{"fields", Json::Members{{Ann, ToJsonText(ann)}}}});
  // A plain line for the same cat in the same fetch comes first in its diary.
  const std::vector<FriendAction> cid{Action(Cid, Type::ChatOnIslandCat, "plain hello", one)};
  Write(Cid, cid, false);
  lines[one].insert(lines[one].begin(), "plain hello");

  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(accepted) + Points(cid));
  ASSERT_EQ(save.FriendActionsOpt().size(), 2u);
  EXPECT_EQ(ToJsonText(*save.FriendActionsOpt().at(0)), ToJsonText(expected));
  // Each cat's diary holds its lines.
  for (const auto& [cat, said] : lines) {
    std::vector<std::string> stored;
    AuthenticationManager::Instance()->GetChatHistory(
        me, cat, 0, 10,
        {this,
         [&stored](const std::vector<ChatHistory>& batches, int64_t) {
           for (const ChatHistory& batch : batches)
             for (const ChatHistoryData& line : batch.chatHistoryList) stored.push_back(line.chat);
         }},
        {});
    Wait(0.5);
    EXPECT_EQ(stored, said) << cat;
  }
  EXPECT_EQ(Entries(true).members().size(), 0u);
}

// A fetch that nobody interrupts lets each document go whole, as it was read; a sender who writes just before
// that clearing arrives keeps what was written.
TEST_F(FriendActionsReceived, ADocumentGoesWholeOnlyWhileNobodyHasWrittenSinceTheRead) {
  const std::vector<FriendAction> annFirst{Action(Ann, Type::ChatOnIslandCat, "hi", "tabbycat")};
  const std::vector<FriendAction> cidFirst{Action(Cid, Type::GiveHeartToIslandCat, "", "tabbycat")};
  Write(Ann, annFirst, false);
  Write(Cid, cidFirst, true);
  std::vector<FriendAction> cidAll = cidFirst;
  cidAll.push_back(Action(Cid, Type::CatInteraction, "", "ashort"));
  const std::vector<FriendAction> dee{Action(Dee, Type::CatMeal)};
  bool cidWrote = false, deeWrote = false;
  Backend::SetMishaps([&](const backend::Request& request) {
    if (IsClearing(request, "friendActionOpt") && !std::exchange(cidWrote, true)) Write(Cid, cidAll, true);
    if (IsClearing(request, "friendAction") && !std::exchange(deeWrote, true)) Write(Dee, dee, false);
    return Backend::Mishap{};
  });
  manager->RefreshFriendAction();
  Wait(2);
  Backend::SetMishaps(nullptr);
  EXPECT_EQ(Total(), Points(annFirst) + Points(cidFirst));
  EXPECT_TRUE(PlayData::MyData().ReadFriendActions().empty());
  EXPECT_TRUE(PlayData::MyData().ReadFriendActionsOpt().empty());
  ASSERT_EQ(Entries(false).members().size(), 1u);
  EXPECT_TRUE(Entries(false)[Dee].isString());
  const FriendActions cidLeft = CompactLeft(Cid);
  ASSERT_EQ(cidLeft.size(), 1u);
  EXPECT_EQ(cidLeft[0]->actionType, Type::CatInteraction);

  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(annFirst) + Points(cidFirst) + Points(dee) + Points({cidAll.back()}));
  for (const char* collection : {"friendAction", "friendActionOpt"})
    EXPECT_EQ(Operate(Operation::GetDocument, {collection, me})["version"].AsInt64(), 0) << collection;
}

TEST_F(FriendActionsReceived, OverlappingFetchesAndAFailedClearingCreditOnce) {
  const std::vector<FriendAction> ann{Action(Ann, Type::Visit),
                                      Action(Ann, Type::GiveHeartToIslandCat, "", "ashort")};
  Write(Ann, ann, true);
  // A poll and a screen at once: the second waits for the end of the first.
  int ended = 0;
  manager->RefreshFriendAction({this, [&] { ++ended; }});
  manager->RefreshFriendAction({this, [&] { ++ended; }});
  Wait(2);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(Total(), Points(ann));

  // A clearing that fails keeps its note, and the next fetch finishes it before it reads again.
  const std::vector<FriendAction> cid{Action(Cid, Type::CatMeal)};
  Write(Cid, cid, false);
  Backend::SetMishaps([](const backend::Request& request) {
    return Backend::Mishap{IsClearing(request, "friendAction") ? BackendStatus::Unavailable
                                                               : BackendStatus::Ok};
  });
  LogWatch::AllowError("Unavailable");
  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(ann) + Points(cid));
  EXPECT_FALSE(PlayData::MyData().ReadFriendActions().empty());
  Backend::SetMishaps(nullptr);
  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(ann) + Points(cid));
  EXPECT_TRUE(PlayData::MyData().ReadFriendActions().empty());
  EXPECT_EQ(Entries(false).members().size(), 0u);
}

// The frames do not wait for the save that credits a fetch and notes it, but the documents let go of what
// was read only once that save is on the disk.
TEST_F(FriendActionsReceived, TheDocumentsLetGoOnlyOnceTheNoteIsOnTheDisk) {
  const std::vector<FriendAction> ann{Action(Ann, Type::ChatOnIslandCat, "purr", "tabbycat")};
  Write(Ann, ann, false);
  std::optional<bool> notedOnDisk;
  Backend::SetMishaps([&](const backend::Request& request) {
    if (IsClearing(request, "friendAction") && !notedOnDisk) {
      const PreferenceStore disk(DataFolder::Path("preferences.db"));
      const auto* text = std::get_if<std::string>(disk.Find("savedata"));
      const auto save = text ? SaveData::LoadFromString(*text) : nullptr;
      notedOnDisk =
          save && save->ReadFriendActions().Contains(Ann) && save->TotalContributionPoint() == Points(ann);
    }
    return Backend::Mishap{};
  });
  manager->RefreshFriendAction();
  Wait(2);
  Backend::SetMishaps(nullptr);
  ASSERT_TRUE(notedOnDisk.has_value());
  EXPECT_TRUE(*notedOnDisk);
  EXPECT_EQ(Total(), Points(ann));
  EXPECT_EQ(Entries(false).members().size(), 0u);
}

// The game stops between the save write that credits and the clearing: the next run finishes the clearing
// and credits nothing twice.
TEST_F(FriendActionsReceived, AStopBeforeTheClearingNeitherLosesNorRepeats) {
  const std::vector<FriendAction> ann{Action(Ann, Type::ChatOnIslandCat, "purr", "tabbycat"),
                                      Action(Ann, Type::Visit)};
  Write(Ann, ann, false);
  Backend::SetMishaps([](const backend::Request& request) {
    return Backend::Mishap{IsClearing(request, "friendAction") ? BackendStatus::Unavailable
                                                               : BackendStatus::Ok};
  });
  LogWatch::AllowError("Unavailable");
  manager->RefreshFriendAction();
  Wait(2);
  const std::string saved = DeviceSave();
  Backend::SetMishaps(nullptr);
  Quit();

  Start(saved);
  SNGManager::SngOn() = true;
  SNGManager::CreateWithoutTemplate(SceneObject::Create("Social"));
  Wait(3);
  EXPECT_EQ(Total(), Points(ann));
  EXPECT_EQ(Entries(false).members().size(), 0u);
  EXPECT_EQ(PlayData::MyData().TodayComeVisitList().size(), 1u);
}

// The backend clears the compact document, but its answer is lost and the game stops; meanwhile the sender
// sends the very same heart again. The clearing that the next run finishes is the one already done, by its
// name, so the new heart stays and is credited.
TEST_F(FriendActionsReceived, AClearingWhoseAnswerWasLostIsNotDoneTwice) {
  const std::vector<FriendAction> cid{Action(Cid, Type::GiveHeartToIslandCat, "", "tabbycat")};
  Write(Cid, cid, true);
  std::vector<std::string> names;
  bool inner = false;
  Backend::SetMishaps([&](const backend::Request& request) {
    if (inner || !IsClearing(request, "friendActionOpt")) return Backend::Mishap{};
    names.push_back(request.body["writeId"].isString() ? request.body["writeId"].AsString() : "");
    if (names.size() > 1) return Backend::Mishap{};
    // Done by the backend, while the game hears that it failed.
    inner = true;
    Backend::Send(request, Unowned{[](const Answer<Json>&) {}});
    inner = false;
    return Backend::Mishap{BackendStatus::Unavailable};
  });
  LogWatch::AllowError("Unavailable");
  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(cid));
  EXPECT_FALSE(PlayData::MyData().ReadFriendActionsOpt().empty());
  EXPECT_EQ(Entries(true).members().size(), 0u);
  Write(Cid, cid, true);
  const std::string saved = DeviceSave();
  Quit();

  Start(saved);
  SNGManager::SngOn() = true;
  SNGManager::CreateWithoutTemplate(SceneObject::Create("Social"));
  Wait(3);
  Backend::SetMishaps(nullptr);
  ASSERT_GE(names.size(), 2u);
  EXPECT_FALSE(names[0].empty());
  EXPECT_EQ(names[1], names[0]);
  EXPECT_EQ(Total(), 2 * Points(cid));
  EXPECT_EQ(Entries(true).members().size(), 0u);
}

// Away, the own counters can't move, so an answer that comes then leaves the documents for the next fetch at
// home. Entries that don't read, or name what the catalogue lacks, are passed over one by one.
TEST_F(FriendActionsReceived, AnAnswerAwayWaitsAndBadEntriesAreSkippedOneByOne) {
  const std::vector<FriendAction> ann{Action(Ann, Type::CatMeal)};
  Write(Ann, ann, false);
  Operate(Operation::MergeDocument, {"friendAction", me}, {{"fields", Json::Members{{Cid, "{"}}}});
  Write(Dee, {Action(Dee, Type::GiveHeartToIslandCat, "", "noSuchCat"), Action(Dee, Type::Visit)}, false);
  const auto [plain, compact] = Read();
  SNGManager::sngMode() = SaveData::DataType::FriendData;
  manager->OnGetFriendActionData(&plain, &compact);
  Wait(1);
  SNGManager::sngMode() = SaveData::DataType::MyData;
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(Entries(false).members().size(), 3u);

  manager->RefreshFriendAction();
  Wait(2);
  EXPECT_EQ(Total(), Points(ann) + Points({Action(Dee, Type::Visit)}));
  EXPECT_EQ(Entries(false).members().size(), 0u);
}

}  // namespace
}  // namespace pt
