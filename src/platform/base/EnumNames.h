#pragma once

// Enumerations whose member names are data: keys, file names, log texts. Each lists its names once.
//
//   NAMED_ENUM(Grade, None = -1, Normal, Rare);
//   EnumName(Grade::Rare) == "Rare"
//
// A member's value, where given, is a plain integer literal.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define NAMED_ENUM(Type, ...)                                                           \
  enum class Type : int { __VA_ARGS__ };                                                \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; } \
  static_assert(true)

// The same, inside a class.
#define NESTED_NAMED_ENUM(Type, ...)                                          \
  enum class Type : int { __VA_ARGS__ };                                      \
  friend constexpr const char* EnumDeclaration(Type) { return #__VA_ARGS__; } \
  static_assert(true)

namespace pt {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

// The members of one enumeration, in unsigned order of their values, so -1 comes last.
class EnumTable {
 public:
  struct Member {
    std::string name;
    int value = 0;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
  }

  const std::vector<Member>& members() const { return members_; }
  const Member* Find(int value) const;
  std::string Name(int value) const;
  std::optional<int> Parse(std::string_view name) const;

 private:
  std::vector<Member> members_;
};

// A value without a name prints as its number.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().Name(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
  return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

// Takes a name, in any case, or a number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<E>().Parse(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTable::Of<E>().members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace pt
