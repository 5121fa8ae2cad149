// What friends left on the own island: fetched, credited once and cleared from the documents; the ranking of
// those who helped, today's visitors, and the actions shown on a friend's island.
//
// A fetch credits what it read and notes what that was in the same save write; then it takes exactly that out
// of the documents. Until the documents have let go of it, the note stays, and the next fetch first finishes
// the clearing. So a stop at any moment neither loses an action nor pays it twice, and what a sender writes
// after the read stays for the next fetch.

#include <algorithm>
#include <map>
#include <unordered_map>
#include "ui/popups/PopupManager.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/FriendActionNote.h"
#include "foundation/save/FriendActionOptimized.h"
#include "foundation/save/SocialSaveRecords.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/scene/Jobs.h"
#include "platform/storage/Preferences.h"
#include "social/SNGManager.h"

namespace pt {
namespace {

using Type = FriendActionType;

constexpr int MaxInviteRewardCount = 5;
constexpr int MaxInvitedFriendCount = 20;
constexpr int MinContributeRankCap = 100;
constexpr int TrimmedAtOnce = 30;
// Beside the senders' entries, the note of what a fetch read holds the name of its clearing under a key that
// no friend code can be: the backend does a named clearing once, so that running it again after a stop leaves
// what a sender wrote since, even when it reads the same.
constexpr char ClearingName[] = "";

bool IsCatType(Type type) {
  return type == Type::GiveHeartToIslandCat || type == Type::ChatOnIslandCat || type == Type::GiveChuru ||
         type == Type::CatInteraction || type == Type::GiveDecoResource;
}

bool IsKnownCat(const std::string& key) { return GameData::Instance().catKey2ShortKeyDic.Contains(key); }

bool IsKnownFacility(const std::string& key) {
  const auto& rows = GameData::Instance().facilityBaseDatas;
  return std::ranges::any_of(rows, [&](const FacilityBaseData& row) { return row.key == key; });
}

// Another player wrote it: its names and keys are taken only when they can be what the game itself writes.
bool IsAcceptable(const FriendAction& action) {
  if (!AuthenticationManager::IsPathSegment(action.uid)) return false;
  if (Strings::Length(action.nickname) > AuthenticationManager::MaxNickNameLength * 2) return false;
  switch (action.actionType) {
    case Type::GiveHeartToIslandCat:
    case Type::GiveChuru:
    case Type::CatInteraction:
    case Type::GiveDecoResource: return IsKnownCat(action.value3);
    case Type::ChatOnIslandCat:
      return IsKnownCat(action.value3) &&
             Strings::Length(action.value1) <= AuthenticationManager::MaxChatLength;
    case Type::FacilityHelp: return IsKnownFacility(action.value1);
    default: return true;
  }
}

// One entry of a document as its record, or none when it does not read.
template <class Record>
std::shared_ptr<Record> EntryRecord(const std::string& sender, const std::string& text) {
  // No friend code is empty: such an entry is nobody's, and its key names the clearing in the note.
  if (sender.empty()) return nullptr;
  try {
    std::shared_ptr<Record> record;
    if constexpr (std::same_as<Record, FriendActionListOptimized>) {
      record = FriendActionListOptimized::FromText(text);
    } else {
      record = FromJsonText<Record>(text);
    }
    if (!record) throw JsonError("no record");
    return record;
  } catch (const std::exception& error) {
    Log::Info(Format("The friend actions of {0} do not read: {1}", sender, error.what()));
    return nullptr;
  }
}

FriendActions AcceptedActions(const FriendActionList& list) {
  FriendActions actions;
  for (const auto& action : list.actions)
    if (action && IsAcceptable(*action)) actions.push_back(action);
  return actions;
}

// A compact entry whose sender can be what the game writes: its actions are looked at one by one later.
bool IsAcceptableSender(const FriendActionListOptimized& list) {
  return IsAcceptable(FriendAction{FriendActionType::Visit, list.u, list.s, list.n});
}

// The actions of one entry of a document, or none when it does not read.
FriendActions ActionsOfEntry(const std::string& sender, const std::string& text, bool compact) {
  if (!compact) {
    const auto list = EntryRecord<FriendActionList>(sender, text);
    return list ? AcceptedActions(*list) : FriendActions();
  }
  const auto list = EntryRecord<FriendActionListOptimized>(sender, text);
  FriendActions actions;
  if (list) list->ToFriendActions(actions);
  std::erase_if(actions, [](const auto& action) { return !IsAcceptable(*action); });
  return actions;
}

Ref<Cat> FirstResident(const std::string& catKey) {
  const Ref<CatManager> cats = CatManager::Find();
  if (!cats) return nullptr;
  for (const Ref<Cat>& cat : cats->ResidentCats())
    if (cat && cat->data && cat->data->key == catKey) return cat;
  return nullptr;
}

int64_t Ticks() { return NetworkManager::GetCurrentTime().Ticks(); }

}  // namespace

void SNGManager::UpdateFriendAction(float dt) {
  if (cooldownChecker.CheckTime(IntervalUpdateFriendAction, dt)) RefreshFriendAction();
}

void SNGManager::RefreshFriendAction(Action<> onSuccess, bool) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth || !auth->HaveUserId() || !auth->HaveSNSId() || !IsMyData()) return;
  if (onSuccess) afterFetch.Add(onSuccess);
  // One fetch at a time: a second asker hears the end of the one that runs.
  if (std::exchange(isFetchingFriendAction, true)) return;
  FinishClearing({this, [this] {
                    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
                    if (!auth || !IsMyData()) return EndFetch(false);
                    auth->GetFriendActionDocuments(
                        PlayData::MyData().useOptimizedFriendAction, auth->UserId(),
                        {this,
                         [this](FieldTexts* dic, FieldTexts* dicOpt,
                                const AuthenticationManager::FriendActionVersions& versions) {
                           OnFetchedFriendActions(dic ? std::optional(std::move(*dic)) : std::nullopt,
                                                  dicOpt ? std::optional(std::move(*dicOpt)) : std::nullopt,
                                                  versions);
                         }},
                        {this, [this] { EndFetch(false); }});
                  }});
}

