#include "backend/AccessRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "backend/ChatTree.h"
#include "backend/DocumentLayout.h"
#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace pt::backend {

namespace {

// A friend-action sender may push the other senders out of a document only once it holds this much text.
constexpr int PlainActionsCap = 819'200;
constexpr int CompactActionsCap = 921'600;
constexpr int MaxSenderEntry = static_cast<int>(MaxFriendActionsOfOneSender);
// A board keeps a hundred players besides the one who rewrites it.
constexpr int BoardEntries = 100;
constexpr int MaxCatChatBatches = 10;

// The text of a field, read as JSON; nothing for a field that is no text or holds no JSON object.
std::optional<Json> Record(const Json& field) {
  if (!field.isString()) return std::nullopt;
  try {
    Json record = Json::Parse(field.AsString());
    if (record.isObject()) return record;
  } catch (const JsonError&) {
    // No JSON at all, which is no record either.
    return std::nullopt;
  }
  return std::nullopt;
}

bool TextIs(const Json& value, const std::string& expected) {
  return value.isString() && value.AsString() == expected;
}

// A record that names its writer, as the social records do.
bool IsCallers(const Json& field, const Attempt& attempt, std::string_view uidKey = "uid",
               std::string_view codeKey = "snsId") {
  const std::string code = attempt.CallersCode();
  const auto record = Record(field);
  return record && !code.empty() && TextIs((*record)[uidKey], attempt.caller.uid()) &&
         TextIs((*record)[codeKey], code);
}

bool Has(const Json& fields, std::string_view name) { return fields.Find(name) != nullptr; }

// A directory entry as every game can read it: its texts are texts and its time a whole number. A writer
// drops an entry that it cannot read, so one that no game can read must never get in.
bool IsBoardEntry(const Json& field) {
  const auto entry = Record(field);
  if (!entry || !(*entry)["uid"].isString() || !(*entry)["snsId"].isString()) return false;
  for (const auto& [name, value] : entry->members()) {
    const bool fits = name == "timeStamp" ? value.isInteger() : value.isString();
    if (!fits) return false;
  }
  return true;
}

bool ChangesOnly(const Attempt& attempt, const std::string& field) {
  const auto changed = attempt.ChangedFields();
  return changed.size() == 1 && changed[0] == field;
}

bool IsDecimal(std::string_view text, size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

int NumberOf(std::string_view digits) {
  int number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

// A real day, written yyyy-MM-dd.
bool IsDate(std::string_view key) {
  if (key.size() != 10 || key[4] != '-' || key[7] != '-' || !IsDecimal(key.substr(0, 4), 4) ||
      !IsDecimal(key.substr(5, 2), 2) || !IsDecimal(key.substr(8, 2), 2))
    return false;
  const int year = NumberOf(key.substr(0, 4));
  const int month = NumberOf(key.substr(5, 2));
  const int day = NumberOf(key.substr(8, 2));
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month);
}

// A month written yyyy-MM, as a game anywhere on the earth may see it now: the server's own, or that of a
// day before or after.
bool IsCurrentMonth(std::string_view key) {
  const DateTime now = Clock::TrueUtcNow();
  const TimeSpan day(1, 0, 0, 0);
  return std::ranges::any_of(std::array{now - day, now, now + day},
                             [&](const DateTime& time) { return time.ToString("yyyy-MM") == key; });
}

// The conditions of the table, each named for what it lets through.

bool PresetSlots(const Attempt& attempt) {
  return std::ranges::all_of(attempt.ChangedFields(), [&](const std::string& field) {
    return IsDecimal(field, 3) && attempt.after[field].isString();
  });
}

bool CounterPlusOne(const Attempt& attempt) {
  const Json& before = attempt.before[layout::CodeCounterField];
  const Json& after = attempt.after[layout::CodeCounterField];
  return ChangesOnly(attempt, layout::CodeCounterField) && before.isInteger() && after.isInteger() &&
         before.AsInt64() < INT64_MAX && after.AsInt64() == before.AsInt64() + 1;
}

}  // namespace

// 0000-0000-0000-0000: the counter's value in the first, second and last groups, and a random one third.
std::optional<int64_t> CodeNumber(std::string_view code) {
  if (code.size() != 19 || code[4] != '-' || code[9] != '-' || code[14] != '-') return std::nullopt;
  for (const size_t start : {0, 5, 10, 15})
    if (!IsDecimal(code.substr(start, 4), 4)) return std::nullopt;
  const int64_t number = NumberOf(code.substr(0, 4)) * 100'000'000LL +
                         NumberOf(code.substr(5, 4)) * 10'000LL + NumberOf(code.substr(15, 4));
  return number >= 1 ? std::optional(number) : std::nullopt;
}

namespace {

// The code may be set once, to one that no other player has filed, and that only the profile that first
// names it holds (the store files the way back from it in the same transaction); the profile's texts may
// change after.
bool OwnProfile(const Attempt& attempt) {
  for (const std::string& field : attempt.ChangedFields()) {
    if (std::ranges::find(layout::ProfileFields, field) == layout::ProfileFields.end()) return false;
    if (Has(attempt.after, field) && !attempt.after[field].isString()) return false;
  }
  const Json& code = attempt.after[layout::CodeField];
  if (Has(attempt.before, layout::CodeField)) return code == attempt.before[layout::CodeField];
  if (code.isNull()) return true;
  // Only a code that the counter has handed out: none can be held before its player draws it.
  const auto number = CodeNumber(code.AsString());
  const Json counter =
      attempt.fieldsOf({layout::CodeCounter, layout::CodeCounterDocument})[layout::CodeCounterField];
  if (!number || !counter.isInteger() || *number > counter.AsInt64()) return false;
  const Json owner = attempt.fieldsOf({layout::CodeOwners, code.AsString()})[layout::CodeOwnerField];
  return owner.isNull() || TextIs(owner, attempt.caller.uid());
}

bool ReverseOfOwnCode(const Attempt& attempt) {
  return attempt.path[1] == attempt.CallersCode() &&
         attempt.after == Json(Json::Members{{layout::CodeOwnerField, attempt.caller.uid()}});
}

bool IsOwnPlainList(const Json& field, const Attempt& attempt) {
  const auto list = Record(field);
  const std::string code = attempt.CallersCode();
  if (!list || !(*list)["actions"].isArray()) return false;
  return std::ranges::all_of((*list)["actions"].items(), [&](const Json& action) {
    return TextIs(action["uid"], attempt.caller.uid()) && TextIs(action["snsId"], code);
  });
}

bool IsOwnCompactList(const Json& field, const Attempt& attempt) {
  return IsCallers(field, attempt, "u", "s");
}

// A sender sets their own entry, named by their friend code, up to its cap; the others only go when the
// document is full. What the sender's own entry holds counts towards that as the most it may hold, so that
// the game, which counts its own entry too, is let through, while a sender who pads their own entry is not.
bool SenderEntry(const Attempt& attempt, int cap, bool (*isOwn)(const Json&, const Attempt&)) {
  const std::string code = attempt.CallersCode();
  if (code.empty()) return false;
  int others = 0;
  for (const auto& [name, value] : attempt.before.members())
    if (name != code && value.isString()) others += Strings::Length16(value.AsString());
  const bool full = others + MaxSenderEntry >= cap;
  return std::ranges::all_of(attempt.ChangedFields(), [&](const std::string& field) {
    if (field == code) {
      const Json& own = attempt.after[field];
      return Has(attempt.after, field) && own.isString() &&
             Strings::Length16(own.AsString()) <= MaxSenderEntry && isOwn(own, attempt);
    }
    return full && !Has(attempt.after, field);
  });
}

bool PlainSenderEntry(const Attempt& attempt) {
  return SenderEntry(attempt, PlainActionsCap, IsOwnPlainList);
}

bool CompactSenderEntry(const Attempt& attempt) {
  return SenderEntry(attempt, CompactActionsCap, IsOwnCompactList);
}

// The messages that a travelling cat collected, and the record without them.
struct TravelRecord {
  Json rest;
  Json::Array messages;
};

std::optional<TravelRecord> SplitTravelRecord(const Json& field) {
  auto record = Record(field);
  if (!record) return std::nullopt;
  Json* chatList = &*record;
  for (const std::string_view key : layout::TravelMessagesPath)
    if (chatList) chatList = chatList->Find(key);
  if (!chatList || !chatList->isArray()) return std::nullopt;
  TravelRecord split{{}, std::move(chatList->items())};
  *chatList = Json::EmptyArray();
  split.rest = std::move(*record);
  return split;
}

// True when `longer` is `shorter` with one more message, which the caller wrote.
bool OneMoreOfCallers(const Json::Array& longer, const Json::Array& shorter, const Attempt& attempt) {
  if (longer.size() != shorter.size() + 1) return false;
  const std::string code = attempt.CallersCode();
  for (size_t skipped = 0; skipped < longer.size(); ++skipped) {
    if (!TextIs(longer[skipped]["uid"], attempt.caller.uid()) || !TextIs(longer[skipped]["snsid"], code))
      continue;
    Json::Array rest = longer;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(skipped));
    if (rest == shorter) return true;
  }
  return false;
}

// A visitor leaves a message with a travelling cat, or takes their own back; the rest of the record stays.
bool OneTravelMessage(const Attempt& attempt) {
  const auto before = SplitTravelRecord(attempt.before[layout::TravelRecordField]);
  const auto after = SplitTravelRecord(attempt.after[layout::TravelRecordField]);
  if (!before || !after || !(before->rest == after->rest)) return false;
  return OneMoreOfCallers(after->messages, before->messages, attempt) ||
         OneMoreOfCallers(before->messages, after->messages, attempt);
}

bool OwnFollowCopy(const Attempt& attempt) {
  const std::string& me = attempt.caller.uid();
  return ChangesOnly(attempt, me) && Has(attempt.before, me) && IsCallers(attempt.after[me], attempt);
}

bool OwnFollowerEntry(const Attempt& attempt) {
  const std::string& me = attempt.caller.uid();
  return ChangesOnly(attempt, me) && (!Has(attempt.after, me) || IsCallers(attempt.after[me], attempt));
}

// A board is rewritten whole by whoever adds to it: their own entry goes in, the others stay as they were,
// and only the trim to a hundred may drop some of them.
bool BoardRewrite(const Attempt& attempt) {
  const std::string code = attempt.CallersCode();
  if (code.empty() || attempt.after.members().size() > BoardEntries + 1) return false;
  int kept = 0;
  for (const auto& [name, value] : attempt.after.members()) {
    if (name == code) {
      if (!IsCallers(value, attempt) || !IsBoardEntry(value)) return false;
    } else if (const Json* old = attempt.before.Find(name); old && *old == value) {
      ++kept;
    } else {
      return false;
    }
  }
  // Entries that no game can read are dropped by every writer, and a writer who was among the first hundred
  // keeps one other fewer.
  const auto others = std::ranges::count_if(attempt.before.members(), [&](const Json::Member& field) {
    return field.first != code && IsBoardEntry(field.second);
  });
  const int keeps = BoardEntries - (Has(attempt.before, code) ? 1 : 0);
  return kept >= std::min<int>(static_cast<int>(others), keeps);
}

bool NewEntryUnder(const Attempt& attempt, const std::string& name) {
  return !name.empty() && ChangesOnly(attempt, name) && !Has(attempt.before, name) &&
         IsCallers(attempt.after[name], attempt);
}

bool NewEntryUnderCode(const Attempt& attempt) {
  const std::string code = attempt.CallersCode();
  return NewEntryUnder(attempt, code) && IsBoardEntry(attempt.after[code]);
}
bool NewEntryUnderUid(const Attempt& attempt) { return NewEntryUnder(attempt, attempt.caller.uid()); }

bool EntryUnderCode(const Attempt& attempt) {
  const std::string code = attempt.CallersCode();
  return !code.empty() && ChangesOnly(attempt, code) && IsCallers(attempt.after[code], attempt) &&
         IsBoardEntry(attempt.after[code]);
}

bool OnlyCheckInfoLeft(const Attempt& attempt) {
  return std::ranges::all_of(attempt.after.members(), [](const Json::Member& field) {
    return field.first == layout::ReportCheckInfoField;
  });
}

// A batch of chat lines is named by its time, which it also holds.
bool ChatBatch(const Attempt& attempt) {
  const std::string& id = attempt.path[3];
  if (!IsDecimal(id, 19)) return false;
  if (attempt.after.members().empty()) return true;
  const Json& time = attempt.after[layout::ChatTimeField];
  return time.isInteger() && std::to_string(time.AsInt64()) == id &&
         attempt.after[layout::ChatHistoryField].isString();
}

bool ChatTimeQuery(const Attempt& attempt, std::string_view comparison) {
  const Json& query = attempt.query;
  return TextIs(query["field"], layout::ChatTimeField) &&
         TextIs(query["comparison"], std::string(comparison)) && query["value"].isInteger();
}

bool NewestBatches(const Attempt& attempt) {
  const Json& limit = attempt.query["limit"];
  return ChatTimeQuery(attempt, "Greater") && attempt.query["descending"] == Json(true) &&
         limit.isInteger() && limit.AsInt64() >= 1 && limit.AsInt64() <= MaxCatChatBatches;
}

bool OneBatch(const Attempt& attempt) { return ChatTimeQuery(attempt, "Equal"); }

// A pattern under one of the game's collections.
std::string In(std::string_view collection, std::string_view keys) {
  return std::string(collection) + "/" + std::string(keys);
}

// Every board of friend recommendations, as a pattern's key.
std::string Boards() {
  std::string boards = layout::CurrentBoard;
  for (const SystemLanguage language : layout::BoardLanguages) boards += "|" + layout::BoardOf(language);
  return boards;
}

}  // namespace

