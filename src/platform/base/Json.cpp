/*
 * Reads JSON text into a tree of values, gives checked access to that tree, and writes JSON back
 * out. For reading, nlohmann's parser sends events to TreeBuilder, which hangs each value under
 * the innermost open container. The accessors throw JsonError on a wrong type, while the lookups
 * by key answer a missing member with null. For writing, JsonWriter fills a buffer that is larger
 * than the text so far, and a single flag, needsComma, tells each piece whether a comma goes
 * before it. Dump joins the two halves by walking the tree with JsonWriter::Value.
 */
#include "platform/base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Assets.h"
#include "platform/base/Utf8.h"

namespace pt {
namespace {

// The 65th open container is refused. The limit also bounds the recursion of JsonWriter::Value
// over a parsed tree.
constexpr size_t DeepestNesting = 64;

// Builds our tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json root;

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // Integers above the signed 64-bit range become doubles and may lose digits:
    // 9223372036854775808 is the first of them.
    return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool key(std::string& name) override {
    // The member starts as null, and Slot hands out its value when the next event arrives. A
    // repeated key is kept as a second member; Find sees the first.
    open.back()->members().emplace_back(std::move(name), nullptr);
    return true;
  }
  bool start_object(size_t) override { return Open(Json::EmptyObject()); }
  bool start_array(size_t) override { return Open(Json::EmptyArray()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // Drops the library's bracketed error tag, which ends at the first space. Throwing is what
    // carries the failure out, since ParseText does not look at the parser's result.
    throw JsonError(std::string(message.substr(message.find(' ') + 1)));
  }

 private:
  // Where the next value goes: the root when nothing is open, a new item of an open array, or the
  // member that key() has just added.
  Json& Slot() {
    if (open.empty()) return root;
    return open.back()->isArray() ? open.back()->items().emplace_back()
                                  : open.back()->members().back().second;
  }
  bool Put(Json value) {
    Slot() = std::move(value);
    return true;
  }
  bool Open(Json container) {
    if (open.size() == DeepestNesting) throw JsonError("nested too deeply");
    // The address is taken after the move, so that it points into the tree and not at the
    // parameter.
    open.push_back(&(Slot() = std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  // The containers not yet closed, outermost first. The pointers hold because only the innermost
  // one grows: no outer vector gets a new element, and so moves its contents, while a child is
  // open.
  std::vector<Json*> open;
};

Json ParseText(std::string_view text, bool allowComments) {
  TreeBuilder builder;
  // The first flag makes letters after the end of the value an error; the second lets comments
  // pass.
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
  return std::move(builder.root);
}

template <class T, class Variant>
auto& Expect(Variant& value, const char* what) {
  auto* held = std::get_if<T>(&value);
  if (!held) throw JsonError(fmt::format("expected {}", what));
  return *held;
}

// The escape of a letter of the first 128: at most six letters, into `out`; returns the end.
char* Escape(char* out, char letter) {
  const auto two = [&](char second) {
    *out++ = '\\';
    *out++ = second;
    return out;
  };
  switch (letter) {
    case '"': return two('"');
    case '\\': return two('\\');
    case '\n': return two('n');
    case '\r': return two('r');
    case '\t': return two('t');
    default: return fmt::format_to(out, "\\u{:04x}", static_cast<int>(letter));
  }
}

// Whole numbers are most of the numbers in a save. Below 10000 the shortest form of one is its digits, which
// are quicker to write straight.
template <class Real>
char* WriteWholeNumber(char* out, Real value) {
  // The negated range test also turns NaN away. Negative zero is left to the general search,
  // because the cast to int would lose its sign.
  if (!(value > -10000 && value < 10000) || value != std::trunc(value) || (value == 0 && std::signbit(value)))
    return nullptr;
  out = std::to_chars(out, out + 8, static_cast<int>(value)).ptr;
  *out++ = '.';
  *out++ = '0';
  return out;
}

// Most of the other numbers of a save are places and sizes of a decimal or three, whose shortest form is
// those decimals: found here without the general search, as the whole numbers are.
char* WriteShortDecimal(char* out, float value) {
  if (!(value > -10000 && value < 10000)) return nullptr;
  const double exact = value;
  int64_t scale = 1;
  // Fewest decimals first, so the first match is the shortest. For 0.25, one decimal gives 2 / 10,
  // which differs; two give 25 / 100, which matches and is written as "0.25".
  for (int digits = 1; digits <= 3; ++digits) {
    scale *= 10;
    const double scaled = std::nearbyint(exact * static_cast<double>(scale));
    // Zero is passed over because -0.0 compares equal to it and would be written without its sign.
    if (scaled == 0 || static_cast<float>(scaled / static_cast<double>(scale)) != value) continue;
    auto decimals = static_cast<int64_t>(scaled);
    // The sign is written apart, as the whole part cannot carry it: for -0.5, -5 / 10 is 0.
    if (decimals < 0) {
      *out++ = '-';
      decimals = -decimals;
    }
    out = std::to_chars(out, out + 8, decimals / scale).ptr;
    *out++ = '.';
    for (int64_t place = scale / 10, rest = decimals % scale; place > 0; place /= 10) {
      *out++ = static_cast<char>('0' + rest / place);
      rest %= place;
    }
    return out;
  }
  return nullptr;
}

// Room that the longest number needs, with its ".0".
constexpr size_t LongestReal = 48;

// Writes the number into at least LongestReal letters at `out`; returns the end.
template <class Real>
char* WriteReal(char* out, Real value) {
  if (char* end = WriteWholeNumber(out, value)) return end;
  if constexpr (std::same_as<Real, float>) {
    if (char* end = WriteShortDecimal(out, value)) return end;
  }
  constexpr Real Largest = std::numeric_limits<Real>::max();
  // The clamp turns an infinity into the largest number of its sign. NaN is caught first, since
  // clamping needs values that can be ordered.
  const Real finite = std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
  char* end = std::to_chars(out, out + LongestReal - 2, finite).ptr;
  // Without the ".0" a whole number would read back as an integer: 12345 becomes "12345.0", while
  // "1e+20" already reads as a real.
  if (std::find_if(out, end, [](char letter) { return letter == '.' || letter == 'e'; }) == end) {
    *end++ = '.';
    *end++ = '0';
  }
  return end;
}

// The letters that a JSON text cannot hold as they are, and those that are not plain ASCII.
constexpr std::array<bool, 256> NeedsCare = [] {
  std::array<bool, 256> table{};
  for (size_t letter = 0; letter < table.size(); ++letter)
    table[letter] = letter < ' ' || letter > 0x7F || letter == '"' || letter == '\\';
  return table;
}();

// How many bytes from the start can be copied as they are. A result equal to the size means that
// the whole text can go through Plain.
size_t PlainLength(std::string_view text) {
  size_t plain = 0;
  while (plain < text.size() && !NeedsCare[static_cast<unsigned char>(text[plain])]) ++plain;
  return plain;
}

}  // namespace

Json::Json() = default;
// The variant starts at its first alternative, nullptr, which is what isNull tests for.
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(int64_t{value}) {}
Json::Json(int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Members value) : value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::EmptyObject() { return Members(); }
Json Json::EmptyArray() { return Array(); }

Json Json::Parse(std::string_view text) { return ParseText(text, false); }

Json Json::Load(const std::filesystem::path& file) {
  // A game file that does not read is damaged; any other file is for the caller to judge.
  const auto fail = [&file](std::string_view problem) {
    // Both ways out of this throw, so nothing after a call to fail runs. The type of the exception
    // tells a damaged asset from any other bad file.
    std::string line = fmt::format("{}: {}", file.string(), problem);
    if (Assets::Holds(file)) throw DamagedAsset(line);
    throw JsonError(line);
  };
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) fail("cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  try {
    return ParseText(text.view(), true);
  } catch (const JsonError& error) {
    fail(error.what());
    throw;
  }
}

std::string Json::Dump() const {
  JsonWriter writer;
  writer.Value(*this);
  return writer.Take();
}

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }

int Json::AsInt() const {
  const int64_t number = AsInt64();
  // Refuses rather than wraps: 3000000000 fits AsInt64 but throws here.
  if (!std::in_range<int>(number)) throw JsonError("the number is out of range");
  return static_cast<int>(number);
}

int64_t Json::AsInt64() const {
  if (isInteger()) return std::get<int64_t>(value);
  const double number = AsDouble();
  // Written so that NaN fails too. The bound itself is left out, because 2^63 is one more than the
  // largest int64_t. The cast then cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (!(std::abs(number) < 0x1p63)) throw JsonError("the number is out of range");
  return static_cast<int64_t>(number);
}

float Json::AsFloat() const {
  const auto number = static_cast<float>(AsDouble());
  // A double beyond the range of a float, such as 1e39, becomes infinite in the cast and is
  // refused here.
  if (!std::isfinite(number)) throw JsonError("the number is out of range");
  return number;
}

double Json::AsDouble() const {
  // Integers beyond 2^53 may be rounded here; AsInt64 reads them without going through a double.
  return isInteger() ? static_cast<double>(std::get<int64_t>(value)) : Expect<double>(value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::Array& Json::items() const { return Expect<Array>(value, "a list"); }
Json::Array& Json::items() { return Expect<Array>(value, "a list"); }
const Json::Members& Json::members() const { return Expect<Members>(value, "an object"); }
Json::Members& Json::members() { return Expect<Members>(value, "an object"); }

const Json* Json::Find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const Member& member : members()) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // Never destroyed: the threads that read ahead may still look things up while the process ends.
  static const Json& missing = *new Json();
  // A missing member gives a null value that can be indexed again, so a chain of keys needs no
  // test at each step.
  const Json* member = Find(key);
  return member ? *member : missing;
}

Json& Json::Set(std::string_view key, Json member) {
  if (isNull()) *this = EmptyObject();
  if (Json* existing = Find(key)) return *existing = std::move(member);
  // On a value that is neither null nor an object, members() throws. The returned reference lasts
  // until another member is added or removed.
  return members().emplace_back(key, std::move(member)).second;
}

Json& Json::Append(Json item) {
  if (isNull()) *this = EmptyArray();
  return items().emplace_back(std::move(item));
}

bool Json::Remove(std::string_view key) {
  // Takes out every member of that name, repeated keys included; for a value that is no object it
  // returns false.
  return isObject() &&
         std::erase_if(members(), [&](const Member& member) { return member.first == key; }) > 0;
}

// Member order counts, and so does the kind of number: the integer 1 and the double 1.0 are
// different.
bool Json::operator==(const Json& other) const { return value == other.value; }

// Doubling keeps the number of copies low as a text grows. The extra 256 covers small starts: an
// empty buffer asked for 10 letters gets 266.
void JsonWriter::Grow(size_t more) { text.resize(std::max(text.size() * 2, length + more + 256)); }

void JsonWriter::Key(std::string_view key) {
  if (PlainLength(key) == key.size()) {
    Plain(key, ':');
  } else {
    String(key);
    Append(':');
  }
  // Both branches leave the flag set, and the value must follow its colon without a comma.
  needsComma = false;
}

void JsonWriter::Integer(int64_t value) {
  // The smallest int64_t takes 20 letters with its sign, and the comma is one more.
  constexpr size_t Longest = 21;
  char* out = Room(Longest);
  if (std::exchange(needsComma, true)) *out++ = ',';
  length = static_cast<size_t>(std::to_chars(out, out + Longest, value).ptr - text.data());
}

void JsonWriter::Number(double value) {
  // WriteReal needs LongestReal letters for itself, so the comma is counted on top.
  char* out = Room(LongestReal + 1);
  if (std::exchange(needsComma, true)) *out++ = ',';
  length = static_cast<size_t>(WriteReal(out, value) - text.data());
}

void JsonWriter::Number(float value) {
  char* out = Room(LongestReal + 1);
  if (std::exchange(needsComma, true)) *out++ = ',';
  length = static_cast<size_t>(WriteReal(out, value) - text.data());
}

void JsonWriter::String(std::string_view value) {
  if (PlainLength(value) == value.size()) return Plain(value);
  if (std::exchange(needsComma, true)) Append(',');
  Append('"');
  while (!value.empty()) {
    // Each round copies the plain run in one piece and then deals with the one letter or sequence
    // that stopped it.
    const size_t plain = PlainLength(value);
    Append(value.substr(0, plain));
    value.remove_prefix(plain);
    if (value.empty()) break;

    // How many bytes of the input this round uses up: one for an escape or a broken byte, the
    // whole sequence for valid UTF-8.
    size_t letters = 1;
    if (static_cast<unsigned char>(value[0]) <= 0x7F) {
      constexpr size_t LongestEscape = 6;
      length = static_cast<size_t>(Escape(Room(LongestEscape), value[0]) - text.data());
    } else if (const size_t sequence = Utf8SequenceLength(value)) {
      Append(value.substr(0, letters = sequence));
    } else {
      // One broken letter in a name must not make the whole save unreadable.
      Append("\uFFFD");
    }
    value.remove_prefix(letters);
  }
  Append('"');
}

void JsonWriter::Value(const Json& value) {
  if (value.isNull()) return Null();
  if (value.isBool()) return Bool(value.AsBool());
  // Must come before the isNumber test, which accepts integers as well and would send them through
  // a double.
  if (value.isInteger()) return Integer(value.AsInt64());
  if (value.isNumber()) return Number(value.AsDouble());
  if (value.isString()) return String(value.AsString());
  if (value.isArray()) {
    BeginArray();
    for (const Json& item : value.items()) Value(item);
    return EndArray();
  }
  BeginObject();
  for (const auto& [key, member] : value.members()) {
    Key(key);
    Value(member);
  }
  EndObject();
}

}  // namespace pt
