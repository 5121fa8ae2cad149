// The functions that every recipe can call.
#include <cmath>

#include "mesh/Curve.h"
#include "mesh/Easing.h"
#include "recipe/Scope.h"

namespace pt {
namespace {

using Arguments = std::span<const Value>;
using Numbers = std::span<const float>;

/// A function of plain numbers, which then works on vectors and colours too.
template <auto Combine>
Value Each(Arguments arguments, Dice&) {
  return CombineNumbers(arguments, Combine);
}

// Combines from left to right, two at a time, which lets `min` and `max` take more than two
// arguments: 4, 2, 7 becomes min(4, 2) = 2, then min(2, 7) = 2.
template <auto Combine>
Value Fold(Arguments arguments, Dice&) {
  Value result = arguments[0];
  for (const Value& next : arguments.subspan(1)) result = CombineNumbers(std::array{result, next}, Combine);
  return result;
}

// For optional arguments at the end of a call.
float NumberOr(Arguments arguments, size_t index, float fallback) {
  return index < arguments.size() ? arguments[index].AsNumber() : fallback;
}

// Fills the missing parts with zeros, so that the geometry functions take one, two or three
// numbers: the length of 3,4 is worked out from 3,4,0 and gives 5.
Vec3 Padded(const Value& value) {
  if (value.Size() == 1) return {value.AsNumber(), 0, 0};
  return value.Size() == 2 ? Vec3(value.AsVec2(), 0) : value.AsVec3();
}

Value Mix(const Value& a, const Value& b, float u) {
  return CombineNumbers(std::array{a, b}, [u](Numbers n) { return glm::mix(n[0], n[1], u); });
}

// Times stand at the odd indices and their values at the even ones after them; the times must
// rise. keys(1.5, 1, 10, 2, 20) lies halfway between times 1 and 2, where smoothstep gives 0.5, so
// the result is 15. Before the first time and after the last, the nearest value holds.
Value Keys(Arguments a, Dice&) {
  const float time = a[0].AsNumber();
  if (a.size() % 2 == 0) throw ValueError("'keys' takes a time, then pairs of a time and a value");
  if (time <= a[1].AsNumber()) return a[2];
  for (size_t i = 3; i < a.size(); i += 2) {
    const float from = a[i - 2].AsNumber(), to = a[i].AsNumber();
    // Earlier rounds have ruled out times before `from`, so two equal times make a jump and their
    // empty span never reaches smoothstep.
    if (time < to) return Mix(a[i - 1], a[i + 1], glm::smoothstep(from, to, time));
  }
  return a.back();
}

Value Ease(Arguments a, Dice&) {
  const Easing easing = FindEasing(a[0].AsText());
  if (!easing) throw ValueError("there is no easing '" + a[0].AsText() + "'");
  // The input is clamped, so a time outside 0 to 1 gives the easing's start or end.
  return easing(glm::clamp(a[1].AsNumber(), 0.0f, 1.0f));
}

/// Light leans to cream and shade to violet, so neither goes grey.
Value Shade(const Value& color, float amount) {
  const Vec4 base = color.AsColor();
  // The sign chooses the target and the size says how far to go; 0 changes nothing and the alpha
  // is kept. White with -0.2 moves a fifth of the way to 0.22, 0.17, 0.34 and becomes 0.844,
  // 0.834, 0.868.
  const Vec3 target = amount > 0 ? Vec3(1, 0.99f, 0.94f) : Vec3(base) * Vec3(0.22f, 0.17f, 0.34f);
  return Value::FromColor({glm::mix(Vec3(base), target, std::abs(amount)), base.a});
}

// `corners` counts outer and inner points together, which is why `star` passes twice its number of
// tips, and `circle` gives the same radius twice. The first point lies on +y and the next ones go
// towards -x: four corners of radius 1 are 0,1 then -1,0 then 0,-1 then 1,0.
Value Star(int corners, float outer, float inner) {
  std::vector<Value> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = Tau * static_cast<float>(i) / static_cast<float>(corners);
    points.emplace_back(Vec2(-std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outer : inner));
  }
  return points;
}

Value Curve(Arguments a, bool closed) {
  const int steps = static_cast<int>(NumberOr(a, 1, 4));
  const auto toList = [](const auto& points) { return std::vector<Value>(points.begin(), points.end()); };
  // The first point decides for the whole list: with three numbers it is read as points in space,
  // otherwise as a flat outline. The check for an empty list has to come first, as there is no
  // point to look at.
  if (!a[0].AsList().empty() && a[0].AsList()[0].Size() == 3)
    return toList(SmoothCurve(a[0].AsPoints(), steps, closed));
  return toList(SmoothCurve(a[0].AsOutline(), steps, closed));
}

// The number in an entry is the fewest arguments the function needs. The functions read that many
// without checking, so it must not be lower than what they use. Angles are in degrees, and `sqrt`
// takes a negative number as 0.
const FunctionSet Arithmetic{
    {"sin", 1, Each<[](Numbers n) { return std::sin(glm::radians(n[0])); }>},
    {"cos", 1, Each<[](Numbers n) { return std::cos(glm::radians(n[0])); }>},
    {"tan", 1, Each<[](Numbers n) { return std::tan(glm::radians(n[0])); }>},
    {"atan2", 2, Each<[](Numbers n) { return glm::degrees(std::atan2(n[0], n[1])); }>},
    {"sqrt", 1, Each<[](Numbers n) { return std::sqrt(std::max(n[0], 0.0f)); }>},
    {"exp", 1, Each<[](Numbers n) { return std::exp(n[0]); }>},
    {"abs", 1, Each<[](Numbers n) { return std::abs(n[0]); }>},
    {"floor", 1, Each<[](Numbers n) { return std::floor(n[0]); }>},
    {"round", 1, Each<[](Numbers n) { return std::round(n[0]); }>},
    {"sign", 1, Each<[](Numbers n) { return glm::sign(n[0]); }>},
    {"clamp", 3, Each<[](Numbers n) { return glm::clamp(n[0], n[1], n[2]); }>},
    {"mix", 3, Each<[](Numbers n) { return glm::mix(n[0], n[1], n[2]); }>},
    {"smooth", 3, Each<[](Numbers n) { return glm::smoothstep(n[0], n[1], n[2]); }>},
    {"smin", 3, Each<[](Numbers n) { return SmoothMin(n[0], n[1], n[2]); }>},
    {"min", 2, Fold<[](Numbers n) { return std::min(n[0], n[1]); }>},
    {"max", 2, Fold<[](Numbers n) { return std::max(n[0], n[1]); }>},
    {"keys", 3, Keys},
    {"ease", 2, Ease},
};

const FunctionSet Geometry{
    {"length", 1, [](Arguments a, Dice&) -> Value { return glm::length(Padded(a[0])); }},
    {"dot", 2, [](Arguments a, Dice&) -> Value { return glm::dot(Padded(a[0]), Padded(a[1])); }},
    {"cross", 2, [](Arguments a, Dice&) -> Value { return glm::cross(a[0].AsVec3(), a[1].AsVec3()); }},
    {"normalize", 1,
     [](Arguments a, Dice&) {
       // The result has as many numbers as the input, but at least two: 3,4 gives 0.6,0.8, and a
       // lone 5 gives 1,0. The zero vector is the fallback for an input without a direction.
       return Value(Vec4(NormalizeOr(Padded(a[0]), Vec3(0)), 0), std::max(a[0].Size(), 2));
     }},
    {"polar", 2,
     [](Arguments a, Dice&) -> Value {
       // The point starts on the +z axis at the given radius and height and is then turned about
       // y, so polar(2, 0, 1) is 0,1,2.
       return FromEuler({0, a[1].AsNumber(), 0}) * Vec3(0, NumberOr(a, 2, 0), a[0].AsNumber());
     }},
    {"turn", 2,
     [](Arguments a, Dice&) -> Value { return FromEuler({0, a[1].AsNumber(), 0}) * a[0].AsVec3(); }},
    {"along", 2,
     [](Arguments a, Dice&) -> Value {
       return CurvePoint(a[0].AsPoints(), a[1].AsNumber(), NumberOr(a, 2, 0) != 0);
     }},
    {"circle", 1,
     [](Arguments a, Dice&) {
       return Star(static_cast<int>(NumberOr(a, 1, 16)), a[0].AsNumber(), a[0].AsNumber());
     }},
    {"star", 3, [](Arguments a, Dice&) { return Star(a[0].AsInt() * 2, a[1].AsNumber(), a[2].AsNumber()); }},
    {"curve", 1, [](Arguments a, Dice&) { return Curve(a, true); }},
    {"trail", 1, [](Arguments a, Dice&) { return Curve(a, false); }},
    {"edge", 2,
     [](Arguments a, Dice&) -> Value { return OutlineDistance(a[0].AsOutline(), a[1].AsVec2(), true); }},
    {"away", 2,
     [](Arguments a, Dice&) -> Value { return OutlineDistance(a[0].AsOutline(), a[1].AsVec2(), false); }},
    {"len", 1, [](Arguments a, Dice&) -> Value { return static_cast<float>(a[0].AsList().size()); }},
};

// `rand` and `pick` each use up one roll of the shared dice, so adding a call changes what later
// ones return. `noise` does not touch the dice and depends on its position alone.
const FunctionSet Chance{
    {"rand", 0,
     [](Arguments a, Dice& dice) {
       // No argument means 0 to 1, one means 0 to that value, two mean from the first to the
       // second. A vector gets a single roll for all its parts: between 0,0 and 2,4 a roll of 0.5
       // gives 1,2.
       return a.size() < 2 ? Mix(0, a.empty() ? 1 : a[0], dice.Next()) : Mix(a[0], a[1], dice.Next());
     }},
    {"pick", 1,
     [](Arguments a, Dice& dice) {
       const std::vector<Value>& list = a[0].AsList();
       if (list.empty()) throw ValueError("the list is empty");
       // A roll of 0.5 on four items picks index 2. This relies on rolls staying below 1, as a
       // roll of 1 would point past the end.
       return list[static_cast<size_t>(dice.Next() * static_cast<float>(list.size()))];
     }},
    {"noise", 1, [](Arguments a, Dice&) -> Value { return Noise(Padded(a[0])); }},
};

// These all keep the colour's alpha except `alpha`, which replaces it. `dark` is Shade with the
// amount negated, and `vary` rolls an amount on either side of zero, up to 0.1 each way by
// default.
const FunctionSet Colors{
    {"light", 1, [](Arguments a, Dice&) { return Shade(a[0], NumberOr(a, 1, 0.3f)); }},
    {"dark", 1, [](Arguments a, Dice&) { return Shade(a[0], -NumberOr(a, 1, 0.2f)); }},
    {"vary", 1,
     [](Arguments a, Dice& dice) { return Shade(a[0], NumberOr(a, 1, 0.1f) * dice.Between(-1, 1)); }},
    {"alpha", 2,
     [](Arguments a, Dice&) { return Value::FromColor({Vec3(a[0].AsColor()), a[1].AsNumber()}); }},
};

}  // namespace
}  // namespace pt