std::span<const AccessRule> GameAccessRules() {
  using enum Store;
  using enum Who;
  using namespace layout;
  static constexpr Rights Put = static_cast<Rights>(Create | Change);
  static const std::string recommendations = In(Recommendations, Boards());
  static const std::string travelBoard = In(TravelCats, CurrentBoard);
  static const std::string chatChannels = ChatChannelNodes();
  static const std::string chatLines = chatChannels + "/*";
  static const std::string chatGlobalLines = std::string(ChatGlobalNode) + "/*";
  // clang-format off
  static const AccessRule rules[] = {
      // A visitor needs a player's save, but the gift box is private, and so is the record that the
      // developers' sign-in scene keeps there.
      {Documents, In(Users, "{me}"),        SignedIn, Read | Write, {SaveField, GiftField, UserInfoField}},
      {Documents, In(Users, "*"),           SignedIn, Read,         {SaveField}},
      {Documents, In(RemoteConfig, Published), Anyone, Read},
      {Documents, In(DecoPreset, "{me}"),   SignedIn, Read | Put,   {}, {"preset slots", PresetSlots}},

      // Friend codes: a shared counter, each player's profile, and the way back from a code.
      {Documents, In(CodeCounter, CodeCounterDocument), SignedIn, Read},
      {Documents, In(CodeCounter, CodeCounterDocument), SignedIn, Change, {},
                                                                        {"counter plus one", CounterPlusOne}},
      {Documents, In(Profiles, "*"),        SignedIn, Read},
      {Documents, In(Profiles, "{me}"),     SignedIn, Put,          {}, {"own profile", OwnProfile}},
      {Documents, In(CodeOwners, "*"),      SignedIn, Read},
      // The way back is made with the profile that first names the code; the game writes it again after.
      {Documents, In(CodeOwners, "*"),      SignedIn, Put,          {}, {"own code", ReverseOfOwnCode}},

      // What visitors did for a player, filed under each visitor's code.
      {Documents, In(FriendActions, "*"),   SignedIn, Read},
      {Documents, In(FriendActions, "{me}"), SignedIn, Write},
      {Documents, In(FriendActions, "*"),   Others,   Put,          {}, {"own entry", PlainSenderEntry}},
      {Documents, In(CompactFriendActions, "*"), SignedIn, Read},
      {Documents, In(CompactFriendActions, "{me}"), SignedIn, Write},
      {Documents, In(CompactFriendActions, "*"), Others, Put,       {}, {"own entry", CompactSenderEntry}},
      {Documents, In(TravelRecords, "*"),   SignedIn, Read},
      {Documents, In(TravelRecords, "{me}"), SignedIn, Write},
      {Documents, In(TravelRecords, "*"),   Others,   Change,       {TravelRecordField},
                                                                        {"one message", OneTravelMessage}},

      {Documents, In(Follows, "*"),         SignedIn, Read},
      {Documents, In(Follows, "{me}"),      SignedIn, Put},
      {Documents, In(Follows, "*"),         Others,   Change,       {}, {"own copy", OwnFollowCopy}},
      {Documents, In(Followers, "*"),       SignedIn, Read},
      {Documents, In(Followers, "*"),       Others,   Put,          {}, {"own entry", OwnFollowerEntry}},

      // Boards that everybody rewrites, and the days' logs behind them, which only the operator reads.
      {Documents, recommendations,          SignedIn, Read},
      {Documents, recommendations,          SignedIn, Put,          {}, {"board rewrite", BoardRewrite}},
      {Documents, In(Recommendations, "{date}"), SignedIn, Put,     {}, {"new own entry", NewEntryUnderCode}},
      {Documents, travelBoard,              SignedIn, Read},
      {Documents, travelBoard,              SignedIn, Put,          {}, {"board rewrite", BoardRewrite}},
      {Documents, In(TravelCats, "{date}"), SignedIn, Put,          {}, {"own entry", EntryUnderCode}},

      // A cat's diary, in batches named by their time. Visitors page through the newest.
      {Documents, In(CatChat, "*/*"),       SignedIn, List,         {}, {"newest batches", NewestBatches}},
      {Documents, In(CatChat, "{me}/*"),    SignedIn, List,         {}, {"one batch", OneBatch}},
      {Documents, In(CatChat, "{me}/*/*"),  SignedIn, Write,        {ChatHistoryField, ChatTimeField},
                                                                        {"chat batch", ChatBatch}},

      // A player sees of another's block list only whether they are on it, and of the reports against
      // another only their own.
      {Documents, In(Bans, "{me}"),         SignedIn, Read | Put},
      {Documents, In(Bans, "*"),            Others,   Read,         {"{me}"}},
      {Documents, In(layout::Reports, "{me}"), SignedIn, Read},
      {Documents, In(layout::Reports, "{me}"), SignedIn, Put,       {ReportCheckInfoField}},
      {Documents, In(layout::Reports, "*"), Others,   Read,         {"{me}"}},
      {Documents, In(layout::Reports, "*"), Others,   Put,          {}, {"new own entry", NewEntryUnderUid}},
      {Documents, In(ChatReports, "{me}"),  SignedIn, Read},
      {Documents, In(ChatReports, "{me}"),  SignedIn, Put,          {}, {"only the status", OnlyCheckInfoLeft}},
      {Documents, In(ChatReports, "*"),     Others,   Read,         {"{me}"}},
      {Documents, In(ChatReports, "*"),     Others,   Put,          {}, {"new own entry", NewEntryUnderUid}},

      {Trees,     "main/config/**",         Anyone,   Read},
      {Trees,     "main/notice_text/**",    Anyone,   Read},
      {Trees,     "main/notice_image/**",   Anyone,   Read},
      {Trees,     "dev/config/**",          Anyone,   Read},
      {Trees,     "dev/notice_text/**",     Anyone,   Read},
      {Trees,     "dev/notice_image/**",    Anyone,   Read},
      // A coupon can be looked up by its code, but the codes cannot be listed.
      {Trees,     "main/coupon3/*",         Anyone,   Read},
      {Trees,     "dev/coupon3/*",          Anyone,   Read},
      // The audit log, by month.
      {Trees,     "log/log/{month}/{me}/*", SignedIn, Create},
      // The public chat: lines are added and taken back, never changed, as CheckChatWrite judges them.
      // Everybody hears the global node, also before signing in.
      {Trees,     "chat/config/**",         Anyone,   Read},
      {Trees,     chatChannels,             SignedIn, Read},
      {Trees,     chatLines,                SignedIn, Create | Delete},
      {Trees,     std::string(ChatGlobalNode), Anyone, Read},
      {Trees,     chatGlobalLines,          SignedIn, Create | Delete},

      // What the operators publish for every player: the notice banners, and the clips and icons of the
      // game's own video ads.
      {Files,     "notices/*",              Anyone,   Read},
      {Files,     "ads/*",                  Anyone,   Read},
      // Each player has one picture, in two sizes, in the folder of the uid's first character.
      {Files,     "thumbnail/*/*",          SignedIn, Read},
      {Files,     "thumbnail/{me[0]}/{me}", SignedIn, Create | Change},
      {Files,     "thumbnail/{me[0]}/{me}_s", SignedIn, Create | Change},

      // The game reports from its first frame, before anyone has signed in.
      {Store::Reports, "analytics",         Anyone,   Create},
      {Store::Reports, "metrics",           Anyone,   Create},
      {Store::Reports, "attribution",       Anyone,   Create},
      {Store::Reports, "crashes",           Anyone,   Create},
  };
  // clang-format on
  return rules;
}

