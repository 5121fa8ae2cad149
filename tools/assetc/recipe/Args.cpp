/*
 * Hands the arguments of one statement to whatever runs it, each at most once. `used` and `values`
 * run parallel to the statement's arguments: the first marks what has been taken, the second keeps
 * results already worked out. Reading by position goes through NextIndex and ValueAt, reading by
 * key through GetExpression. CheckAllUsed comes last and turns any leftover into an error. The
 * statement and the dice are held by reference, so both must outlive the object.
 */
#include "recipe/Args.h"

#include <fmt/format.h>

#include <algorithm>

namespace pt {

Args::Args(const Statement& statement, std::shared_ptr<Scope> scope, Dice& dice)
    : statement(statement),
      scope(std::move(scope)),
      dice(dice),
      used(statement.arguments.size()),
      values(statement.arguments.size()) {}

void Args::Fail(const std::string& reason) const {
  throw RecipeError(statement.where, fmt::format("{}: {}", statement.command, reason));
}

// The word is compared as written, without a look into the scope, so it is taken as the flag even
// if a variable has that name. Only the first match is marked; a repeated flag stays unread.
bool Args::Flag(std::string_view word) {
  for (size_t i = 0; i < used.size(); ++i) {
    const auto& [key, value] = statement.arguments[i];
    if (used[i] || !key.empty() || value.kind != Expression::Kind::Name || value.text != word) continue;
    used[i] = true;
    return true;
  }
  return false;
}

// Flags are not told apart here: an unread bare word counts as the next argument by position.
std::optional<size_t> Args::NextIndex() const {
  for (size_t i = 0; i < used.size(); ++i) {
    if (!used[i] && statement.arguments[i].key.empty()) return i;
  }
  return std::nullopt;
}

// The result is kept because an expression may roll the dice. Evaluating it again could give
// another value and would shift every later roll.
const Value& Args::ValueAt(size_t index) {
  if (!values[index]) values[index] = Evaluate(statement.arguments[index].value, *scope);
  return *values[index];
}

// A bare word counts as a value only if it is a variable in scope, `true` or `false`; any other
// may be a flag that has not been asked for yet.
bool Args::IsValue(size_t index) const {
  const auto& [key, value] = statement.arguments[index];
  if (used[index] || !key.empty()) return false;
  return value.kind != Expression::Kind::Name || scope->Find(value.text) || value.text == "true" ||
         value.text == "false";
}

// A bare word gives way to a variable of that name only if the variable holds a text. If it holds
// a number, say, the word stands for itself.
std::string Args::NameOf(const Expression& expression) const {
  if (expression.kind != Expression::Kind::Name) return Evaluate(expression, *scope).AsText();
  const Value* value = scope->Find(expression.text);
  return value && value->Is(Value::Kind::Text) ? value->AsText() : expression.text;
}

bool Args::HasNext() const { return NextIndex().has_value(); }

const Expression& Args::NextExpression(std::string_view what) {
  const std::optional<size_t> index = NextIndex();
  if (!index) Fail(fmt::format("{} is missing", what));
  used[*index] = true;
  return statement.arguments[*index].value;
}

Value Args::Next(std::string_view what) {
  // The index is noted first, since NextExpression marks the argument as read and NextIndex would
  // then move on. If there is none, NextExpression fails before the index is used.
  const std::optional<size_t> index = NextIndex();
  NextExpression(what);
  return ValueAt(*index);
}

std::string Args::NextName(std::string_view what) { return NameOf(NextExpression(what)); }

std::optional<Value> Args::NextIf(Value::Kind kind) {
  for (size_t i = 0; i < used.size(); ++i) {
    if (!IsValue(i)) continue;
    // Only the first unread value is considered. If its kind is wrong the search ends, so a later
    // argument never jumps the queue; possible flags before it are passed over.
    if (!ValueAt(i).Is(kind)) break;
    used[i] = true;
    return ValueAt(i);
  }
  return std::nullopt;
}

// Looks at read arguments too, so the answer stays the same after Get has taken the key.
bool Args::Has(std::string_view key) const {
  return std::any_of(statement.arguments.begin(), statement.arguments.end(),
                     [&](const Argument& argument) { return argument.key == key; });
}

const Expression* Args::GetExpression(std::string_view key) {
  for (size_t i = 0; i < used.size(); ++i) {
    if (used[i] || statement.arguments[i].key != key) continue;
    used[i] = true;
    return &statement.arguments[i].value;
  }
  return nullptr;
}

std::optional<Value> Args::Get(std::string_view key) {
  const Expression* expression = GetExpression(key);
  return expression ? std::optional(Evaluate(*expression, *scope)) : std::nullopt;
}

float Args::Number(std::string_view key, float fallback) { return Get(key).value_or(fallback).AsNumber(); }

int Args::Int(std::string_view key, int fallback) {
  return Get(key).value_or(static_cast<float>(fallback)).AsInt();
}

Vec3 Args::Vector(std::string_view key, Vec3 fallback) { return Get(key).value_or(fallback).AsVec3(); }

std::string Args::Name(std::string_view key, std::string fallback) {
  const Expression* expression = GetExpression(key);
  return expression ? NameOf(*expression) : fallback;
}

std::vector<std::pair<std::string, Value>> Args::Rest() {
  std::vector<std::pair<std::string, Value>> rest;
  for (size_t i = 0; i < used.size(); ++i) {
    if (used[i] || statement.arguments[i].key.empty()) continue;
    used[i] = true;
    rest.emplace_back(statement.arguments[i].key, ValueAt(i));
  }
  return rest;
}

Args::Pose Args::GetPose() {
  Pose pose;
  pose.position = Vector("at", Vec3(0));
  // `x y z` add to `at` and do not replace it: at 1,0,0 with x=2 gives 3,0,0. The angles below
  // work the same way.
  pose.position += Vec3{Number("x", 0), Number("y", 0), Number("z", 0)};
  Vec3 angles = Vector("rot", Vec3(0));
  angles += Vec3{Number("rx", 0), Number("ry", 0), Number("rz", 0)};
  pose.rotation = FromEuler(angles);
  // This needs the finished position, as the direction runs from there to the target. The rotation
  // from `rot` stands on the right, so it is applied first and then turned towards the target.
  if (const auto target = Get("look"))
    pose.rotation = LookRotation(target->AsVec3() - pose.position) * pose.rotation;
  pose.scale = Vector("scale", Vec3(1));
  return pose;
}

Mat4 Args::Placement() {
  const Pose pose = GetPose();
  return Compose(pose.position, pose.rotation, pose.scale);
}

Value Args::Evaluate(const Expression& expression, const Scope& in) const {
  return pt::Evaluate(expression, in, dice);
}

// The new scope is a child of the one where the definition stands, not of the caller's. A
// parameter is filled by key first, then by position if it has no default, and otherwise through
// NextLike. Each is set before the next is handled, so a default may use the parameters before it.
std::shared_ptr<Scope> Args::Bind(const Scope::Definition& definition) {
  const auto inner = definition.scope->MakeChild();
  for (const Expression& parameter : definition.statement->arguments[0].value.operands) {
    std::optional<Value> value = Get(parameter.text);
    if (!value && parameter.kind != Expression::Kind::Default) value = Next("'" + parameter.text + "'");
    // The default is evaluated even when an argument replaces it, because its kind decides which
    // arguments fit.
    if (!value) value = NextLike(Evaluate(parameter.operands[0], *inner));
    inner->Set(parameter.text, *value);
  }
  return inner;
}

// Unlike NextIf, this searches on past values that do not fit: for a colour default, a number is
// passed over and a colour after it is taken.
Value Args::NextLike(const Value& fallback) {
  // Colours go to colour parameters and the rest to the others, so a caller may give either without the
  // other.
  for (size_t i = 0; i < used.size(); ++i) {
    if (!IsValue(i) || ValueAt(i).Is(Value::Kind::Color) != fallback.Is(Value::Kind::Color)) continue;
    used[i] = true;
    return ValueAt(i);
  }
  return fallback;
}

void Args::CheckAllUsed() const {
  for (size_t i = 0; i < used.size(); ++i) {
    if (used[i]) continue;
    const auto& [key, value] = statement.arguments[i];
    if (!key.empty()) Fail(fmt::format("'{}=' is not understood, or is given twice", key));
    if (value.kind == Expression::Kind::Name) Fail(fmt::format("'{}' is not understood", value.text));
    // The position counts from 1 and includes arguments with keys.
    Fail(fmt::format("argument {} is one too many", i + 1));
  }
}

}  // namespace pt
