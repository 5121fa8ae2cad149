// What friends do through the shared documents, from the device that is playing: a friend code and a profile,
// finding a player by code, following, hearts and chat lines, blocks and reports, and the boards of
// recommended friends and travelling cats. Each command makes the game's own request and waits for its
// answer; the players are named in the script, and each name stands for the uid and friend code that its
// device got.

#include <fmt/format.h>

#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "social/FriendInfo.h"
#include "social/SocialRecords.h"
#include "social/friend_actions/FriendAction.h"

namespace pt {
namespace {

constexpr float AnswerSeconds = 15;

struct Player {
  std::string uid;
  std::string code;
  std::string nickname;
};

std::map<std::string, Player> players;

AuthenticationManager& Auth() {
  const auto auth = AuthenticationManager::Instance();
  if (!auth) throw std::runtime_error("the game has no account manager");
  return *auth;
}

const Player& Named(const std::string& name) {
  const auto found = players.find(name);
  if (found == players.end())
    throw std::invalid_argument("nobody is called " + name + ": say friend code first");
  return found->second;
}

FriendInfo InfoOf(const Player& player) {
  FriendInfo info;
  info.uid = player.uid;
  info.snsId = player.code;
  info.nickname = player.nickname;
  return info;
}

// One request's answer, heard by the callbacks that the game runs in a later frame.
struct Reply : Object {
  bool answered = false;
  bool ok = false;

  Action<> Succeed() {
    return {this, [this] { answered = true, ok = true; }};
  }
  Action<> Fail() {
    return {this, [this] { answered = true, ok = false; }};
  }
  // Throws unless the request succeeded in time.
  void Await(Playtest& playtest, const std::string& what) {
    if (!playtest.WaitUntil(AnswerSeconds, [this] { return answered; }))
      throw std::runtime_error(what + ": no answer came");
    if (!ok) throw std::runtime_error(what + ": it failed");
  }
};

// Asks again until `holds` is true, as a screen that is opened again would: a write without a callback has
// then arrived.
void AwaitTrue(Playtest& playtest, const std::string& what, const std::function<bool(Playtest&)>& holds) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (holds(playtest)) return;
    playtest.Wait(1);
  }
  throw std::runtime_error(what);
}

void LearnCode(Playtest& playtest, const ScriptLine& line) {
  AuthenticationManager& auth = Auth();
  if (!playtest.WaitUntil(AnswerSeconds, [&auth] { return auth.HaveUserId(); }))
    throw std::runtime_error("the device has not signed in");
  if (!auth.HaveSNSId()) auth.GetMySNSId({});
  if (!playtest.WaitUntil(AnswerSeconds, [&auth] { return auth.HaveSNSId(); }))
    throw std::runtime_error("the device got no friend code");
  players[line.arguments[0]] = {auth.UserId(), auth.snsId, auth.snsNickname};
  fmt::print("{}\t{}\t{}\n", line.arguments[0], auth.snsId, auth.UserId());
}

void Rename(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  if (!Auth().ChangeNickname(line.arguments[0], false, answer.Succeed(), answer.Fail()))
    throw std::runtime_error("that nickname is refused");
  answer.Await(playtest, "renaming");
  for (auto& [name, player] : players)
    if (player.uid == Auth().UserId()) player.nickname = line.arguments[0];
}

void Find(Playtest& playtest, const ScriptLine& line) {
  const Player& wanted = Named(line.arguments[0]);
  Reply answer;
  std::string uid, nickname, missing;
  Auth().FindUserBySnsId(AuthenticationManager::MakeSnsID(wanted.code),
                         {&answer,
                          [&](const std::string& found, const std::map<std::string, std::string>& profile) {
                            uid = found;
                            if (const auto name = profile.find("nickname"); name != profile.end())
                              nickname = name->second;
                            answer.answered = answer.ok = true;
                          }},
                         {&answer, [&](const std::string& key) { missing = key, answer.answered = true; }});
  answer.Await(playtest, "finding " + wanted.code + " (" + missing + ")");
  if (uid != wanted.uid) throw std::runtime_error("the code " + wanted.code + " found " + uid);
  if (line.arguments.size() > 1 && nickname != line.arguments[1])
    throw std::runtime_error("the profile says " + nickname);
  fmt::print("found\t{}\t{}\n", wanted.code, nickname);
}

