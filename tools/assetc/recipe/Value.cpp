/*
 * Converts, checks and prints the values of expressions. The As... methods are the gate between a
 * recipe and the code that uses its values: each tests the kind and goes through Mismatch, which
 * throws with the value printed by ToString. Texts and lists sit behind pointers to const data, so
 * copies of a Value share them.
 */
#include "recipe/Value.h"

#include <fmt/format.h>

#include <cmath>

namespace pt {

Value::Value(std::string text)
    : kind(Kind::Text), text(std::make_shared<const std::string>(std::move(text))) {}

Value::Value(std::vector<Value> items)
    : kind(Kind::List), items(std::make_shared<const std::vector<Value>>(std::move(items))) {}

Value Value::FromColor(Vec4 color) {
  Value value(color, 4);
  value.kind = Kind::Color;
  return value;
}

float Value::AsNumber() const {
  if (kind != Kind::Number) Mismatch("a number");
  // A division by zero goes unnoticed in the arithmetic itself and is reported once its result is
  // used as a number.
  if (!std::isfinite(numbers.x)) Mismatch("a finite number");
  return numbers.x;
}

// Rounds to the nearest, with halves away from zero: 2.5 gives 3.
int Value::AsInt() const { return static_cast<int>(std::lround(AsNumber())); }

Vec2 Value::AsVec2() const {
  if (kind != Kind::Number && (kind != Kind::Vector || size != 2)) Mismatch("two numbers");
  return numbers;
}

Vec3 Value::AsVec3() const {
  if (kind != Kind::Number && (kind != Kind::Vector || size != 3)) Mismatch("three numbers");
  // One sum tests all three, since an infinity or NaN in any component carries through, even when
  // opposite infinities meet.
  if (!std::isfinite(numbers.x + numbers.y + numbers.z)) Mismatch("finite numbers");
  return numbers;
}

Vec4 Value::AsColor() const {
  if (kind != Kind::Color) Mismatch("a colour");
  // Arithmetic on colours isn't limited to 0..1, so #FFFFFF * 2 is brought back to white here.
  return glm::clamp(numbers, 0.0f, 1.0f);
}

const std::string& Value::AsText() const {
  if (kind != Kind::Text) Mismatch("a text");
  return *text;
}

const std::vector<Value>& Value::AsList() const {
  if (kind != Kind::List) Mismatch("a list");
  return *items;
}

std::vector<Vec2> Value::AsOutline() const {
  std::vector<Vec2> points;
  for (const Value& item : AsList()) points.push_back(item.AsVec2());
  if (points.size() < 2) Mismatch("two points or more");
  return points;
}

std::vector<Vec3> Value::AsPoints() const {
  std::vector<Vec3> points;
  for (const Value& item : AsList()) points.push_back(item.AsVec3());
  if (points.size() < 2) Mismatch("two points or more");
  return points;
}

bool Value::IsTrue() const {
  if (kind == Kind::Text) return !text->empty();
  if (kind == Kind::List) return !items->empty();
  // One component other than zero is enough, so even opaque black is true through its alpha.
  return numbers != Vec4(0);
}

std::string Value::ToString() const {
  if (kind == Kind::Text) return *text;
  if (kind == Kind::Color) {
    // AsColor can't fail here, which matters because Mismatch itself calls ToString.
    const glm::ivec4 bytes = glm::round(AsColor() * 255.0f);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
  }
  std::vector<std::string> pieces;
  if (kind == Kind::List) {
    for (const Value& item : *items) pieces.push_back(item.ToString());
    return fmt::format("[{}]", fmt::join(pieces, " "));
  }
  for (int i = 0; i < size; ++i) pieces.push_back(fmt::format("{:g}", numbers[i]));
  return fmt::format("{}", fmt::join(pieces, ","));
}

bool Value::operator==(const Value& other) const {
  // Nothing widens in a comparison: the number 1 doesn't equal the vector 1,1.
  if (kind != other.kind || size != other.size) return false;
  if (kind == Kind::Text) return *text == *other.text;
  if (kind == Kind::List) return *items == *other.items;
  for (int i = 0; i < size; ++i) {
    if (numbers[i] != other.numbers[i]) return false;
  }
  return true;
}

void Value::Mismatch(std::string_view wanted) const {
  throw ValueError(fmt::format("expected {}, not '{}'", wanted, ToString()));
}

}  // namespace pt
