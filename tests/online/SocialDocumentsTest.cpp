/*
 * Runs the social calls of AuthenticationManager (finding, following, friend actions, blocking,
 * reports, diaries) and checks the documents they leave in the backend. Become restarts the game
 * as one player, and the calls that follow act as whoever became last. Callbacks note a word in
 * heard, so its content shows which answers came and how many. Operate reads or damages the stored
 * documents directly, and Fail makes chosen requests fail until the mishaps are reset.
 */
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendAction.h"
#include "foundation/save/FriendInfo.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "platform/storage/Settings.h"
#include "server/ServerProcess.h"
#include "social/SocialRecords.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using backend::Operation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Holds copies, so a player can still be named after the game has restarted as somebody else.
struct Player {
  std::string uid;
  std::string code;
};

// Players with devices and game-service accounts of their own, who share one backend: the game's own, or a
// server that both reach over the network. Each turn is a start of the game on that device.
class SocialDocuments : public OnlineGame, public testing::WithParamInterface<std::string> {
 protected:
  SocialDocuments() {
    // Any parameter other than "Server" keeps the embedded backend with no setting changed. This
    // happens in the constructor, so the settings are in place before a test first calls Start.
    if (GetParam() != "Server") return;
    ServerProcess::Prepare(serverFolder.path());
    // The process has to exist before the override below can ask it for its address.
    server = std::make_unique<ServerProcess>(serverFolder.path());
    Settings::Override(Settings::BackendUrl, server->address());
    Settings::Override(Settings::GameServiceKey, ServerProcess::Key);
    // The tests' own look at the documents, as the operator, opens the server's file.
    Settings::Override(Settings::BackendDir, serverFolder.path().string());
  }

  static AuthenticationManager& Auth() { return *AuthenticationManager::Instance(); }

  Player Become(const std::string& device) {
    surroundings.UseDevice(device);
    // Device and account both change before Start, because Start signs in. The same name gives the
    // same player again, which lets a test return to Ann after playing as Bob.
    Settings::Override(Settings::Account, device);
    Start();
    Auth().GetMySNSId({});
    Wait(1);
    // Read only after the wait, which gives the request for the code time to be answered.
    return {Auth().UserId(), Auth().snsId};
  }

  FriendInfo InfoOf(const Player& player) const {
    FriendInfo info;
    info.uid = player.uid;
    info.snsId = player.code;
    return info;
  }

  // Fails the requests that `matches` picks with that status.
  static void Fail(std::function<bool(const backend::Request&)> matches,
                   BackendStatus status = BackendStatus::Unavailable) {
    // Asked for each request, where Ok lets the request through. It stays in force after the call,
    // so a test has to set it back to null before it relies on the backend again.
    Backend::SetMishaps([matches, status](const backend::Request& request) {
      return Backend::Mishap{matches(request) ? status : BackendStatus::Ok};
    });
  }
  static bool Reads(const backend::Request& request, std::string_view collection) {
    // Matches reads of any document in the collection, but not writes to it, so a test can break
    // the read half of an update alone.
    return request.operation == Operation::GetDocument && request.path.at(0) == collection;
  }

  std::vector<std::string> ActionsFor(const Player& receiver, const Player& sender) {
    std::vector<std::string> values;
    // The document belongs to the receiver and has one field per sender, named by the sender's
    // code. The field is itself JSON text that holds the list of actions. A missing entry gives an
    // empty result.
    const Json entry = Operate(Operation::GetDocument, {"friendAction", receiver.uid})["fields"][sender.code];
    if (!entry.isString()) return values;
    const auto list = FromJsonText<FriendActionList>(entry.AsString());
    for (const auto& action : list->actions) values.push_back(action->value1);
    return values;
  }

  // Declared before the server, so it is destroyed after it: the process is gone before its folder
  // is.
  TempFolder serverFolder;
  std::unique_ptr<ServerProcess> server;
  // What the last callbacks said.
  std::vector<std::string> heard;
  Action<> Hear(std::string what) {
    return {this, [this, what] { heard.push_back(what); }};
  }
};

