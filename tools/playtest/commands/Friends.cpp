// What friends do through the shared documents, from the device that is playing: a friend code and a profile,
// finding a player by code, following, hearts and chat lines in either form of friend action, the cats'
// diaries, a travelling cat and the messages left with it, blocks and reports, and the boards of recommended
// friends and travelling cats. Each command makes the game's own request and waits for its answer; the
// players are named in the script, and each name stands for the uid and friend code that its device got.

#include <fmt/format.h>

#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendAction.h"
#include "foundation/save/FriendActionOptimized.h"
#include "foundation/save/FriendInfo.h"
#include "foundation/save/SaveData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Record.h"
#include "platform/services/Documents.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"
#include "playtest/Reply.h"
#include "social/SocialRecords.h"
#include "social/friend_actions/FriendActionStatic.h"

namespace pt {
namespace {

constexpr float AnswerSeconds = Reply::AnswerSeconds;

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

// Asks again until `holds` is true, as a screen that is opened again would: a write without a callback has
// then arrived.
void AwaitTrue(Playtest& playtest, const std::string& what, const std::function<bool(Playtest&)>& holds) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (holds(playtest)) return;
    playtest.Wait(1);
  }
  throw std::runtime_error(what);
}

// The player who owns a friend code, as the search field of the friend list finds them.
Player FindByCode(Playtest& playtest, const std::string& typed) {
  Player found{"", AuthenticationManager::MakeSnsID(typed), ""};
  Reply answer;
  std::string missing;
  Auth().FindUserBySnsId(found.code,
                         {&answer,
                          [&](const std::string& uid, const std::map<std::string, std::string>& profile) {
                            found.uid = uid;
                            if (const auto name = profile.find("nickname"); name != profile.end())
                              found.nickname = name->second;
                            answer.answered = answer.ok = true;
                          }},
                         {&answer, [&](const std::string& key) { missing = key, answer.answered = true; }});
  if (!playtest.WaitUntil(AnswerSeconds, [&answer] { return answer.answered; }))
    throw std::runtime_error("finding " + found.code + ": no answer came");
  if (!answer.ok) throw std::runtime_error("finding " + found.code + ": " + missing);
  return found;
}

// Names the player of this device, or, given a friend code as another player would type it, the player who
// owns that code, as on a device of its own.
void LearnCode(Playtest& playtest, const ScriptLine& line) {
  AuthenticationManager& auth = Auth();
  if (!playtest.WaitUntil(AnswerSeconds, [&auth] { return auth.HaveUserId(); }))
    throw std::runtime_error("the device has not signed in");
  if (!auth.HaveSNSId()) auth.GetMySNSId({});
  if (!playtest.WaitUntil(AnswerSeconds, [&auth] { return auth.HaveSNSId(); }))
    throw std::runtime_error("the device got no friend code");
  if (line.arguments.size() > 1) {
    players[line.arguments[0]] = FindByCode(playtest, line.arguments[1]);
    return;
  }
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
  const Player found = FindByCode(playtest, wanted.code);
  if (found.uid != wanted.uid) throw std::runtime_error("the code " + wanted.code + " found " + found.uid);
  if (line.arguments.size() > 1 && found.nickname != line.arguments[1])
    throw std::runtime_error("the profile says " + found.nickname);
  fmt::print("found\t{}\t{}\n", wanted.code, found.nickname);
}

void Follow(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  Auth().AddFollow(InfoOf(Named(line.arguments[0])), answer.Succeed(), answer.Fail());
  answer.Await(playtest, "following " + line.arguments[0]);
}

std::shared_ptr<FriendActionStatic> TravellerOf(Playtest& playtest, const Player& owner);

