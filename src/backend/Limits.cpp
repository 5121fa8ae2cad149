/*
 * Throws a Refusal for keys, paths and texts that break the limits or are not UTF-8. CheckPath
 * bounds the depth and hands each key to CheckKey, while CheckText walks a whole Json value; both
 * rely on IsUtf8, which only answers. JoinPath checks nothing itself, so CheckPath has to come
 * first.
 */
#include "backend/Limits.h"

#include <algorithm>

#include "backend/Refusal.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt::backend {

void CheckSize(size_t size, size_t limit, std::string_view what) {
  if (size > limit) throw Refusal(Status::TooLarge, Format("The {0} is larger than {1}", what, limit));
}

// Bytes that are no UTF-8 would be stored as U+FFFD, so two different keys could name one row.
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // A sequence cut off by the end of the text stops here, before the loop below could read past
    // it.
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload bits: for E2 82 AC, 0x7F >> 3 is 0x0F, so code goes
    // from 0x2 to 0x82 to 0x20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond the last code point are no UTF-8 either.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, a slash, but is refused as below Least[2], 0x80.
    if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

void CheckKey(std::string_view key) {
  CheckSize(key.size(), MaxKeyBytes, "key");
  if (!IsUtf8(key)) throw Refusal(Status::InvalidArgument, "A key must be UTF-8");
  const auto forbidden = [](char32_t c) { return c < 0x20 || c == 0x7F || c == '/'; };
  if (key.empty() || key == "." || key == ".." ||
      std::ranges::any_of(Strings::ToCodePoints(key), forbidden)) {
    throw Refusal(Status::InvalidArgument, "A key must be a single path segment");
  }
}

void CheckText(const Json& value) {
  if (value.isString() && !IsUtf8(value.AsString()))
    throw Refusal(Status::InvalidArgument, "A text must be UTF-8");
  if (value.isObject()) {
    for (const auto& [name, member] : value.members()) {
      if (!IsUtf8(name)) throw Refusal(Status::InvalidArgument, "A name must be UTF-8");
      CheckText(member);
    }
  }
  if (value.isArray()) {
    for (const Json& item : value.items()) CheckText(item);
  }
}

// An empty path passes, as does one of exactly MaxPathKeys keys.
void CheckPath(const Path& path) {
  CheckSize(path.size(), MaxPathKeys, "depth of the path");
  for (const std::string& key : path) CheckKey(key);
}

// No checked key is empty or holds a slash, so two different checked paths never join to the same
// text.
std::string JoinPath(const Path& path) { return Strings::Join(path, "/"); }

}  // namespace pt::backend