TEST_P(SocialDocuments, TwoPlayersFindEachOtherByCodeAndFollow) {
  const Player ann = Become("ann's phone");
  // The last group counts the players of this backend, so Ann gets 0001 and Bob 0002. This holds
  // only if nobody signed up before them.
  EXPECT_THAT(ann.code, testing::MatchesRegex("0000-0000-[0-9]{4}-0001"));
  Auth().ChangeNickname("Ann", false, Hear("renamed"), Hear("not renamed"));
  // The new name has to be stored before Become ends Ann's run, since Bob looks it up below.
  Wait(0.5);
  const Player bob = Become("bob's phone");
  EXPECT_THAT(bob.code, testing::EndsWith("-0002"));

  std::map<std::string, std::string> found;
  const AuthenticationManager::OnUserFound onFound{
      this, [&](const std::string& uid, const auto& profile) { found = profile, found["uid"] = uid; }};
  const Action<const std::string&> onMissing{this, [this](const std::string& key) { heard.push_back(key); }};
  // MakeSnsID has to drop the blanks and the stray letter, or the lookup would miss Ann's code.
  Auth().FindUserBySnsId(AuthenticationManager::MakeSnsID(" " + ann.code + " x"), onFound, onMissing);
  Wait(0.5);
  EXPECT_EQ(found["uid"], ann.uid);
  EXPECT_EQ(found["nickname"], "Ann");
  // A typed code never reaches another document than a code's.
  for (const std::string& typed : std::vector<std::string>{"", "..", ann.code + "/x", "0000-0000-0000-0009"})
    Auth().FindUserBySnsId(typed, onFound, onMissing);
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("renamed", "ui.sns.notFoundUser", "ui.sns.notFoundUser",
                                 "ui.sns.notFoundUser", "ui.sns.notFoundUser"));

  heard.clear();
  Auth().AddFollow(InfoOf(ann), Hear("followed"), Hear("not followed"));
  Wait(1);
  // Starts at -1, so an answer that never came is not taken for a count of 0.
  int followers = -1;
  Auth().GetFollowerCount(ann.uid, {this, [&](int count) { followers = count; }});
  Wait(0.5);
  EXPECT_EQ(followers, 1);
  EXPECT_THAT(heard, ElementsAre("followed"));

  // Another player's follower list may hold anything; one bad entry hides nobody else.
  LogWatch::AllowError("A listed player does not parse");
  // The merge puts the unfinished JSON next to Bob's entry without replacing it, so the list must
  // still come back with one player.
  Operate(Operation::MergeDocument, {"follower", ann.uid}, {{"fields", Json::Members{{"junk", "{"}}}});
  // GetFollowerList takes no uid and lists the followers of whoever is signed in, so the game has
  // to run as Ann.
  Become("ann's phone");
  std::vector<FriendInfo> list;
  Auth().GetFollowerList({this, [&](const std::vector<FriendInfo>& listed) { list = listed; }}, {});
  Wait(0.5);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].snsId, bob.code);
}

TEST_P(SocialDocuments, AProfileWhoseCodeCannotBeFoundIsRepaired) {
  const Player ann = Become("ann's phone");
  // Removes only the way from code to uid. Ann's account keeps her code, and her next start has to
  // write the missing document again.
  Operate(Operation::DeleteDocument, {"sns_id_to_uid", ann.code});
  Become("ann's phone");
  EXPECT_EQ(Operate(Operation::GetDocument, {"sns_id_to_uid", ann.code})["fields"]["uid"], Json(ann.uid));
}

