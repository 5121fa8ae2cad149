/*
 * Checks players' writes of chat lines against what is stored, and clears out expired lines.
 * CheckChatWrite throws a Refusal at the first breach and otherwise returns the keys of stored
 * lines that have to go to keep the node within its limit; it deletes nothing itself. Its reads go
 * through as the operator, so the caller's own rights never narrow what the checks see. The
 * settings under chat/config are read afresh on each use, with constants to fall back on.
 * SweepChat works through the service's requests instead, one update for each channel.
 */
#include "backend/ChatTree.h"

#include <algorithm>
#include <optional>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/Service.h"
#include "backend/TreeStore.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace pt::backend {

namespace {

// Joined with "|" into one key of a path pattern, so no name may hold "|" or "/".
constexpr std::string_view Languages[] = {"Dutch",
                                          "English",
                                          "French",
                                          "German",
                                          "Indonesian",
                                          "Italian",
                                          "Japanese",
                                          "Korean",
                                          "Portuguese",
                                          "Russian",
                                          "Spanish",
                                          "Swedish",
                                          "Thai",
                                          "Turkish",
                                          "Vietnamese",
                                          "ChineseSimplified",
                                          "ChineseTraditional",
                                          "Hindi"};

// What the configuration says while it says nothing else.
constexpr int DefaultChannels = 3;
constexpr int DefaultLifetimeSeconds = 15;

[[noreturn]] void Refuse(const std::string& why) { throw Refusal(Status::PermissionDenied, why); }

// A setting of the configuration, which an operator may write as a number or as its text.
std::optional<int64_t> Setting(const Json& config, std::string_view name) {
  const Json* value = config.isObject() ? config.Find(name) : nullptr;
  if (!value) return std::nullopt;
  if (value->isInteger()) return value->AsInt64();
  if (value->isString()) {
    if (const auto number = Strings::TryParseInt(value->AsString())) return *number;
  }
  // A text that is no number counts as unset, as does any other kind of value, so the caller's
  // default applies.
  return std::nullopt;
}

Json Config(TreeStore& trees) { return trees.Read(Caller::Operator(), {"chat", "config"}); }

// The record is JSON kept as text inside the line. Its size is tested first, so an oversized text
// is never parsed.
std::optional<Json> Record(const Json& text) {
  if (!text.isString() || text.AsString().size() > MaxChatRecordBytes) return std::nullopt;
  try {
    Json record = Json::Parse(text.AsString());
    if (record.isObject()) return record;
  } catch (const JsonError&) {
    // No JSON at all, which is no record either.
    return std::nullopt;
  }
  return std::nullopt;
}

bool IsText(const Json& record, std::string_view name, int maxChars) {
  const Json* value = record.Find(name);
  return value && value->isString() && Strings::Length16(value->AsString()) <= maxChars;
}

// A new line: exactly the record and the server's time, the record naming the caller.
void CheckNewLine(const Caller& caller, const Json& line, const std::string& callersCode) {
  // Two members with both names found among them leave no room for a third field.
  if (!line.isObject() || line.members().size() != 2 || !line.Find("chat") || !line.Find("timestamp"))
    Refuse("A chat line holds \"chat\" and \"timestamp\" only");
  // A time chosen by the writer is refused, because trimming and sweeping both go by this field.
  if (!(line["timestamp"] == ServerTimestamp())) Refuse("A chat line's time is the server's");
  const auto record = Record(line["chat"]);
  if (!record)
    Refuse("A chat line's record is a JSON object of at most " + std::to_string(MaxChatRecordBytes) +
           " bytes");
  // Has to come before the comparison below, where an empty code would equal an empty "snsId".
  if (callersCode.empty()) Refuse("Only a player with a friend code may chat");
  const Json& uid = (*record)["uid"];
  const Json& code = (*record)["snsId"];
  if (!uid.isString() || uid.AsString() != caller.uid() || !code.isString() || code.AsString() != callersCode)
    Refuse("A chat line names its writer");
  if (!IsText(*record, "nickname", MaxChatNameChars) || !IsText(*record, "chatData", MaxChatLineChars) ||
      !(*record)["chatType"].isInteger())
    Refuse("A chat line's name and text are texts of at most " + std::to_string(MaxChatNameChars) + " and " +
           std::to_string(MaxChatLineChars) + " characters, and its kind a number");
}

// Empty for a line whose record cannot be read, so a player with a uid neither has it counted as
// their own nor may delete it.
std::string SenderOf(const Json& line) {
  const auto record = line.isObject() ? Record(line["chat"]) : std::nullopt;
  const Json* uid = record ? record->Find("uid") : nullptr;
  return uid && uid->isString() ? uid->AsString() : "";
}

// Numbered channels run from 1 to the configured count, capped by MaxChatChannels. Without a
// setting "4" is refused, and a setting of 0 refuses every number.
void CheckChannel(const Path& node, TreeStore& trees) {
  if (node[1] == "Global" || node[2] == "all") return;
  const auto number = Strings::TryParseInt(node[2]);
  const int64_t channels = Setting(Config(trees), "maxChannelCount").value_or(DefaultChannels);
  if (!number || *number < 1 || *number > std::min<int64_t>(channels, MaxChatChannels))
    Refuse("There is no chat channel " + node[2]);
}

}  // namespace

const std::string& ChatLanguagePattern() {
  static const std::string pattern = [] {
    std::string joined;
    for (std::string_view name : Languages) joined += (joined.empty() ? "" : "|") + std::string(name);
    return joined;
  }();
  return pattern;
}

