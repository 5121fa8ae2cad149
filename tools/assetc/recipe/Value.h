// What a recipe's expressions compute: a number, a vector, a colour, a text or a list.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "mesh/Math.h"

namespace pt {

/// A fault found where the line isn't known. The interpreter adds the line of the statement being run.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Value {
 public:
  enum class Kind { Number, Vector, Color, Text, List };

  Value(float number = 0) : numbers(number) {}
  Value(Vec2 vector) : Value(Vec4(vector, 0, 0), 2) {}
  Value(Vec3 vector) : Value(Vec4(vector, 0), 3) {}
  Value(Vec4 vector, int size) : kind(Kind::Vector), size(size), numbers(vector) {}
  Value(std::string text);
  Value(std::vector<Value> items);
  static Value FromColor(Vec4 color);

  Kind GetKind() const { return kind; }
  bool Is(Kind wanted) const { return kind == wanted; }
  int Size() const { return size; }
  /// All four components, unchecked; a number fills them all.
  Vec4 Numbers() const { return numbers; }

  // Each of these throws a ValueError when the value is something else. A number widens to a vector.
  float AsNumber() const;
  int AsInt() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  Vec4 AsColor() const;
  const std::string& AsText() const;
  const std::vector<Value>& AsList() const;
  std::vector<Vec2> AsOutline() const;
  std::vector<Vec3> AsPoints() const;

  bool IsTrue() const;
  std::string ToString() const;
  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void Mismatch(std::string_view wanted) const;

  Kind kind = Kind::Number;
  int size = 1;
  Vec4 numbers{0};
  std::shared_ptr<const std::string> text;
  std::shared_ptr<const std::vector<Value>> items;
};

/// Applies `combine` to each component of up to three numbers, vectors or colours. A number goes with any of
/// them.
template <class Combine>
Value CombineNumbers(std::span<const Value> operands, const Combine& combine) {
  const Value* widest = &operands[0];
  for (const Value& operand : operands) {
    if (operand.Is(Value::Kind::Text) || operand.Is(Value::Kind::List)) operand.AsNumber();
    if (operand.Size() > 1 && widest->Size() > 1 && operand.Size() != widest->Size()) {
      throw ValueError("'" + widest->ToString() + "' and '" + operand.ToString() + "' differ in length");
    }
    if (operand.Size() > widest->Size()) widest = &operand;
  }
  Vec4 result(0);
  for (int component = 0; component < widest->Size(); ++component) {
    std::array<float, 3> numbers{};
    for (size_t i = 0; i < std::min(operands.size(), numbers.size()); ++i)
      numbers[i] = operands[i].Numbers()[component];
    result[component] = combine(numbers);
  }
  if (widest->Is(Value::Kind::Color)) return Value::FromColor(result);
  return widest->Size() == 1 ? Value(result.x) : Value(result, widest->Size());
}

}  // namespace pt