TEST_P(SocialDocuments, FriendActionsArriveInOrderAndAFailedReadWritesNothing) {
  const Player ann = Become("ann's phone");
  const Player bob = Become("bob's phone");
  // All three are sent before any wait, although they share one stored entry. Each has to build on
  // the result of the one before, or a later write would drop an earlier line.
  for (const std::string line : {"hello", "purr", "nap"}) {
    Auth().AddFriendAction(ann.uid, FriendActionType::ChatOnIslandCat, false, line, "", "mimi", "",
                           {this, [this](const auto&) { heard.push_back("sent"); }},
                           {this, [this](const auto&) { heard.push_back("lost"); }});
  }
  Wait(2);
  EXPECT_THAT(ActionsFor(ann, bob), ElementsAre("hello", "purr", "nap"));

  // Only the read fails, while a write would still succeed. Taking the failed read for an empty
  // entry would replace the three stored lines with this one.
  Fail([](const backend::Request& request) { return Reads(request, "friendAction"); });
  Auth().AddFriendAction(ann.uid, FriendActionType::Visit, false, "visit", "", "", "",
                         {this, [this](const auto&) { heard.push_back("sent"); }},
                         {this, [this](const auto&) { heard.push_back("lost"); }});
  Wait(1);
  Backend::SetMishaps(nullptr);
  EXPECT_THAT(heard, ElementsAre("sent", "sent", "sent", "lost"));
  EXPECT_THAT(ActionsFor(ann, bob), ElementsAre("hello", "purr", "nap"));

  // Taking a line back reports what its write did; a line that is not stored is gone already.
  heard.clear();
  const auto line =
      AuthenticationManager::MakeFriendAction(FriendActionType::ChatOnIslandCat, "purr", "", "mimi", "");
  const AuthenticationManager::OnFriendAction onRemoved{this,
                                                        [this](const auto&) { heard.push_back("removed"); }};
  const AuthenticationManager::OnFriendAction onKept{this, [this](const auto&) { heard.push_back("kept"); }};
  Auth().RemoveFriendActionChat(ann.uid, false, line, onRemoved, onKept);
  Wait(1);
  // The same line again: it is no longer stored, and that counts as "removed", not as a failure.
  Auth().RemoveFriendActionChat(ann.uid, false, line, onRemoved, onKept);
  Wait(1);
  LogWatch::AllowError("WriteSNSFriendAction task is faulted");
  Fail([](const backend::Request& request) { return request.operation == Operation::MergeDocument; });
  // "nap" is still stored, so this removal does need a write. The write is refused, the answer is
  // "kept" and the line stays.
  line->value1 = "nap";
  Auth().RemoveFriendActionChat(ann.uid, false, line, onRemoved, onKept);
  Wait(1);
  Backend::SetMishaps(nullptr);
  EXPECT_THAT(heard, ElementsAre("removed", "removed", "kept"));
  EXPECT_THAT(ActionsFor(ann, bob), ElementsAre("hello", "nap"));
  // The waiting popup may be absent or merely inactive; either means that no operation still holds
  // the screen.
  EXPECT_FALSE(Shows("NetWaitingPopup(Clone)") &&
               SceneObject::FindInScene("NetWaitingPopup(Clone)")->activeSelf());
}