// The "|" after each number makes "all" the last alternative: two channels would give "1|2|all".
// This goes up to MaxChatChannels whatever the configuration says; CheckChannel applies the
// configured count at each write.
const std::string& ChatChannelNodes() {
  static const std::string pattern = [] {
    std::string channels;
    for (int channel = 1; channel <= MaxChatChannels; ++channel) channels += std::to_string(channel) + "|";
    return "chat/" + ChatLanguagePattern() + "/" + channels + "all";
  }();
  return pattern;
}

std::vector<std::string> CheckChatWrite(const Caller& caller, const Path& node, const Json& children,
                                        TreeStore& trees, const std::function<std::string()>& callersCode) {
  // The size is tested before the keys are read. Here `node` is the channel and `children` its
  // lines by key.
  if (caller.isOperator() || node.size() != 3 || node[0] != "chat" || node[1] == "config") return {};
  // Only the rows say which nodes hold lines; those that hold none are theirs to refuse.
  if (!caller.May(Create, Store::Trees, {node[0], node[1], node[2], "k"})) return {};
  CheckChannel(node, trees);

  const Json stored = trees.Read(Caller::Operator(), node);
  // Either branch yields a temporary, which the reference keeps alive to the end of the function.
  const auto& lines = stored.isObject() ? stored.members() : Json::Members{};
  int count = static_cast<int>(lines.size());
  std::optional<std::string> code;
  int own = static_cast<int>(std::ranges::count_if(
      lines, [&](const Json::Member& line) { return SenderOf(line.second) == caller.uid(); }));
  // A null child deletes and any other adds. The counts follow along, so the limits judge the
  // outcome: deleting one's own line and adding another in the same write leaves both unchanged.
  for (const auto& [key, line] : children.members()) {
    CheckSize(key.size(), MaxChatKeyBytes, "key of a chat line");
    const auto old = std::ranges::find(lines, key, &Json::Member::first);
    if (line.isNull()) {
      if (old == lines.end()) continue;
      if (SenderOf(old->second) != caller.uid()) Refuse("Only its writer deletes a chat line");
      --count;
      --own;
      continue;
    }
    // An edit is no new line; the rows refuse it too.
    if (old != lines.end()) Refuse("A chat line is never changed");
    // Fetched at most once, and not at all for a write that only deletes.
    if (!code) code = callersCode();
    CheckNewLine(caller, line, *code);
    ++count;
    ++own;
  }
  // Clamped because a negative int would become a huge size_t.
  CheckSize(static_cast<size_t>(std::max(own, 0)), MaxChatLinesPerSender,
            "number of one player's lines of a chat node");
  if (count <= MaxChatLinesPerNode) return {};
  // The oldest of those that stay, by the server's time and then by key.
  std::vector<std::pair<int64_t, std::string>> staying;
  for (const auto& [key, line] : lines) {
    // Lines named in this write are deletions, already taken off the count.
    if (children.Find(key)) continue;
    const Json* time = line.isObject() ? line.Find("timestamp") : nullptr;
    // A line without a readable time counts as 0 and so goes among the first.
    staying.emplace_back(time && time->isInteger() ? time->AsInt64() : 0, key);
  }
  // Two lines over the limit send the two oldest away. The cap matters when the new lines alone
  // exceed the limit, since only stored lines can go.
  const auto going = std::min<size_t>(static_cast<size_t>(count - MaxChatLinesPerNode), staying.size());
  std::ranges::partial_sort(staying, staying.begin() + static_cast<std::ptrdiff_t>(going));
  std::vector<std::string> keys;
  for (size_t i = 0; i < going; ++i) keys.push_back(std::move(staying[i].second));
  return keys;
}

// Returns how many lines were removed, counting only updates that succeeded; 0 when the tree
// cannot be read.
int SweepChat(Service& service) {
  const Response tree = service.HandleForOperator({Operation::ReadTree, {"chat"}, Json::EmptyObject()});
  if (tree.status != Status::Ok) return 0;
  const Json& root = tree.body["value"];
  if (!root.isObject()) return 0;
  const int64_t lifetime =
      std::max<int64_t>(Setting(root["config"], "expireTimeInSec").value_or(DefaultLifetimeSeconds), 0);
  // With 15 seconds and a clock at 1,000,000 ms this is 985,000: a line of 984,999 goes and one of
  // 985,000 stays. A negative setting was raised to 0, or the bound would lie in the future.
  const int64_t oldest = Clock::TrueUtcNow().ToUnixMilliseconds() - lifetime * 1000;

  int swept = 0;
  for (const auto& [language, channels] : root.members()) {
    if (language == "config" || !channels.isObject()) continue;
    for (const auto& [channel, lines] : channels.members()) {
      if (!lines.isObject()) continue;
      Json::Members gone;
      for (const auto& [key, line] : lines.members()) {
        const Json* time = line.isObject() ? line.Find("timestamp") : nullptr;
        if (time && time->isInteger() && time->AsInt64() < oldest) gone.emplace_back(key, Json());
      }
      if (gone.empty()) continue;
      // Taken before `gone` is moved into the body.
      const int count = static_cast<int>(gone.size());
      const Json body = Json::Members{{"children", Json(std::move(gone))}};
      // A failed update leaves that channel's lines for a later sweep, and the loop goes on to the
      // next.
      if (service.HandleForOperator({Operation::UpdateTree, {"chat", language, channel}, body}).status ==
          Status::Ok)
        swept += count;
    }
  }
  return swept;
}

}  // namespace pt::backend