// The documents let go of what the last fetch read; only then may they be read again.
void SNGManager::FinishClearing(Action<> then) {
  SaveData& save = PlayData::MyData();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (save.ReadFriendActions().empty() && save.ReadFriendActionsOpt().empty()) return then();
  if (!auth) return EndFetch(false);
  // What was credited, and the note of what was read, are on the disk before the documents let go of it: a
  // stop in between would else lose them both. A save at its cap takes a while to write, which the frames
  // do not wait for.
  Preferences::FlushApart({this, [this, then](bool onDisk) {
                             if (!onDisk) return EndFetch(false);
                             ClearReadDocuments(then);
                           }});
}

void SNGManager::ClearReadDocuments(Action<> then) {
  SaveData& save = PlayData::MyData();
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return EndFetch(false);
  const auto textsOf = [](const StringStringMap& read) {
    FieldTexts texts;
    for (const auto& [sender, text] : read)
      if (sender != ClearingName) texts.emplace_back(sender, text);
    return texts;
  };
  // A note that outlives its clearing, on the disk until the next save write, runs that clearing again after
  // a stop; the backend does a named clearing once, so that leaves what a sender wrote since, even what reads
  // the same as the note, such as the next heart for that cat. A note of an older game has no name: its
  // emptying goes to the disk at the end of the frame in which its document let go.
  const std::string clearingId =
      save.ReadFriendActionsOpt().ValueOr(ClearingName, save.ReadFriendActions().ValueOr(ClearingName, ""));
  const auto keep = [unnamed = clearingId.empty()] {
    if (!unnamed) return;
    PlayData::SetSaveData();
    Preferences::Flush();
  };
  auth->ClearReadFriendActions(true, textsOf(save.ReadFriendActionsOpt()),
                               {this,
                                [this, auth, textsOf, keep, then, clearingId] {
                                  const bool hadCompact = !PlayData::MyData().ReadFriendActionsOpt().empty();
                                  PlayData::MyData().ReadFriendActionsOpt().Clear();
                                  noteVersions.compact = 0;
                                  auth->ClearReadFriendActions(
                                      false, textsOf(PlayData::MyData().ReadFriendActions()),
                                      {this,
                                       [this, keep, then] {
                                         PlayData::MyData().ReadFriendActions().Clear();
                                         noteVersions.plain = 0;
                                         keep();
                                         then();
                                       }},
                                      {this,
                                       [this, keep, hadCompact] {
                                         if (hadCompact) keep();
                                         EndFetch(false);
                                       }},
                                      clearingId, noteVersions.plain);
                                }},
                               {this, [this] { EndFetch(false); }}, clearingId, noteVersions.compact);
}

