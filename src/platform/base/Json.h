#pragma once

// A JSON value. Members keep their order and integers keep all 64 bits. The tree is for reading; records are
// written straight to text (see Record.h).

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pt {

// Bad text, or a value of another type than the one asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  using Array = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Members = std::vector<Member>;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array value);
  Json(Members value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json EmptyObject();
  static Json EmptyArray();

  // Throws JsonError for bad text and for nesting too deep to be honest data.
  static Json Parse(std::string_view text);
  // As Parse, for our own assets: comments are allowed, and errors name the file.
  static Json Load(const std::filesystem::path& file);
  // One line, without white space.
  std::string Dump() const;

  bool isNull() const { return value.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(value); }
  bool isInteger() const { return std::holds_alternative<int64_t>(value); }
  bool isNumber() const { return isInteger() || std::holds_alternative<double>(value); }
  bool isString() const { return std::holds_alternative<std::string>(value); }
  bool isArray() const { return std::holds_alternative<Array>(value); }
  bool isObject() const { return std::holds_alternative<Members>(value); }

  // These throw JsonError for another type or a number that does not fit. Integers drop a fraction.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Array& items() const;
  Array& items();
  const Members& members() const;
  Members& members();

  // Null when this is no object or has no such member.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  // A null value when the member is missing.
  const Json& operator[](std::string_view key) const;

  // Set and Append turn a null value into an object or an array.
  Json& Set(std::string_view key, Json member);
  Json& Append(Json item);
  bool Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Members> value;
};

// Appends JSON to a text, adding the commas itself.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  // A key that is known to need no escaping, such as the name of a field.
  void PlainKey(std::string_view key) {
    Plain(key, ':');
    needsComma = false;
  }
  void Null() { Raw("null"); }
  void Bool(bool value) { value ? Raw("true") : Raw("false"); }
  void Integer(int64_t value);
  // The shortest text that reads back to the same value. JSON has no infinity or NaN, so those are written as
  // the largest number and as zero.
  void Number(double value);
  void Number(float value);
  void String(std::string_view value);
  void Value(const Json& value);

  // Room for a text of about that length, so that a large one is not copied as it grows.
  void Reserve(size_t length) {
    if (length > text.size()) text.resize(length);
  }
  std::string Take() {
    text.resize(length);
    length = 0;
    return std::move(text);
  }

 private:
  // The text is written into `text` up to `length`; what lies beyond is room, so that each piece is copied
  // in without the string's own bookkeeping, or its zeroing, for every letter.
  char* Room(size_t more) {
    if (length + more > text.size()) Grow(more);
    return text.data() + length;
  }
  void Grow(size_t more);
  void Open(char bracket) {
    char* out = Room(2);
    if (std::exchange(needsComma, false)) *out++ = ',';
    *out++ = bracket;
    length = static_cast<size_t>(out - text.data());
  }
  void Close(char bracket) {
    *Room(1) = bracket;
    ++length;
    needsComma = true;
  }
  template <size_t Size>
  void Raw(const char (&token)[Size]) {
    char* out = Room(Size);
    if (std::exchange(needsComma, true)) *out++ = ',';
    for (size_t i = 0; i + 1 < Size; ++i) *out++ = token[i];
    length = static_cast<size_t>(out - text.data());
  }
  // A text without a letter that needs escaping, quoted in one piece, after its comma and before `after`
  // where there is one. Nearly every key and text of a save is one.
  void Plain(std::string_view value, char after = 0) {
    char* out = Room(value.size() + 4);
    if (std::exchange(needsComma, true)) *out++ = ',';
    *out++ = '"';
    out = std::copy(value.begin(), value.end(), out);
    *out++ = '"';
    if (after) *out++ = after;
    length = static_cast<size_t>(out - text.data());
  }
  // Appends letters that the caller has already made safe.
  void Append(std::string_view letters) {
    std::copy(letters.begin(), letters.end(), Room(letters.size()));
    length += letters.size();
  }
  void Append(char letter) {
    *Room(1) = letter;
    ++length;
  }

  std::string text;
  size_t length = 0;
  bool needsComma = false;
};

}  // namespace pt