std::string Attempt::CallersCode() const {
  if (caller.uid().empty()) return {};
  const Json profile = fieldsOf({layout::Profiles, caller.uid()});
  const Json& code = profile[layout::CodeField];
  return code.isString() ? code.AsString() : "";
}

std::vector<std::string> Attempt::ChangedFields() const {
  std::vector<std::string> changed;
  for (const auto& [name, value] : after.members()) {
    const Json* old = before.Find(name);
    if (!old || !(*old == value)) changed.push_back(name);
  }
  for (const auto& [name, value] : before.members())
    if (!after.Find(name)) changed.push_back(name);
  return changed;
}

Caller Caller::Operator() {
  Caller caller("", {});
  caller.isOperator_ = true;
  return caller;
}

bool Caller::Names(std::string_view pattern, std::string_view key) const {
  if (pattern == "*") return true;
  if (pattern == "{date}") return IsDate(key);
  if (pattern == "{month}") return IsCurrentMonth(key);
  if (Strings::Contains(pattern, "|"))
    return std::ranges::any_of(Strings::Split(pattern, '|'),
                               [&](const std::string& one) { return one == key; });
  if (!Strings::Contains(pattern, "{me")) return pattern == key;
  if (uid_.empty()) return false;
  return Strings::Replace(Strings::Replace(pattern, "{me[0]}", uid_.substr(0, 1)), "{me}", uid_) == key;
}