void SNGManager::EndFetch(bool received) {
  isFetchingFriendAction = false;
  onFriendActionsFetched();
  const Action<> done = std::exchange(afterFetch, {});
  if (!received) return;
  RefreshFacilityIcons();
  done();
}

// One cat's diary lines of a fetch, written out as they come in the form that its diary stores.
struct SNGManager::ChatBatch {
  explicit ChatBatch(int64_t chatTime) : chatTime(chatTime) {}

  // A line's text up to its chat, which is the same for all of one sender's lines: none when the record
  // is written in another form.
  static std::optional<std::string> LineStart(const ChatHistoryData& sender) {
    ChatHistoryData empty = sender;
    empty.chat.clear();
    std::string text = ToJsonText(empty);
    const std::string_view noChat = R"("chat":""})";
    if (!text.ends_with(noChat)) return std::nullopt;
    text.resize(text.size() - 3);
    return text;
  }

  void Add(const ChatHistoryData& line) { AddWritten(ToJsonText(line)); }
  // Another batch's lines, after these.
  void Take(ChatBatch& part) {
    if (part.lines == 0) return;
    if (lines > 0) written += ',';
    written += part.written;
    lines += part.lines;
    part.written.clear();
    part.lines = 0;
  }
  // A line of the sender whose LineStart is `start`.
  void Add(const std::string& start, const std::string& chat) {
    Separate();
    written += start;
    // Text that JSON holds as it is, as nearly every line is, goes as it is; the rest as the writer has it.
    const bool plain = std::ranges::all_of(chat, [](const char letter) {
      return letter >= ' ' && letter < 0x7F && letter != '"' && letter != '\\';
    });
    if (plain) {
      written += '"';
      written += chat;
      written += '"';
    } else {
      JsonWriter quoted;
      quoted.String(chat);
      written += quoted.Take();
    }
    written += '}';
  }

  // The batch's text: as its record with its lines, written once.
  std::string Text() {
    std::string text = ToJsonText(ChatHistory{chatTime, {}});
    const std::string_view noLines = "[]}";
    if (!text.ends_with(noLines)) throw std::logic_error("a diary batch is written in another form");
    text.resize(text.size() - noLines.size() + 1);
    text += written;
    text += "]}";
    return text;
  }

  int64_t chatTime;
  int lines = 0;

 private:
  void AddWritten(const std::string& line) {
    Separate();
    written += line;
  }
  void Separate() {
    if (lines++ > 0) written += ',';
  }

  std::string written;
};

// What one fetch read: each document's entries as they were, and the actions that they hold.
struct SNGManager::ReadFriendActions {
  std::optional<FieldTexts> plain;
  std::optional<FieldTexts> compact;
  AuthenticationManager::FriendActionVersions versions;
  // The plain entries' actions, then the compact entries, which are credited action by action as they are
  // expanded rather than made into actions first.
  FriendActions actions;
  // The plain actions' chat lines, each cat's written on the worker as its diary stores them.
  std::map<std::string, ChatBatch> plainChats;
  std::vector<std::shared_ptr<FriendActionListOptimized>> compactEntries;
  // The accepted chat lines of each compact entry, taken out of it on the worker, so that the game thread
  // only moves them: by day, as the save folds them, and by cat, written as the diaries store them.
  struct Chats {
    struct Day {
      size_t index;  // among the entry's days
      std::string shortKeys, marks;
      std::vector<std::string> texts;
      int points = 0;
    };
    std::vector<Day> days;
    std::map<std::string, ChatBatch> cats;

