#include "backend/Limits.h"

#include <algorithm>

#include "backend/Refusal.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt::backend {

void CheckSize(size_t size, size_t limit, std::string_view what) {
  if (size > limit) throw Refusal(Status::TooLarge, Format("The {0} is larger than {1}", what, limit));
}

void CheckKey(std::string_view key) {
  CheckSize(key.size(), MaxKeyBytes, "key");
  // A byte that is no UTF-8 reads as U+FFFD, and would be stored as it, so two such keys could name one row.
  const auto forbidden = [](char32_t c) { return c < 0x20 || c == 0x7F || c == '/' || c == 0xFFFD; };
  if (key.empty() || key == "." || key == ".." ||
      std::ranges::any_of(Strings::ToCodePoints(key), forbidden)) {
    throw Refusal(Status::InvalidArgument, "A key must be a single path segment");
  }
}

void CheckPath(const Path& path) {
  CheckSize(path.size(), MaxPathKeys, "depth of the path");
  for (const std::string& key : path) CheckKey(key);
}

std::string JoinPath(const Path& path) { return Strings::Join(path, "/"); }

}  // namespace pt::backend
