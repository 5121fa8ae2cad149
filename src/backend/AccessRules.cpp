#include "backend/AccessRules.h"

#include <algorithm>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "platform/base/Strings.h"

namespace pt::backend {

std::span<const AccessRule> GameAccessRules() {
  using enum Store;
  using enum Who;
  // clang-format off
  static const AccessRule rules[] = {
      // A visitor needs a player's save, but the gift box is private.
      {Documents, "users/{me}",             SignedIn, Read | Write, {"save_data", "gift_data"}},
      {Documents, "users/*",                SignedIn, Read,         {"save_data"}},
      {Documents, "remoteConfig/published", Anyone,   Read},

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
      {Trees,     "log/log/*/{me}/*",       SignedIn, Create},

      {Files,     "thumbnail/*/*",          SignedIn, Read},
      // A player's two pictures, under the first letter of the uid.
      {Files,     "thumbnail/{me[0]}/{me}",   SignedIn, Create | Change},
      {Files,     "thumbnail/{me[0]}/{me}_s", SignedIn, Create | Change},

      // The game reports from its first frame, before anyone has signed in.
      {Reports,   "analytics",              Anyone,   Create},
      {Reports,   "metrics",                Anyone,   Create},
      {Reports,   "attribution",            Anyone,   Create},
      {Reports,   "crashes",                Anyone,   Create},
  };
  // clang-format on
  return rules;
}

Caller Caller::Operator() {
  Caller caller("", {});
  caller.isOperator_ = true;
  return caller;
}

bool Caller::Names(std::string_view pattern, std::string_view key) const {
  if (pattern == "*") return true;
  if (!Strings::Contains(pattern, "{me")) return pattern == key;
  return !uid_.empty() &&
         Strings::Replace(Strings::Replace(pattern, "{me[0]}", uid_.substr(0, 1)), "{me}", uid_) == key;
}

bool Caller::Matches(std::string_view pattern, const Path& path) const {
  const std::vector<std::string> keys = Strings::Split(pattern, '/');
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == "**") return true;
    if (i == path.size() || !Names(keys[i], path[i])) return false;
  }
  return keys.size() == path.size();
}

bool Caller::May(Rights right, Store store, const Path& path, const std::string* field) const {
  return isOperator_ || std::ranges::any_of(rules, [&](const AccessRule& rule) {
           if (rule.store != store || !(rule.rights & right)) return false;
           if (rule.who == Who::SignedIn && uid_.empty()) return false;
           const auto namesField = [&](std::string_view name) { return Names(name, *field); };
           if (field && !rule.fields.empty() && std::ranges::none_of(rule.fields, namesField)) return false;
           return Matches(rule.pattern, path);
         });
}

void Caller::Demand(Rights right, Store store, const Path& path, const std::string* field) const {
  if (!May(right, store, path, field))
    throw Refusal(Status::PermissionDenied, "No access to " + JoinPath(path));
}

}  // namespace pt::backend