void Follow(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  Auth().AddFollow(InfoOf(Named(line.arguments[0])), answer.Succeed(), answer.Fail());
  answer.Await(playtest, "following " + line.arguments[0]);
}

// "follows" or "followers" of a player, as a friend's profile counts them.
void ExpectCount(Playtest& playtest, const ScriptLine& line) {
  const Player& whose = Named(line.arguments[1]);
  const int wanted = static_cast<int>(line.Number(2));
  const bool followers = line.arguments[0] == "followers";
  if (!followers && line.arguments[0] != "follows") throw std::invalid_argument("follows or followers");
  AwaitTrue(
      playtest, fmt::format("{} has not {} {}", whose.uid, wanted, line.arguments[0]),
      [&](Playtest& playtest) {
        Reply answer;
        int count = -1;
        const Action<int> onCount{&answer, [&](int counted) { count = counted, answer.answered = true; }};
        followers ? Auth().GetFollowerCount(whose.uid, onCount) : Auth().GetFollowCount(whose.uid, onCount);
        answer.ok = true;
        answer.Await(playtest, "counting");
        return count == wanted;
      });
}

// A heart for a cat of that player's island, or a line for one.
void Send(Playtest& playtest, const ScriptLine& line) {
  const Player& to = Named(line.arguments[0]);
  const bool chat = line.command == "friend chat";
  if (chat && line.arguments.size() < 3) throw std::invalid_argument("friend chat NAME CAT TEXT");
  Reply answer;
  const AuthenticationManager::OnFriendAction sent{&answer,
                                                   [&](const auto&) { answer.answered = answer.ok = true; }};
  const AuthenticationManager::OnFriendAction lost{&answer, [&](const auto&) { answer.answered = true; }};
  if (chat)
    Auth().AddFriendAction(to.uid, FriendActionType::ChatOnIslandCat, false, line.arguments[2], "",
                           line.arguments[1], "", sent, lost);
  else
    Auth().AddFriendAction(to.uid, FriendActionType::GiveHeartToIslandCat, false, "1", "", line.arguments[1],
                           "", sent, lost);
  answer.Await(playtest, "sending to " + line.arguments[0]);
}

// What a player has left on this device's island: an action of that kind, with that first value if one is
// given.
void ExpectReceived(Playtest& playtest, const ScriptLine& line) {
  const Player& from = Named(line.arguments[0]);
  const std::string type = line.arguments[1];
  const std::string value = line.arguments.size() > 2 ? line.arguments[2] : "";
  Reply answer;
  std::vector<std::string> seen;
  Auth().GetFriendActionDataUnified(
      false, Auth().UserId(),
      {&answer,
       [&](const FieldTexts* plain, const FieldTexts*) {
         answer.answered = answer.ok = true;
         if (!plain) return;
         for (const auto& [code, text] : *plain) {
           if (code != from.code) continue;
           const auto list = FromJsonText<FriendActionList>(text);
           for (const auto& action : list ? list->actions : FriendActions{})
             if (action) seen.push_back(EnumName(action->actionType) + " " + action->value1);
         }
       }},
      answer.Fail());
  answer.Await(playtest, "reading the friend actions");
  for (const std::string& action : seen)
    if (action.starts_with(type + " ") && (value.empty() || action == type + " " + value)) return;
  throw std::runtime_error(
      fmt::format("{} left no {} {}: {}", line.arguments[0], type, value, fmt::join(seen, ", ")));
}

void Block(Playtest& playtest, const ScriptLine& line) {
  const Player& whom = Named(line.arguments[0]);
  Reply answer;
  Auth().AddBanUser({whom.uid, whom.code, whom.nickname, true, 0}, answer.Succeed(), answer.Fail());
  answer.Await(playtest, "blocking " + line.arguments[0]);
}

// Whether that player has blocked the one playing, as a visit asks before it starts.
void ExpectBlockedBy(Playtest& playtest, const ScriptLine& line) {
  const Player& by = Named(line.arguments[0]);
  Reply answer;
  bool blocked = false;
  Auth().CheckBanUser(
      by.uid, {&answer, [&](bool answered) { blocked = answered, answer.answered = answer.ok = true; }});
  answer.Await(playtest, "asking about a block");
  if (blocked != (line.arguments[1] == "yes"))
    throw std::runtime_error(blocked ? "blocked, where it should not be" : "not blocked");
}