    // Takes the entry's chat lines out of it, the accepted ones into these.
    void TakeFrom(FriendActionListOptimized& entry, int chatPoints, int questPoints);
  };
  std::vector<Chats> compactChats;
  // Each document's note, entry by entry.
  FieldTexts plainNote, compactNote;
};

void SNGManager::ReadFriendActions::Chats::TakeFrom(FriendActionListOptimized& entry, int chatPoints,
                                                    int questPoints) {
  const auto& shortKeys = GameData::Instance().catKey2ShortKeyDic;
  // The sender's diary lines begin the same.
  const std::optional<std::string> lineStart = ChatBatch::LineStart({entry.u, entry.s, entry.n, ""});
  FriendAction action{Type::GiveHeartToTravelCat, entry.u, entry.s, entry.n};
  // What each cat's lines need, looked up at its first: its short key, none for a cat that the catalogue
  // does not know, and its batch.
  struct Chatted {
    const std::string* shortKey = nullptr;
    ChatBatch* batch = nullptr;
  };
  std::unordered_map<const std::string*, Chatted> chatted;
  size_t index = 0;
  for (auto& [date, day] : entry.f) {
    Day taken{index++};
    day.ForEachAction(
        action, date, [](const FriendAction&) {},
        [&](FriendActionOptimized::ChatLine& said) {
          auto [cat, made] = chatted.try_emplace(&said.catKey);
          if (made) cat->second.shortKey = shortKeys.Find(said.catKey);
          const std::string* shortKey = cat->second.shortKey;
          // A text no longer in bytes than the longest line is no longer in characters either.
          if (!shortKey || (std::ssize(said.text) > AuthenticationManager::MaxChatLength &&
                            Strings::Length(said.text) > AuthenticationManager::MaxChatLength))
            return;
          if (!cat->second.batch) cat->second.batch = &cats.try_emplace(said.catKey, 0).first->second;
          ChatBatch& batch = *cat->second.batch;
          if (lineStart) {
            batch.Add(*lineStart, said.text);
          } else {
            batch.Add({entry.u, entry.s, entry.n, said.text});
          }
          taken.shortKeys += *shortKey;
          taken.marks += said.isQuest ? '1' : '0';
          taken.points += said.isQuest ? questPoints : chatPoints;
          taken.texts.push_back(std::move(said.text));
        });
    day.ck.clear();
    day.cq.clear();
    day.ct.clear();
    if (!taken.texts.empty()) days.push_back(std::move(taken));
  }
}

void SNGManager::OnGetFriendActionData(const FieldTexts* dic, const FieldTexts* dicOpt, bool) {
  OnFetchedFriendActions(dic ? std::optional(*dic) : std::nullopt,
                         dicOpt ? std::optional(*dicOpt) : std::nullopt, {});
}

void SNGManager::OnFetchedFriendActions(std::optional<FieldTexts> dic, std::optional<FieldTexts> dicOpt,
                                        const AuthenticationManager::FriendActionVersions& versions) {
  // Away, the own island's counters do not move: the documents keep it all for the next fetch at home.
  if (!IsMyData()) return EndFetch(false);
  // A document at its cap takes a while to read, which the worker does, so that no frame waits for it.
  auto read = std::make_shared<ReadFriendActions>();
  read->plain = std::move(dic);
  read->compact = std::move(dicOpt);
  read->versions = versions;
  const Action<> onRead{this, [this, read] { ReceiveFriendActions(*read); }};
  FriendAction chat{Type::ChatOnIslandCat};
  const int chatPoints = GetContributionPoint(chat);
  chat.value4 = CatQuestValue;
  const int questPoints = GetContributionPoint(chat);
  Jobs::Run(
      [read, chatPoints, questPoints] {
        if (read->plain) {
          for (const auto& [sender, text] : *read->plain) {
            const auto list = EntryRecord<FriendActionList>(sender, text);
            if (list) std::ranges::move(AcceptedActions(*list), std::back_inserter(read->actions));
            if (!sender.empty()) read->plainNote.emplace_back(sender, FriendActionNote::Of(text, list.get()));
          }
          for (const auto& action : read->actions)
            if (action->actionType == Type::ChatOnIslandCat)
              read->plainChats.try_emplace(action->value3, 0)
                  .first->second.Add({action->uid, action->snsId, action->nickname, action->value1});
        }
        if (read->compact) {
          for (const auto& [sender, text] : *read->compact) {
            auto list = EntryRecord<FriendActionListOptimized>(sender, text);
            if (!sender.empty())
              read->compactNote.emplace_back(sender, FriendActionNote::Of(text, list.get()));
            if (!list || !IsAcceptableSender(*list)) continue;
            read->compactChats.emplace_back().TakeFrom(*list, chatPoints, questPoints);
            read->compactEntries.push_back(std::move(list));
          }
        }
      },
      // Nothing happens when the manager, and with it the fetch, is gone meanwhile.
      [onRead] { onRead(); });
}

