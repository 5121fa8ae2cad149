#include "foundation/save/FriendActionNote.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "foundation/save/FriendActionOptimized.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"

namespace pt::FriendActionNote {
namespace {

constexpr char Mark = '#';
constexpr size_t DigestLength = 16;
// A chat line is noted by fewer: only a line that reads the same and is still in its sender's entry after
// the fetch could be taken for another, and every compact note holds thousands of them.
constexpr size_t LineDigestLength = 8;
constexpr char Separator = '\n';
constexpr char IdSeparator = ',';

// A compact record's note whose days each hold their chat lines' digests run together in one text, as the
// only entry of the lines' list, rather than one a line.
constexpr char JoinedMark = '%';

// What the note says of the entry: its digest, and what it held, which is empty for an entry that did not
// read.
struct Noted {
  std::string digest;
  std::string held;
  bool joined = false;
};

std::optional<Noted> Parse(const std::string& noted) {
  if (noted.size() < 1 + DigestLength || (noted[0] != Mark && noted[0] != JoinedMark)) return std::nullopt;
  Noted parsed{noted.substr(1, DigestLength), {}, noted[0] == JoinedMark};
  if (noted.size() > 1 + DigestLength) {
    if (noted[1 + DigestLength] != Separator) return std::nullopt;
    parsed.held = noted.substr(2 + DigestLength);
  }
  return parsed;
}

// FNV-1a, 64 bits, as hexadecimal digits from the highest: all sixteen, or the first `digits`.
std::string HexDigest(std::string_view text, size_t digits) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string digest(digits, '0');
  for (size_t at = 0; at < digits; ++at) digest[at] = Hex[(hash >> (60 - 4 * at)) & 0xF];
  return digest;
}

}  // namespace

std::string Digest(std::string_view text) { return HexDigest(text, DigestLength); }

std::string LineDigest(std::string_view line) { return HexDigest(line, LineDigestLength); }

bool IsLineDigestOf(std::string_view noted, std::string_view line) {
  return noted.size() >= LineDigestLength && noted.size() <= DigestLength &&
         HexDigest(line, noted.size()) == noted;
}

std::string Of(const std::string& text, bool compact) {
  try {
    if (compact) return Of(text, FromJsonText<FriendActionListOptimized>(text).get());
    return Of(text, FromJsonText<FriendActionList>(text).get());
  } catch (const std::exception&) {
    // An entry that does not read is noted by its digest alone: it goes when it is still the same.
    return Mark + Digest(text);
  }
}

std::string Of(const std::string& text, const FriendActionList* read) {
  std::string note = Mark + Digest(text);
  if (!read) return note;
  std::string ids;
  for (const auto& action : read->actions) {
    if (!action || action->guid.empty()) continue;
    ids += ids.empty() ? Separator : IdSeparator;
    ids += Digest(action->guid);
  }
  return note + ids;
}

std::string Of(const std::string& text, const FriendActionListOptimized* read) {
  std::string note = Mark + Digest(text);
  if (!read) return note;
  // The record as it was read, with the leading digits of a digest in place of each chat line, all of a day
  // in one text.
  FriendActionListOptimized held(read->u, read->s, read->n);
  for (const auto& [date, day] : read->f) {
    FriendActionOptimized digested{day.fa, day.h, day.t, day.tq, day.i, day.f, day.ck, day.cq, {}, day.chu};
    if (!day.ct.empty()) {
      std::string& lines = digested.ct.emplace_back();
      lines.reserve(day.ct.size() * LineDigestLength);
      for (const std::string& line : day.ct) lines += LineDigest(line);
    }
    held.f.Add(date, std::move(digested));
  }
  note[0] = JoinedMark;
  note += Separator;
  note += ToJsonText(held);
  return note;
}

Left Clear(const std::string& now, const std::string& noted, bool compact) {
  const std::optional<Noted> parsed = Parse(noted);
  if (parsed ? Digest(now) == parsed->digest : now == noted) return {Left::Kind::Nothing, {}};
  if (parsed && parsed->held.empty()) return {};
  try {
    std::string rest;
    bool empty = false;
    if (compact) {
      auto current = FromJsonText<FriendActionListOptimized>(now);
      const auto taken = FromJsonText<FriendActionListOptimized>(parsed ? parsed->held : noted);
      if (!current || !taken) throw JsonError("no record");
      if (parsed && parsed->joined) {
        for (auto& [date, day] : taken->f) {
          if (day.ct.size() > 1 || (day.ct.size() == 1 && day.ct[0].size() % LineDigestLength != 0))
            throw JsonError("a noted day's chat lines are not run together");
          const std::string lines = day.ct.empty() ? std::string() : std::move(day.ct[0]);
          day.ct.clear();
          for (size_t at = 0; at < lines.size(); at += LineDigestLength)
            day.ct.push_back(lines.substr(at, LineDigestLength));
        }
      }
      current->Subtract(*taken, parsed.has_value());
      empty = current->f.empty();
      rest = ToJsonText(*current);
    } else {
      auto current = FromJsonText<FriendActionList>(now);
      if (!current) throw JsonError("no record");
      std::set<std::string> taken;
      if (parsed) {
        for (std::string& id : Strings::Split(parsed->held, IdSeparator, Strings::SplitMode::SkipEmpty))
          taken.insert(std::move(id));
      } else {
        const auto read = FromJsonText<FriendActionList>(noted);
        if (!read) throw JsonError("no record");
        for (const auto& action : read->actions)
          if (action && !action->guid.empty()) taken.insert(action->guid);
      }
      std::erase_if(current->actions, [&](const std::shared_ptr<FriendAction>& action) {
        return action && !action->guid.empty() &&
               taken.contains(parsed ? Digest(action->guid) : action->guid);
      });
      empty = current->actions.empty();
      rest = ToJsonText(*current);
    }
    return {empty ? Left::Kind::Nothing : Left::Kind::Rest, empty ? std::string() : std::move(rest)};
  } catch (const std::exception& error) {
    Log::Info(std::string("A friend-action entry changed into one that does not read: ") + error.what());
    return {};
  }
}

}  // namespace pt::FriendActionNote