bool Caller::Matches(const AccessRule& rule, const Path& path) const {
  if (rule.who != Who::Anyone && uid_.empty()) return false;
  if (rule.who == Who::Others && (path.size() < 2 || path[1] == uid_)) return false;
  const std::vector<std::string> keys = Strings::Split(rule.pattern, '/');
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == "**") return true;
    if (i == path.size() || !Names(keys[i], path[i])) return false;
  }
  return keys.size() == path.size();
}

bool Caller::Covers(const AccessRule& rule, Rights right, Store store, const Path& path) const {
  return rule.store == store && (rule.rights & right) && Matches(rule, path);
}

bool Caller::May(Rights right, Store store, const Path& path, const std::string* field) const {
  return isOperator_ || std::ranges::any_of(rules, [&](const AccessRule& rule) {
           // A condition judges a write or a query as a whole, so such a row gives no right on its own.
           if ((rule.condition.holds && right != Read) || !Covers(rule, right, store, path)) return false;
           const auto namesField = [&](std::string_view name) { return Names(name, *field); };
           return !field || rule.fields.empty() || std::ranges::any_of(rule.fields, namesField);
         });
}

bool Caller::Sees(Rights right, const Path& path, const std::string& field) const {
  return isOperator_ || std::ranges::any_of(rules, [&](const AccessRule& rule) {
           const auto namesField = [&](std::string_view name) { return Names(name, field); };
           return Covers(rule, right, Store::Documents, path) &&
                  (rule.fields.empty() || std::ranges::any_of(rule.fields, namesField));
         });
}