void SNGManager::ReceiveFriendActions(ReadFriendActions& read) {
  if (!IsMyData()) return EndFetch(false);
  SaveData& save = PlayData::MyData();
  for (const auto& action : std::exchange(save.FriendActions(), {}))
    if (action) save.FriendActions_Add(*action);
  ClearOldFriendActions();
  const std::string today = NetworkManager::GetLocalShortDateString();

  // Whatever is read is noted, also an entry that does not read, so that the documents let go of it. The
  // clearing's name is new for each read: the backend never gives a version twice.
  const std::string clearingId =
      save.ReadFriendActions().empty() && save.ReadFriendActionsOpt().empty()
          ? Format("{0}.{1}.{2}", read.versions.plain, read.versions.compact, Ticks())
          : "";
  for (const auto& [note, compact] :
       {std::pair{&read.plainNote, false}, std::pair{&read.compactNote, true}}) {
    StringStringMap& noted = compact ? save.ReadFriendActionsOpt() : save.ReadFriendActions();
    // The version says what the document held only while the note is just this read.
    (compact ? noteVersions.compact : noteVersions.plain) =
        noted.empty() ? (compact ? read.versions.compact : read.versions.plain) : 0;
    for (const auto& [sender, text] : *note) noted[sender] = text;
    if (!noted.empty() && !clearingId.empty()) noted[ClearingName] = clearingId;
  }

  const auto batches = std::make_shared<std::map<std::string, ChatBatch>>();
  CreditFriendActions(read, today, *batches);
  ClearOldFriendActions();
  onFriendActionsCredited();
  try {
    TrimContributionRank();
  } catch (const std::exception& error) {
    Log::Info(std::string("The ranking is not trimmed: ") + error.what());
  }
  // What was credited and the note of it are in the save together, so any save write from now on holds
  // both. So that no one frame does it all, the chat lines go to the cats in the next frame, as the save
  // write follows the credit, then the save is written, and put on the disk before the clearing in the frame
  // after that.
  OneAFrame(std::make_shared<std::deque<std::function<void()>>>(std::deque<std::function<void()>>{
      [this, batches] { WriteChatBatches(*batches); },
      [] { PlayData::SetSaveData(); },
      [this] { FinishClearing({this, [this] { EndFetch(true); }}); },
  }));
}

FriendActions SNGManager::ParseFriendActions(const FieldTexts* dic, const FieldTexts* dicOpt) {
  FriendActions actions;
  for (const auto& [texts, compact] : {std::pair{dic, false}, std::pair{dicOpt, true}}) {
    if (!texts) continue;
    for (const auto& [sender, text] : *texts)
      for (auto& action : ActionsOfEntry(sender, text, compact)) actions.push_back(std::move(action));
  }
  return actions;
}

void SNGManager::OneAFrame(std::shared_ptr<std::deque<std::function<void()>>> steps) {
  if (steps->empty()) return;
  Jobs::Post([next = Action<>{this, [this, steps] {
                                const std::function<void()> step = std::move(steps->front());
                                steps->pop_front();
                                step();
                                OneAFrame(steps);
                              }}] { next(); });
}