// "follows" or "followers" of a player, as a friend's profile counts them, or the "messages" that that
// player's travelling cat has been given.
void ExpectCount(Playtest& playtest, const ScriptLine& line) {
  const Player& whose = Named(line.arguments[1]);
  const int wanted = static_cast<int>(line.Number(2));
  if (line.arguments[0] == "messages") {
    const auto record = TravellerOf(playtest, whose);
    const size_t count = record->catData->messengerCatData.chatList.size();
    if (count != static_cast<size_t>(wanted))
      throw std::runtime_error(
          fmt::format("{}'s travelling cat holds {} messages", line.arguments[1], count));
    return;
  }
  const bool followers = line.arguments[0] == "followers";
  if (!followers && line.arguments[0] != "follows")
    throw std::invalid_argument("follows, followers or messages");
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

// Which of the two forms of friend action a command writes: the plain one unless it ends in "compact", as an
// island whose owner's save says so would ask.
bool Compact(const ScriptLine& line, size_t index) {
  if (line.arguments.size() <= index) return false;
  if (line.arguments[index] != "compact" && line.arguments[index] != "plain")
    throw std::invalid_argument("the form is compact or plain, not " + line.arguments[index]);
  return line.arguments[index] == "compact";
}

// A heart for a cat of that player's island, or a line for one.
void Send(Playtest& playtest, const ScriptLine& line) {
  const Player& to = Named(line.arguments[0]);
  const bool chat = line.command == "friend chat";
  if (chat && line.arguments.size() < 3) throw std::invalid_argument("friend chat NAME CAT TEXT");
  const bool compact = Compact(line, chat ? 3 : 2);
  Reply answer;
  const AuthenticationManager::OnFriendAction sent{&answer,
                                                   [&](const auto&) { answer.answered = answer.ok = true; }};
  const AuthenticationManager::OnFriendAction lost{&answer, [&](const auto&) { answer.answered = true; }};
  if (chat)
    Auth().AddFriendAction(to.uid, FriendActionType::ChatOnIslandCat, compact, line.arguments[2], "",
                           line.arguments[1], "", sent, lost);
  else
    Auth().AddFriendAction(to.uid, FriendActionType::GiveHeartToIslandCat, compact, "1", "",
                           line.arguments[1], "", sent, lost);
  answer.Await(playtest, "sending to " + line.arguments[0]);
}

// Everything left on this device's island, in both forms, as the island's owner receives it.
// What waits in this island's documents, and with `taken`, what the game has already taken from them into
// the save.
FriendActions ReceivedActions(Playtest& playtest, bool taken = false) {
  Reply answer;
  FriendActions actions;
  if (taken)
    for (const auto& action : PlayData::MyData().GetFriendActions())
      if (action) actions.push_back(action);
  Auth().GetFriendActionDataUnified(true, Auth().UserId(),
                                    {&answer,
                                     [&](const FieldTexts* plain, const FieldTexts* compact) {
                                       answer.answered = answer.ok = true;
                                       for (const auto& [code, text] : plain ? *plain : FieldTexts{})
                                         if (const auto list = FromJsonText<FriendActionList>(text))
                                           for (const auto& action : list->actions)
                                             if (action) actions.push_back(action);
                                       for (const auto& [code, text] : compact ? *compact : FieldTexts{})
                                         if (const auto list = FromJsonText<FriendActionListOptimized>(text))
                                           list->ToFriendActions(actions);
                                     }},
                                    answer.Fail());
  answer.Await(playtest, "reading the friend actions");
  return actions;
}

// What a player has left on this device's island: an action of that kind, with that first value if one is
// given, in either form.
void ExpectReceived(Playtest& playtest, const ScriptLine& line) {
  const Player& from = Named(line.arguments[0]);
  const std::string type = line.arguments[1];
  const std::string value = line.arguments.size() > 2 ? line.arguments[2] : "";
  std::vector<std::string> seen;
  for (const auto& action : ReceivedActions(playtest, true))
    if (action->uid == from.uid) seen.push_back(EnumName(action->actionType) + " " + action->value1);
  for (const std::string& action : seen)
    if (action.starts_with(type + " ") && (value.empty() || action == type + " " + value)) return;
  throw std::runtime_error(
      fmt::format("{} left no {} {}: {}", line.arguments[0], type, value, fmt::join(seen, ", ")));
}

// A sender's entry so long that the island's own document of that form reaches its cap, as months of
// unread actions would make it. The next sender's write then replaces the whole document.
constexpr char PaddingCode[] = "0000-0000-0000-0000";

const char* FormCollection(const std::string& form) {
  if (form == "compact") return "friendActionOpt";
  if (form == "plain") return "friendAction";
  throw std::invalid_argument("the form is compact or plain, not " + form);
}

void Pad(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  Documents::Merge(
      {FormCollection(line.arguments[0]), Auth().UserId()},
      {{PaddingCode, std::string(static_cast<size_t>(line.Number(1)), 'x')}},
      {&answer, [&](const Outcome& outcome) { answer.answered = true, answer.ok = outcome.ok(); }});
  answer.Await(playtest, "padding the friend actions");
}

void ExpectPadded(Playtest& playtest, const ScriptLine& line) {
  Reply answer;
  bool padded = false;
  Documents::Get({FormCollection(line.arguments[0]), Auth().UserId()},
                 {&answer, [&](const Answer<Document>& read) {
                    answer.answered = true, answer.ok = read.ok();
                    padded = read.ok() && read.value.FindText(PaddingCode);
                  }});
  answer.Await(playtest, "reading the friend actions");
  if (padded != (line.arguments[1] == "yes"))
    throw std::runtime_error(padded ? "the long entry is still there" : "the long entry is gone");
}

// This island's owner puts the lines that still wait in the documents into the diaries of the cats they
// were for, one new batch a cat, as receiving the friend actions does; those the game has taken are there.
void KeepDiaries(Playtest& playtest, const ScriptLine&) {
  std::map<std::string, ChatHistory> batches;
  const int64_t now = NetworkManager::GetCurrentTime().Ticks();
  for (const auto& action : ReceivedActions(playtest)) {
    if (action->actionType != FriendActionType::ChatOnIslandCat) continue;
    ChatHistory& batch = batches[action->value3];
    batch.chatTime = now;
    batch.chatHistoryList.push_back({action->uid, action->snsId, action->nickname, action->value1, now});
  }
  if (batches.empty()) {
    const auto taken = ReceivedActions(playtest, true);
    if (std::ranges::any_of(taken, [](const auto& action) {
          return action->actionType == FriendActionType::ChatOnIslandCat;
        }))
      return;
    throw std::runtime_error("nobody has left a line for a cat here");
  }
  // One answer a cat.
  size_t written = 0, lost = 0;
  Object listener;
  Auth().UpdateChatHistory(batches, {&listener, [&] { ++written; }}, {&listener, [&] { ++lost; }});
  if (!playtest.WaitUntil(AnswerSeconds, [&] { return written + lost == batches.size(); }))
    throw std::runtime_error("keeping the diaries: no answer came");
  if (lost) throw std::runtime_error("a diary was not kept");
}

// The newest page of that cat's diary on that player's island, as its screen asks for it.
std::vector<ChatHistoryData> DiaryOf(Playtest& playtest, const Player& owner, const std::string& cat) {
  Reply answer;
  std::vector<ChatHistoryData> lines;
  Auth().GetChatHistory(owner.uid, cat, 0, 10,
                        {&answer,
                         [&](const std::vector<ChatHistory>& batches, int64_t) {
                           for (const ChatHistory& batch : batches)
                             lines.insert(lines.end(), batch.chatHistoryList.begin(),
                                          batch.chatHistoryList.end());
                           answer.answered = answer.ok = true;
                         }},
                        answer.Fail());
  answer.Await(playtest, "reading the diary of " + cat);
  return lines;
}

void ExpectDiary(Playtest& playtest, const ScriptLine& line) {
  const std::vector<ChatHistoryData> lines = DiaryOf(playtest, Named(line.arguments[0]), line.arguments[1]);
  const bool there =
      std::ranges::any_of(lines, [&](const auto& stored) { return stored.chat == line.arguments[2]; });
  if (there != (line.arguments[3] == "yes"))
    throw std::runtime_error(fmt::format("the diary of {} {} \"{}\"", line.arguments[1],
                                         there ? "still holds" : "lacks", line.arguments[2]));
}

// The island's owner takes a line out of a cat's diary.
void EraseDiaryLine(Playtest& playtest, const ScriptLine& line) {
  const Player& me = Named(line.arguments[0]);
  if (me.uid != Auth().UserId()) throw std::invalid_argument("only the island's owner erases its diaries");
  const std::vector<ChatHistoryData> lines = DiaryOf(playtest, me, line.arguments[1]);
  const auto found =
      std::ranges::find_if(lines, [&](const auto& stored) { return stored.chat == line.arguments[2]; });
  if (found == lines.end()) throw std::runtime_error("the diary has no such line");
  Reply answer;
  Auth().RemoveChatHistory(me.uid, line.arguments[1], *found, answer.Succeed(), answer.Fail());
  answer.Await(playtest, "erasing the line");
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
  Auth().UpdateRecommandFriend(true);
  playtest.Wait(1);
}

// Sends one of the island's cats travelling: its record, with a travel begun now, goes into the player's
// travel-cat document, and then the player onto the board of travelling cats.
void Travel(Playtest& playtest, const ScriptLine& line) {
  AuthenticationManager& auth = Auth();
  std::shared_ptr<CatData> cat;
  for (const auto& resident : PlayData::MyData().ResidentCatDatas())
    if (resident && resident->key == line.arguments[0]) cat = FromJsonText<CatData>(ToJsonText(*resident));
  if (!cat) throw std::invalid_argument("no " + line.arguments[0] + " lives on this island");
  cat->messengerCatData = {true,
                           NetworkManager::GetCurrentTime().Ticks(),
                           FriendMessage{auth.snsId, auth.UserId(), auth.snsNickname, "", false},
                           {}};
  Reply answer;
  if (!auth.WriteSNSFriendActionStatic(auth.UserId(), FriendActionType::CatData, *cat, 0, answer.Succeed(),
                                       answer.Fail()))
    throw std::runtime_error("the travelling cat is refused");
  answer.Await(playtest, "sending " + line.arguments[0] + " travelling");
  auth.StartTravelCat(auth.UserId(), auth.snsId);
  playtest.Wait(1);
}

std::shared_ptr<FriendActionStatic> TravellerOf(Playtest& playtest, const Player& owner) {
  Reply answer;
  std::shared_ptr<FriendActionStatic> record;
  Auth().GetFriendActionDataStatic(owner.uid,
                                   {&answer,
                                    [&](const std::shared_ptr<FriendActionStatic>& read) {
                                      record = read, answer.answered = answer.ok = true;
                                    }},
                                   answer.Fail());
  answer.Await(playtest, "reading the travelling cat");
  if (!record || !record->catData) throw std::runtime_error("no cat of that player travels");
  return record;
}

// A message for another player's travelling cat, or one taken back: its owner's record is read, changed and
// written back whole, as the cat's screen does.
void Message(Playtest& playtest, const ScriptLine& line) {
  AuthenticationManager& auth = Auth();
  const Player& owner = Named(line.arguments[0]);
  const std::shared_ptr<FriendActionStatic> record = TravellerOf(playtest, owner);
  auto& messages = record->catData->messengerCatData.chatList;
  if (line.command == "friend message") {
    messages.push_back(std::make_shared<FriendMessage>(
        FriendMessage{auth.snsId, auth.UserId(), auth.snsNickname, line.arguments[1], false}));
  } else {
    const auto mine = std::ranges::find_if(messages, [&](const auto& message) {
      return message && message->uid == auth.UserId() && message->message == line.arguments[1];
    });
    if (mine == messages.end()) throw std::runtime_error("no such message of this player's");
    messages.erase(mine);
  }
  Reply answer;
  if (!auth.WriteSNSFriendActionStatic(owner.uid, FriendActionType::CatData, *record->catData, 0,
                                       answer.Succeed(), answer.Fail()))
    throw std::runtime_error("the message is refused");
  answer.Await(playtest, "writing to the travelling cat");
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

const Command code("friend code", "NAME [CODE]",
                   "waits for the device's friend code, prints it, and names the player for later commands; "
                   "with a CODE, names the player who owns that code",
                   LearnCode);
const Command rename("friend nickname", "NICKNAME", "changes the player's nickname", Rename);
const Command find("friend find", "NAME [NICKNAME]", "finds that player by friend code, with that nickname",
                   Find);
const Command follow("friend follow", "NAME", "follows that player", Follow);
const Command count("friend expect", "follows|followers|messages NAME COUNT",
                    "that player's follows, followers or travelling cat's messages number that many",
                    ExpectCount);
const Command heart("friend heart", "NAME CAT [compact|plain]",
                    "gives a heart to that cat on that player's island, in that form", Send);
const Command chat("friend chat", "NAME CAT TEXT [compact|plain]",
                   "leaves a line for that cat on that player's island, in that form", Send);
const Command received("friend received", "NAME TYPE [VALUE]",
                       "that player has left an action of that type on this island, in either form",
                       ExpectReceived);
const Command pad("friend pad", "compact|plain CHARACTERS",
                  "makes this island's friend actions of that form that long with an old sender's entry",
                  Pad);
const Command padded("friend padded", "compact|plain yes|no",
                     "whether that old sender's entry is still among this island's friend actions",
                     ExpectPadded);
const Command diaries("friend diaries", "",
                      "puts the lines that visitors left for this island's cats into the cats' diaries",
                      KeepDiaries);
const Command diary("friend diary", "NAME CAT TEXT yes|no",
                    "whether the newest page of that cat's diary on that player's island holds that line",
                    ExpectDiary);
const Command erase("friend erase", "NAME CAT TEXT",
                    "the island's owner, so named, takes that line out of that cat's diary", EraseDiaryLine);
const Command travel("friend travel", "CAT",
                     "sends that cat travelling and puts the player on the board of travelling cats", Travel);
const Command message("friend message", "NAME TEXT", "leaves a message with that player's travelling cat",
                      Message);
const Command unmessage("friend unmessage", "NAME TEXT",
                        "takes back a message left with that player's travelling cat", Message);
const Command block("friend block", "NAME", "blocks that player", Block);
const Command blockedBy("friend blocked-by", "NAME yes|no", "whether that player has blocked this one",
                        ExpectBlockedBy);
const Command report("friend report", "NAME", "reports that player", Report);
const Command reportedBy("friend reported-by", "NAME",
                         "the game counts that player's report against this one", ExpectReportedBy);
const Command boards("friend boards", "", "puts the player on the board of recommended friends", Boards);
const Command onBoards("friend on-boards", "NAME",
                       "that player is among the recommended friends and the travelling cats",
                       ExpectOnBoards);

}  // namespace
}  // namespace pt