// Whatever stops an append or a removal on the way, its caller hears a failure, and the wait is over.
TEST_P(SocialDocuments, AnAppendOrRemovalThatCannotGoOnFails) {
  const Player ann = Become("ann's phone");
  const Player bob = Become("bob's phone");
  const auto line =
      AuthenticationManager::MakeFriendAction(FriendActionType::ChatOnIslandCat, "purr", "", "mimi", "");
  const AuthenticationManager::OnFriendAction onDone{this, [this](const auto&) { heard.push_back("done"); }};
  const AuthenticationManager::OnFriendAction onFailed{this,
                                                       [this](const auto&) { heard.push_back("failed"); }};
  // Each round must add exactly two words to heard, one for the append and one for the removal.
  const auto tryAll = [&] {
    Auth().AddFriendAction(ann.uid, FriendActionType::Visit, false, "", "", "", "", onDone, onFailed);
    Wait(1);
    Auth().RemoveFriendActionChat(ann.uid, false, line, onDone, onFailed);
    Wait(1);
  };

  // A stored entry of mine that does not parse.
  LogWatch::AllowError("A stored friend-action entry does not parse");
  // Stored under Bob's code, because Bob is signed in and this is the entry his own calls read.
  Operate(Operation::MergeDocument, {"friendAction", ann.uid}, {{"fields", Json::Members{{bob.code, "{"}}}});
  tryAll();
  EXPECT_THAT(heard, ElementsAre("failed", "failed"));
  // The unreadable entry has to stay as it was. Writing a fresh list over it would lose whatever
  // it held.
  EXPECT_EQ(Operate(Operation::GetDocument, {"friendAction", ann.uid})["fields"][bob.code], Json("{"));

  // No friend code yet: the writes are refused, and the callers hear so, as do following and blocking.
  heard.clear();
  // Cleared by hand in the running manager. Another Become would fetch the code again and undo
  // this.
  Auth().snsId.clear();
  tryAll();
  Auth().AddFollow(InfoOf(ann), Hear("followed"), Hear("not followed"));
  Auth().UnFollow(ann.uid, Hear("unfollowed"), Hear("not unfollowed"));
  Auth().AddBanUser({ann.uid, ann.code, "Ann", true, 0}, Hear("blocked"), Hear("not blocked"));
  Auth().AddReportUser(ann.uid, {bob.uid, "", "Bob", 0},
                       {this, [this](bool) { heard.push_back("reported"); }}, Hear("not reported"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("failed", "failed", "not followed", "not unfollowed", "not blocked",
                                 "not reported"));
  EXPECT_FALSE(Shows("NetWaitingPopup(Clone)") &&
               SceneObject::FindInScene("NetWaitingPopup(Clone)")->activeSelf());
}

// A screen's handler that throws ends its operation there: neither the failure nor a second answer follows.
TEST_P(SocialDocuments, AnAnswerWhoseHandlerThrowsIsTheOnlyOne) {
  const Player ann = Become("ann's phone");
  Become("bob's phone");
  LogWatch::AllowError("Social document completion failed");
  LogWatch::AllowError("A friend-action document does not read");
  // Takes any arguments, so one helper fits all three callbacks. The word is noted before the
  // throw, so a second answer would show up as an extra entry.
  const auto throwing = [this](std::string what) {
    return [this, what](auto&&...) {
      heard.push_back(what);
      throw std::runtime_error("the screen went away");
    };
  };
  Auth().FindUserBySnsId(ann.code, {this, throwing("found")},
                         {this, [this](const std::string&) { heard.push_back("not found"); }});
  Auth().GetFollowerList({this, throwing("listed")}, Hear("not listed"));
  // With the compact document already read, a failed plain read is still an answer.
  const FieldTexts compact;
  Auth().GetFriendActionData(ann.uid, &compact, {this, throwing("actions")}, Hear("no actions"));
  Wait(1);
  // The three requests are under way together, so the order of their answers is left open.
  EXPECT_THAT(heard, UnorderedElementsAre("found", "listed", "actions"));
}

TEST_P(SocialDocuments, CompactActionsNeedTheCompactDocumentRead) {
  const Player ann = Become("ann's phone");
  const Player bob = Become("bob's phone");
  const AuthenticationManager::OnFriendAction sent{this, [this](const auto&) { heard.push_back("sent"); }};
  const AuthenticationManager::OnFriendAction lost{this, [this](const auto&) { heard.push_back("lost"); }};
  // The third argument chooses the document: true stores in "friendActionOpt", while false, as in
  // the tests above, stores in "friendAction".
  Auth().AddFriendAction(ann.uid, FriendActionType::Visit, true, "", "2026-12-29", "", "", sent, lost);
  Wait(1);
  Fail([](const backend::Request& request) { return Reads(request, "friendActionOpt"); });
  Auth().AddFriendAction(ann.uid, FriendActionType::CatMeal, true, "", "2026-12-29", "", "", sent, lost);
  Wait(1);
  Backend::SetMishaps(nullptr);
  EXPECT_THAT(heard, ElementsAre("sent", "lost"));
  const Json entry = Operate(Operation::GetDocument, {"friendActionOpt", ann.uid})["fields"][bob.code];
  ASSERT_TRUE(entry.isString());
  // The closing bracket matters: the list holds the visit alone, so the meal whose read failed has
  // left no trace.
  EXPECT_THAT(entry.AsString(), HasSubstr(R"("fa":["v"])"));
}

// A clearing whose answer a stop cut off is run again from the note of what was read. Bob's heart for the
// same cat on the same day, sent again after the first run had taken it out, reads just as the one that was
// read: under the first run's name it stays for the next fetch.
TEST_P(SocialDocuments, AClearingRunAgainLeavesWhatWasSentAgainSince) {
  const Player ann = Become("ann's phone");
  const Player bob = Become("bob's phone");
  // Sends as whoever is signed in, so it has to be called while the game runs as Bob.
  const auto heart = [&] {
    Auth().AddFriendAction(ann.uid, FriendActionType::GiveHeartToIslandCat, true, "", "2026-12-29", "mimi",
                           "", {}, {});
    Wait(1);
  };
  const auto entry = [&] {
    return Operate(Operation::GetDocument, {"friendActionOpt", ann.uid})["fields"][bob.code];
  };
  heart();
  Become("ann's phone");
  FieldTexts read;
  Auth().GetFriendActionDataUnified(
      true, ann.uid, {this, [&](const FieldTexts*, const FieldTexts* compact) { read = *compact; }}, {});
  Wait(1);
  ASSERT_EQ(read.size(), 1u);
  // The id names the run. A repeated id means the same clearing is resumed, and a new id means a
  // new one.
  const auto clear = [&](const std::string& id) {
    Auth().ClearReadFriendActions(true, read, Hear("cleared"), Hear("kept"), id);
    Wait(1);
  };
  clear("ann's first fetch");
  EXPECT_TRUE(entry().isNull());

  Become("bob's phone");
  heart();
  Become("ann's phone");
  // The new heart is stored as exactly the same text as the old one, so content alone cannot tell
  // them apart; only the id can.
  ASSERT_EQ(entry().AsString(), read.begin()->second);
  // Run again under the old id, it still answers "cleared" but leaves the new heart alone. With
  // the next id, the same note does take it out.
  clear("ann's first fetch");
  EXPECT_EQ(entry().AsString(), read.begin()->second);
  clear("ann's next fetch");
  EXPECT_TRUE(entry().isNull());
  EXPECT_THAT(heard, ElementsAre("cleared", "cleared", "cleared"));
}

TEST_P(SocialDocuments, BoardsListOtherPlayers) {
  const Player ann = Become("ann's phone");
  // Ann puts herself on both boards during her own run. The entries have to outlast it, since Bob
  // reads them after a restart.
  Auth().UpdateRecommandFriend(true);
  Wait(1);
  Auth().StartTravelCat(ann.uid, ann.code);
  Wait(1);
  Become("bob's phone");
  std::vector<FriendInfo> recommended;
  Auth().GetRecommandFriend(1, {this, [&](const std::vector<FriendInfo>* found) { recommended = *found; }},
                            {});
  std::vector<RecommandTravelCat> travelling;
  Auth().GetTravelCat({this, [&](const std::vector<RecommandTravelCat>* found) { travelling = *found; }}, {});
  Wait(1);
  // The size is checked first with an assertion that ends the test, so the index below never
  // reaches into an empty list.
  ASSERT_EQ(recommended.size(), 1u);
  EXPECT_EQ(recommended[0].snsId, ann.code);
  ASSERT_EQ(travelling.size(), 1u);
  EXPECT_EQ(travelling[0].uid, ann.uid);
}

TEST_P(SocialDocuments, BlocksReportsAndCatDiaries) {
  const Player ann = Become("ann's phone");
  const Player bob = Become("bob's phone");
  // Unblocking needs no block list to exist.
  Auth().RemoveBannedUser(ann.uid, Hear("unblocked"));
  Wait(1);
  Auth().AddBanUser({ann.uid, ann.code, "Ann", true, 0}, Hear("blocked"), Hear("not blocked"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("unblocked", "blocked"));
  // Unblocking everybody empties this device's list too, even where the backend's holds nobody.
  Operate(Operation::DeleteDocument, {"ban", bob.uid});
  // With the backend's list deleted, the device's list is filled by hand, so the two disagree. A
  // call that stopped at the missing document would leave Ann's uid here.
  PlayData::MyData().BannedUsers() = {ann.uid};
  Auth().RemoveAllBannedUser();
  Wait(1);
  EXPECT_THAT(PlayData::MyData().BannedUsers(), testing::IsEmpty());
  // Blocks Ann once more, because the check from her side below expects to find Bob's block.
  Auth().AddBanUser({ann.uid, ann.code, "Ann", true, 0}, {}, {});
  Wait(1);

  heard.clear();
  Become("ann's phone");
  bool blocked = false;
  Auth().CheckBanUser(bob.uid, {this, [&](bool answer) { blocked = answer; }});
  // The same report twice: the first answer is true, "filed", and the second false, "filed
  // before". A repeat is an ordinary answer, not a failure.
  for (int round = 0; round < 2; ++round) {
    Auth().AddReportUser(bob.uid, {ann.uid, ann.code, "Ann", 0},
                         {this, [this](bool filed) { heard.push_back(filed ? "filed" : "filed before"); }},
                         Hear("failed"));
    Wait(1);
  }
  EXPECT_TRUE(blocked);

  std::map<std::string, ChatHistory> diary;
  diary["mimi"] = {638700000000000001, {{bob.uid, bob.code, "Bob", "purr"}}};
  Auth().UpdateChatHistory(diary, Hear("written"), Hear("not written"));
  Wait(1);
  // Carries the number of the stored batch but another player and another text. A matching number
  // alone must not remove anything, so Bob's "purr" is still there at the end.
  Auth().RemoveChatHistory(ann.uid, "mimi", {ann.uid, ann.code, "Ann", "not there", 638700000000000001},
                           Hear("removed"), Hear("no such line"));
  Wait(1);
  EXPECT_THAT(heard, ElementsAre("filed", "filed before", "written", "no such line"));

  // A report that does not parse is not counted, and the others still are.
  LogWatch::AllowError("A report does not parse");
  // Sits beside Ann's report in Bob's document, so checkedUid below must hold her uid alone.
  Operate(Operation::MergeDocument, {"report", bob.uid}, {{"fields", Json::Members{{"junk", "{"}}}});
  // GetReportUserInfo takes no uid and answers for the signed-in player, so Bob has to be the one
  // asking.
  Become("bob's phone");
  const ReportCheckInfo* status = nullptr;
  ReportCheckInfo seen;
  Auth().GetReportUserInfo(
      {this, [&](const ReportCheckInfo* info) { status = info ? (seen = *info, &seen) : nullptr; }}, {});
  std::vector<ChatHistory> batches;
  Auth().GetChatHistory(ann.uid, "mimi", 0, 10,
                        {this, [&](const std::vector<ChatHistory>& found, int64_t) { batches = found; }}, {});
  Wait(1);
  ASSERT_TRUE(status);
  EXPECT_THAT(seen.checkedUid, ElementsAre(ann.uid));
  // One report from one player does not block Bob.
  EXPECT_FALSE(seen.isBlocked);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].chatHistoryList.at(0).chat, "purr");
}

// Each test runs once per value, and the value becomes the end of its name. The constructor
// compares against "Server" literally, so a respelled value would quietly test the embedded
// backend twice.
INSTANTIATE_TEST_SUITE_P(Backends, SocialDocuments, testing::Values("Embedded", "Server"),
                         [](const auto& backend) { return backend.param; });

}  // namespace
}  // namespace pt