void SNGManager::CreditFriendActions(ReadFriendActions& read, const std::string& today,
                                     std::map<std::string, ChatBatch>& batches) {
  SaveData& save = PlayData::MyData();
  std::map<std::string, Ref<Cat>> residents;
  const auto resident = [&residents](const std::string& catKey) {
    auto [found, made] = residents.try_emplace(catKey);
    if (made) found->second = FirstResident(catKey);
    return found->second;
  };
  struct Crediting {
    bool& on;
    ~Crediting() { on = false; }
  } crediting{isCreditingFriendActions};
  isCreditingFriendActions = true;
  // A sender's actions come one after another: their points go to the ranking once for them all, and they
  // are stored in that sender's list, found once.
  struct Sender {
    std::string uid, snsId, nickname;
    int points = 0;
    std::shared_ptr<FriendActionListOptimized> stored;
  };
  std::optional<Sender> sender;
  const auto endSender = [&] {
    if (sender) AddContributionPoints(sender->uid, sender->snsId, sender->nickname, sender->points, today);
    sender.reset();
  };
  // The sender of the next action, and that sender's stored list.
  const auto beginSender = [&](const std::string& uid, const std::string& snsId,
                               const std::string& nickname) {
    if (!sender || sender->uid != uid) {
      endSender();
      sender = Sender{uid, snsId};
      auto& stored = save.FriendActionsOpt();
      const auto found =
          std::ranges::find_if(stored, [&](const auto& list) { return list && list->u == uid; });
      if (found != stored.end()) {
        sender->stored = *found;
      } else {
        sender->stored = std::make_shared<FriendActionListOptimized>(uid, snsId, nickname);
        stored.push_back(sender->stored);
      }
    }
    sender->nickname = nickname;
  };
  bool credited = false;
  const auto credit = [&](const FriendAction& action) {
    beginSender(action.uid, action.snsId, action.nickname);
    credited = true;
    sender->stored->Add(action);
    sender->points += GetContributionPoint(action);
    switch (action.actionType) {
      case Type::GiveHeartToIslandCat:
        if (const Ref<Cat> cat = resident(action.value3)) cat->data->IncreaseHeartCount();
        break;
      case Type::InvitedByLink: AddInvitedFriend(action); break;
      case Type::Visit: save.AddTodayComeVisit(action.uid, action.snsId, action.nickname); break;
      default: break;
    }
  };
  // The plain actions' chat lines were written out on the worker, and the compact entries' taken out of them.
  for (const auto& action : read.actions) credit(*action);
  for (auto& [catKey, part] : read.plainChats) batches.try_emplace(catKey, Ticks()).first->second.Take(part);
  // A compact entry's other actions are credited one by one; its chat lines, which are nearly all that a
  // full document holds, were made ready on the worker and go into the save and the diaries day by day, as
  // their actions would. The sender was found acceptable with the entry.
  for (size_t entry = 0; entry < read.compactEntries.size(); ++entry) {
    FriendActionListOptimized& list = *read.compactEntries[entry];
    ReadFriendActions::Chats& chats = read.compactChats[entry];
    FriendAction action{Type::GiveHeartToTravelCat, list.u, list.s, list.n};
    auto chatDay = chats.days.begin();
    size_t index = 0;
    for (const auto& [date, day] : list.f) {
      day.ForEachAction(action, date, [&](const FriendAction& each) {
        if (IsAcceptable(each)) credit(each);
      });
      if (chatDay == chats.days.end() || chatDay->index != index++) continue;
      beginSender(list.u, list.s, list.n);
      credited = true;
      sender->points += chatDay->points;
      sender->stored->AddChats(date, chatDay->shortKeys, chatDay->marks, chatDay->texts);
      ++chatDay;
    }
    for (auto& [catKey, part] : chats.cats) batches.try_emplace(catKey, Ticks()).first->second.Take(part);
  }
  endSender();
  if (credited) RefreshProfileHeartCount();
}

void SNGManager::WriteChatBatches(std::map<std::string, ChatBatch>& batches) {
  if (batches.empty()) return;
  // Away, the island's cats are the friend's.
  for (const auto& [catKey, batch] : batches) {
    if (!IsMyData()) break;
    try {
      if (const Ref<Cat> cat = FirstResident(catKey)) cat->data->AddReplyChatCount(batch.lines);
    } catch (const std::exception& error) {
      Log::Info(std::string("A reply count is not raised: ") + error.what());
    }
  }
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return;
  for (auto& [catKey, batch] : batches)
    auth->UpdateChatHistoryText(catKey, batch.chatTime, batch.Text(), {}, {});
}

