/*
 * Reads the text of an enumeration's member list into a table of names and values, then answers
 * lookups both ways. The constructor parses and sorts by value, which the binary search in Find
 * relies on. Name goes through Find, while Parse walks the names and falls back on reading a
 * number.
 */
#include "platform/base/EnumNames.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pt {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return tolower(x) == tolower(y); });
}

unsigned Order(const EnumTable::Member& member) { return static_cast<unsigned>(member.value); }

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  std::string text(declaration);
  std::erase(text, ' ');
  int next = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string member = text.substr(start, end - start);
    const size_t equals = member.find('=');
    if (equals != std::string::npos) next = std::stoi(member.substr(equals + 1), nullptr, 0);
    // A member without a literal follows the one before it: "None=-1,Normal,Rare" gives -1, 0 and
    // 1.
    members_.push_back({member.substr(0, equals), next++});
    start = end + 1;
  }
  // Members that share a value keep their declared order, so Find returns the first declared.
  std::ranges::stable_sort(members_, {}, Order);
}

const EnumTable::Member* EnumTable::Find(int value) const {
  const auto found = std::ranges::lower_bound(members_, static_cast<unsigned>(value), {}, Order);
  return found != members_.end() && found->value == value ? &*found : nullptr;
}

std::string EnumTable::Name(int value) const {
  const Member* member = Find(value);
  return member ? member->name : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
  // The exact spelling goes first, so names that differ only in case each find their own value.
  auto found = std::ranges::find(members_, name, &Member::name);
  if (found == members_.end()) {
    found =
        std::ranges::find_if(members_, [&](const Member& member) { return SameLetters(member.name, name); });
  }
  if (found != members_.end()) return found->value;

  // A number needs no member of that value, but it must fill the whole text: "7" passes, "7x" does
  // not.
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return number;
}

}  // namespace pt