void Report(Playtest& playtest, const ScriptLine& line) {
  const Player& whom = Named(line.arguments[0]);
  AuthenticationManager& auth = Auth();
  Reply answer;
  auth.AddReportUser(whom.uid, {auth.UserId(), auth.snsId, auth.snsNickname, 0},
                     {&answer, [&](bool) { answer.answered = answer.ok = true; }}, answer.Fail());
  answer.Await(playtest, "reporting " + line.arguments[0]);
}

// The players whose reports against the one playing its game has counted.
void ExpectReportedBy(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  std::vector<std::string> reporters;
  Auth().GetReportUserInfo({&answer,
                            [&](const ReportCheckInfo* info) {
                              if (info) reporters = info->checkedUid;
                              answer.answered = answer.ok = true;
                            }},
                           answer.Fail());
  answer.Await(playtest, "counting the reports");
  if (std::ranges::find(reporters, Named(line.arguments[0]).uid) == reporters.end())
    throw std::runtime_error(line.arguments[0] + "'s report is not counted");
}

void Boards(Playtest& playtest, const ScriptLine&) {
  AuthenticationManager& auth = Auth();
  auth.UpdateRecommandFriend(true);
  auth.StartTravelCat(auth.UserId(), auth.snsId);
  playtest.Wait(1);
}

// Hears a board's entries, and whether one of them is that uid's.
template <class Entry>
Action<const std::vector<Entry>*> Board(Reply& reply, bool& listed, const std::string& uid) {
  return {&reply, [&reply, &listed, uid](const std::vector<Entry>* found) {
            for (const Entry& entry : found ? *found : std::vector<Entry>{})
              listed = listed || entry.uid == uid;
            reply.answered = reply.ok = true;
          }};
}

void ExpectOnBoards(Playtest& playtest, const ScriptLine& line) {
  const Player& wanted = Named(line.arguments[0]);
  AwaitTrue(playtest, line.arguments[0] + " is not on both boards", [&](Playtest& playtest) {
    Reply recommended, travelling;
    bool onFriends = false, onCats = false;
    Auth().GetRecommandFriend(1, Board<FriendInfo>(recommended, onFriends, wanted.uid), recommended.Fail());
    Auth().GetTravelCat(Board<RecommandTravelCat>(travelling, onCats, wanted.uid), travelling.Fail());
    recommended.Await(playtest, "reading the recommended friends");
    travelling.Await(playtest, "reading the travelling cats");
    return onFriends && onCats;
  });
}

const Command code("friend code", "NAME",
                   "waits for the device's friend code, prints it, and names the player for later commands",
                   LearnCode);
const Command rename("friend nickname", "NICKNAME", "changes the player's nickname", Rename);
const Command find("friend find", "NAME [NICKNAME]", "finds that player by friend code, with that nickname",
                   Find);
const Command follow("friend follow", "NAME", "follows that player", Follow);
const Command count("friend expect", "follows|followers NAME COUNT",
                    "that player's follows or followers number that many", ExpectCount);
const Command heart("friend heart", "NAME CAT", "gives a heart to that cat on that player's island", Send);
const Command chat("friend chat", "NAME CAT TEXT", "leaves a line for that cat on that player's island",
                   Send);
const Command received("friend received", "NAME TYPE [VALUE]",
                       "that player has left an action of that type on this island", ExpectReceived);
const Command block("friend block", "NAME", "blocks that player", Block);
const Command blockedBy("friend blocked-by", "NAME yes|no", "whether that player has blocked this one",
                        ExpectBlockedBy);
const Command report("friend report", "NAME", "reports that player", Report);
const Command reportedBy("friend reported-by", "NAME",
                         "the game counts that player's report against this one", ExpectReportedBy);
const Command boards("friend boards", "",
                     "puts the player on the board of recommended friends and sends a cat travelling",
                     Boards);
const Command onBoards("friend on-boards", "NAME",
                       "that player is among the recommended friends and the travelling cats",
                       ExpectOnBoards);

}  // namespace
}  // namespace pt