void SNGManager::AddInvitedFriend(const FriendAction& action) {
  SaveData& save = PlayData::MyData();
  const int catCount = Strings::TryParseInt(action.value1).value_or(1);
  const int errorCode = Strings::TryParseInt(action.value2).value_or(0);
  auto& invited = save.InvitedFriends();
  for (const auto& friendInfo : invited) {
    if (!friendInfo || friendInfo->snsId != action.snsId) continue;
    if (friendInfo->errorCode != InvitedFriendInfo::ErrorCode_None) friendInfo->errorCode = errorCode;
    friendInfo->catCount = std::max(friendInfo->catCount, catCount);
    return;
  }
  const auto rewarded =
      std::ranges::count_if(invited, [](const auto& entry) { return entry && entry->getReward; });
  if (rewarded >= MaxInviteRewardCount || std::ssize(invited) >= MaxInvitedFriendCount) return;
  invited.push_back(std::make_shared<InvitedFriendInfo>(
      InvitedFriendInfo{action.snsId, action.nickname, catCount, false, errorCode}));
  AnalyticsManager::LogEvent("sng_invite_event_send_success", true);
}

int SNGManager::GetContributionPoint(const FriendAction& friendAction) {
  const Type type = friendAction.value4 == CatQuestValue ? Type::CatQuest : friendAction.actionType;
  for (const ContributionPointData& row : GameData::Instance().contributionPointList)
    if (row.friendActionType == type) return row.contributionPoint;
  return 1;
}

void SNGManager::AddContributionPoint(const FriendAction& friendAction, const std::string& shortDateString) {
  AddContributionPoints(friendAction.uid, friendAction.snsId, friendAction.nickname,
                        GetContributionPoint(friendAction), shortDateString);
}

void SNGManager::AddContributionPoints(const std::string& uid, const std::string& snsId,
                                       const std::string& nickname, int points,
                                       const std::string& shortDateString) {
  SaveData& save = PlayData::MyData();
  save.SetTotalContributionPoint(save.TotalContributionPoint() + points);
  if (!isCreditingFriendActions) RefreshProfileHeartCount();
  if (shortDateString == save.TodayVisitDate()) {
    save.SetTodayContributionPoint(save.TodayContributionPoint() + points);
  } else {
    save.SetTodayVisitDate(shortDateString);
    save.SetTodayContributionPoint(points);
  }
  auto& rank = save.ContributionRank();
  for (const auto& entry : rank) {
    if (!entry || entry->uid != uid) continue;
    entry->contributionPoint += points;
    entry->lastAddDateTimeTick = Ticks();
    entry->nickname = nickname;
    return;
  }
  rank.push_back(
      std::make_shared<ContributionRankData>(ContributionRankData{uid, snsId, nickname, points, Ticks()}));
}

void SNGManager::TrimContributionRank() {
  auto& rank = PlayData::MyData().ContributionRank();
  std::erase(rank, nullptr);
  for (const auto& entry : rank)
    if (entry->lastAddDateTimeTick <= 0) entry->lastAddDateTimeTick = Ticks();
  const int cap =
      std::max<int>(MinContributeRankCap, static_cast<int>(GameData::RemoteConfigMaxContributeRankCount()));
  if (std::ssize(rank) > cap) {
    const int excess = static_cast<int>(rank.size()) - cap;
    auto order = rank;
    std::ranges::stable_sort(order, std::greater{}, &ContributionRankData::contributionPoint);
    std::vector<std::shared_ptr<ContributionRankData>> lowest(
        order.end() - std::min<int>(TrimmedAtOnce, std::ssize(order)), order.end());
    std::ranges::stable_sort(lowest, std::less{}, &ContributionRankData::lastAddDateTimeTick);
    lowest.resize(std::min(excess, TrimmedAtOnce));
    std::erase_if(rank, [&](const auto& entry) { return std::ranges::find(lowest, entry) != lowest.end(); });
  }
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (auth && auth->HaveUserId()) {
    if (const auto own = std::ranges::find(rank, auth->UserId(), &ContributionRankData::uid);
        own != rank.end())
      rank.erase(own);
  }
}