bool Caller::MayWrite(const Attempt& attempt) const {
  if (isOperator_) return true;
  const std::vector<std::string> changed = attempt.ChangedFields();
  return std::ranges::any_of(rules, [&](const AccessRule& rule) {
    if (!Covers(rule, attempt.right, Store::Documents, attempt.path)) return false;
    const auto named = [&](const std::string& field) {
      return std::ranges::any_of(rule.fields, [&](std::string_view name) { return Names(name, field); });
    };
    if (!rule.fields.empty() && !std::ranges::all_of(changed, named)) return false;
    return !rule.condition.holds || rule.condition.holds(attempt);
  });
}

bool Caller::MayQuery(const Attempt& attempt) const {
  return isOperator_ || std::ranges::any_of(rules, [&](const AccessRule& rule) {
           return Covers(rule, List, Store::Documents, attempt.path) &&
                  (!rule.condition.holds || rule.condition.holds(attempt));
         });
}

void Caller::Demand(Rights right, Store store, const Path& path, const std::string* field) const {
  if (!May(right, store, path, field))
    throw Refusal(Status::PermissionDenied, "No access to " + JoinPath(path));
}

void Caller::DemandWrite(const Attempt& attempt) const {
  if (!MayWrite(attempt)) throw Refusal(Status::PermissionDenied, "No access to " + JoinPath(attempt.path));
}

void Caller::DemandQuery(const Attempt& attempt) const {
  if (!MayQuery(attempt)) throw Refusal(Status::PermissionDenied, "No query of " + JoinPath(attempt.path));
}

}  // namespace pt::backend
