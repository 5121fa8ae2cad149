// The arguments of the statement being run. They are evaluated when asked for, and one that no command asked
// for is reported as a fault, which catches misspellings.
#pragma once

#include <optional>

#include "recipe/Scope.h"

namespace pt {

class Args {
 public:
  struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
  };

  Args(const Statement& statement, std::shared_ptr<Scope> scope, Dice& dice);

  const Statement& Source() const { return statement; }
  const Block& Body() const { return statement.block; }
  [[noreturn]] void Fail(const std::string& reason) const;

  /// Whether the bare word is there. Ask for flags before the arguments given by position.
  bool Flag(std::string_view word);

  // By position, in order. `what` names the argument when it is missing.
  bool HasNext() const;
  Value Next(std::string_view what);
  /// A bare word, or any expression that gives a text.
  std::string NextName(std::string_view what);
  const Expression& NextExpression(std::string_view what);
  /// The next argument if it is of this kind.
  std::optional<Value> NextIf(Value::Kind kind);

  // By key. Each argument is handed out once, so a key that is repeated can be asked for again.
  bool Has(std::string_view key) const;
  std::optional<Value> Get(std::string_view key);
  const Expression* GetExpression(std::string_view key);
  float Number(std::string_view key, float fallback);
  int Int(std::string_view key, int fallback);
  Vec3 Vector(std::string_view key, Vec3 fallback);
  std::string Name(std::string_view key, std::string fallback = {});
  /// Every `key=value` not yet asked for, in order.
  std::vector<std::pair<std::string, Value>> Rest();

  /// What `@`, `x y z`, `rot`, `rx ry rz`, `look` and `scale` say.
  Pose GetPose();
  Mat4 Placement();

  /// For expressions evaluated many times: set variables in a child of `GetScope()` and pass it here.
  Value Evaluate(const Expression& expression, const Scope& in) const;
  const std::shared_ptr<Scope>& GetScope() const { return scope; }
  Dice& GetDice() const { return dice; }
  /// A scope for the body of a definition, with its parameters taken from these arguments.
  std::shared_ptr<Scope> Bind(const Scope::Definition& definition);

  /// Counts every argument as read, for a statement that is run again later.
  void Defer() { used.assign(used.size(), true); }
  void CheckAllUsed() const;

 private:
  std::optional<size_t> NextIndex() const;
  const Value& ValueAt(size_t index);
  /// Whether an argument is unread, given by position, and not a flag.
  bool IsValue(size_t index) const;
  Value NextLike(const Value& fallback);
  std::string NameOf(const Expression& expression) const;

  const Statement& statement;
  std::shared_ptr<Scope> scope;
  Dice& dice;
  std::vector<bool> used;
  std::vector<std::optional<Value>> values;
};

}  // namespace pt