void SNGManager::ClearOldFriendActions() {
  if (IsMyData()) PlayData::MyData().FriendActions_ClearOld();
}

FriendActions SNGManager::GetFriendActions(SaveData::DataType mode, bool onlyCat,
                                           bool exceptFacilityHelp) const {
  FriendActions source;
  if (mode == SaveData::DataType::MyData) {
    for (const auto& action : PlayData::MyData().GetFriendActions()) source.push_back(action);
  } else {
    source = friendActionOfFriend;
  }
  FriendActions listed;
  for (const auto& action : source) {
    if (!action || IsBannedUser(action->uid)) continue;
    const Type type = action->actionType;
    const bool wanted = exceptFacilityHelp ? type != Type::FacilityHelp
                                           : IsCatType(type) || (type == Type::FacilityHelp && !onlyCat);
    if (wanted) listed.push_back(action);
  }
  return listed;
}

void SNGManager::RemoveFriendActionsExceptFacilityHelp() {
  RemoveFriendActions(GetFriendActions(SaveData::DataType::MyData, false, true));
}

void SNGManager::RemoveFriendActions(const FriendActions& shown) {
  SaveData& save = PlayData::MyData();
  for (const auto& action : shown)
    if (action) save.RemoveFriendActionOnIsland(*action);
  PlayData::SetSaveData();
}

void SNGManager::ClearFriendActionOnSaveFile(int maxCount, int maxCountAll) {
  if (!IsMyData()) return;
  auto& plain = PlayData::MyData().FriendActions();
  if (std::ssize(plain) > maxCount)
    std::erase_if(plain,
                  [](const auto& action) { return !action || action->actionType != Type::FacilityHelp; });
  if (std::ssize(plain) > maxCountAll) plain.clear();
  PlayData::SetSaveData();
}

void SNGManager::AddChatToMyCat(const std::string& catKey, const std::string& chatText,
                                Action<const ChatHistoryData&> onSuccess, Action<> onFailed) {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth) return onFailed();
  ChatHistory batch;
  batch.chatTime = Ticks();
  ChatHistoryData line{auth->UserId(), auth->snsId, auth->snsNickname, chatText};
  line.tick = batch.chatTime;
  batch.chatHistoryList.push_back(line);
  // The cat counts the reply once it is stored.
  auth->UpdateChatHistory({{catKey, batch}},
                          {this,
                           [catKey, line, onSuccess] {
                             if (const Ref<Cat> cat = FirstResident(catKey)) cat->data->AddReplyChatCount(1);
                             onSuccess(line);
                           }},
                          onFailed);
}

void SNGManager::RefreshFriendActionOnFriendIsland() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  const std::optional<FriendInfo> owner = visitFriendInfo();
  if (!auth || !owner || !PlayData::HasFriendData()) return;
  const std::string uid = owner->uid;
  auth->GetFriendActionDataUnified(PlayData::FriendData().useOptimizedFriendAction, uid,
                                   {this,
                                    [this, uid](const FieldTexts* dic, const FieldTexts* dicOpt) {
                                      // Only for the island that is still shown.
                                      if (FriendUid() == uid && !loadScenePending)
                                        RefreshFriendActionOfFriend(dic, dicOpt);
                                    }},
                                   {});
}

void SNGManager::RefreshFriendActionOfFriend(const FieldTexts* dic, const FieldTexts* dicOpt) {
  friendActionOfFriend.clear();
  addContributionPoitonOfFriend = 0;
  for (const auto& action : ParseFriendActions(dic, dicOpt)) {
    addContributionPoitonOfFriend += GetContributionPoint(*action);
    switch (action->actionType) {
      case Type::GiveHeartToTravelCat:
      case Type::GiveHeartToIslandCat:
      case Type::ChatOnIslandCat:
      case Type::CatMeal:
      case Type::GiveChuru:
      case Type::CatInteraction:
      case Type::GiveDecoResource:
      case Type::FacilityHelp: friendActionOfFriend.push_back(action); break;
      default: break;
    }
  }
  isFriendActionLoaded = true;
  RefreshFacilityIcons();
}

}  // namespace pt
