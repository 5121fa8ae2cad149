/*
 * Evaluates expression trees against a chain of scopes. Evaluate builds an Evaluator, which walks
 * the tree recursively, looks names up from the innermost scope outwards and draws chance from the
 * one Dice it was given. A call prefers a function defined in the recipe and falls back on the
 * built-in table, which FunctionSet objects fill. Faults leave as ValueErrors, without a line
 * number.
 */
#include "recipe/Scope.h"

#include <fmt/format.h>

#include <cmath>

namespace pt {
namespace {

using Kind = Expression::Kind;

// The table is a local static so that it exists as soon as the first FunctionSet is constructed,
// whichever source file is initialised first.
std::unordered_map<std::string, FunctionEntry>& Functions() {
  static std::unordered_map<std::string, FunctionEntry> functions;
  return functions;
}

// The kind is part of the key, so a `fn` and a `part` of the same name don't replace each other.
std::string DefinitionKey(std::string_view kind, const std::string& name) {
  return std::string(kind) + ' ' + name;
}

Value Arithmetic(char op, const Value& left, const Value& right) {
  // Only the left side decides: "n" + 1 gives "n1", whereas 1 + "n" goes on to CombineNumbers and
  // throws.
  if (op == '+' && left.Is(Value::Kind::Text)) return left.AsText() + right.ToString();
  if (op == '+' && left.Is(Value::Kind::List)) {
    std::vector<Value> joined = left.AsList();
    joined.insert(joined.end(), right.AsList().begin(), right.AsList().end());
    return joined;
  }
  const std::array operands{left, right};
  return CombineNumbers(operands, [op](std::span<const float> n) {
    switch (op) {
      case '+': return n[0] + n[1];
      case '-': return n[0] - n[1];
      case '*': return n[0] * n[1];
      case '/': return n[0] / n[1];
      // The remainder takes the sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
      case '%': return n[0] - n[1] * std::floor(n[0] / n[1]);
      default: return std::pow(n[0], n[1]);
    }
  });
}

class Evaluator {
 public:
  Evaluator(const Scope& scope, Dice& dice, int depth = 0) : scope(scope), dice(dice), depth(depth) {}

  Value operator()(const Expression& e) const {
    switch (e.kind) {
      case Kind::Literal: return e.literal;
      case Kind::Name: return Lookup(e.text);
      case Kind::Text: return Join(e);
      case Kind::Tuple: return Tuple(e);
      case Kind::List: return Operands(e);
      case Kind::Unary:
        // Subtracting from the number 0 negates vectors as well, because a number goes with every
        // component.
        return e.text == "-" ? Arithmetic('-', 0, Operand(e, 0)) : Truth(!Operand(e, 0).IsTrue());
      case Kind::Binary: return Binary(e);
      // Only the chosen branch is evaluated. A recursive function relies on this to come to an
      // end.
      case Kind::Choice: return Operand(e, Operand(e, 0).IsTrue() ? 1 : 2);
      case Kind::Call: return Call(e);
      case Kind::Member: return Member(e);
      case Kind::Index: return Index(e);
      case Kind::Default: break;
    }
    throw ValueError(
        fmt::format("a function's arguments go by position, so '{}=' can't be used here", e.text));
  }

 private:
  static constexpr int DeepestCall = 100;

  static Value Truth(bool truth) { return truth ? 1.0f : 0.0f; }
  Value Operand(const Expression& e, size_t index) const { return (*this)(e.operands[index]); }

  std::vector<Value> Operands(const Expression& e) const {
    std::vector<Value> values;
    values.reserve(e.operands.size());
    for (const Expression& operand : e.operands) values.push_back((*this)(operand));
    return values;
  }

  Value Lookup(const std::string& name) const {
    // The scope comes first, so a recipe may define its own `pi`, `true` or `false`.
    if (const Value* value = scope.Find(name)) return *value;
    if (name == "true" || name == "false") return Truth(name == "true");
    if (name == "pi") return Pi;
    throw ValueError(fmt::format("'{}' is not defined", name));
  }

  Value Join(const Expression& e) const {
    std::string text;
    for (const Value& piece : Operands(e)) text += piece.ToString();
    return text;
  }

  Value Tuple(const Expression& e) const {
    Vec4 numbers(0);
    int size = 0;
    for (const Expression& operand : e.operands) {
      const Value item = (*this)(operand);
      // Called only for its error: a colour, text or list can't be part of a vector. Vectors are
      // flattened, so with p = 1,2 the tuple "p,3" is 1,2,3.
      if (!item.Is(Value::Kind::Vector)) item.AsNumber();
      if (size + item.Size() > 4) throw ValueError("a vector holds at most four numbers");
      for (int i = 0; i < item.Size(); ++i) numbers[size++] = item.Numbers()[i];
    }
    return {numbers, size};
  }

  Value Binary(const Expression& e) const {
    const std::string_view op = e.text;
    const Value left = Operand(e, 0);
    // Both operators return one of their operands, not 1 or 0, and skip the right side when the
    // left settles it. Thus `name || "none"` works as a default.
    if (op == "&&") return left.IsTrue() ? Operand(e, 1) : left;
    if (op == "||") return left.IsTrue() ? left : Operand(e, 1);
    const Value right = Operand(e, 1);
    if (op == "==" || op == "!=") return Truth((left == right) == (op == "=="));
    if (op[0] != '<' && op[0] != '>') return Arithmetic(op[0], left, right);
    const float a = left.AsNumber(), b = right.AsNumber();
    // Equal numbers satisfy just the two-character operators, "<=" and ">=". Otherwise the order
    // must match the sign: 2 > 3 compares true with false and gives 0. AsNumber has already
    // refused NaN.
    return Truth(a == b ? op.size() == 2 : (a < b) == (op[0] == '<'));
  }

  Value Call(const Expression& e) const {
    // Arguments are evaluated in the caller's scope and before the function is looked up, from
    // left to right, which fixes the order of their dice rolls.
    const std::vector<Value> arguments = Operands(e);
    if (const Scope::Definition definition = scope.FindDefinition("fn", e.text))
      return CallOwn(definition, arguments);
    const auto found = Functions().find(e.text);
    if (found == Functions().end()) throw ValueError(fmt::format("there is no function '{}'", e.text));
    if (arguments.size() < found->second.leastArguments) {
      throw ValueError(fmt::format("'{}' needs {} arguments", e.text, found->second.leastArguments));
    }
    return found->second.function(arguments, dice);
  }

  // The definition must hold the head as its first argument and the body as its second. The call
  // runs in a child of the scope where the function was defined, not the caller's, so it can't see
  // the caller's local names.
  Value CallOwn(const Scope::Definition& definition, const std::vector<Value>& arguments) const {
    const Expression& head = definition.statement->arguments[0].value;
    // Throws long before endless recursion could use up the stack.
    if (depth > DeepestCall) throw ValueError(fmt::format("'{}' calls itself without end", head.text));
    if (arguments.size() > head.operands.size())
      throw ValueError(fmt::format("too many arguments for '{}'", head.text));
    const auto inner = definition.scope->MakeChild();
    const Evaluator evaluate(*inner, dice, depth + 1);
    for (size_t i = 0; i < head.operands.size(); ++i) {
      const Expression& parameter = head.operands[i];
      if (i >= arguments.size() && parameter.kind != Kind::Default) {
        throw ValueError(fmt::format("'{}' needs '{}'", head.text, parameter.text));
      }
      // Defaults are evaluated in the new scope after the earlier parameters are set, and may use
      // them: with f(a, b=a*2), f(3) sets b to 6.
      inner->Set(parameter.text, i < arguments.size() ? arguments[i] : evaluate(parameter.operands[0]));
    }
    return evaluate(definition.statement->arguments[1].value);
  }

  Value Member(const Expression& e) const {
    const Value whole = Operand(e, 0);
    const bool numeric = !whole.Is(Value::Kind::Text) && !whole.Is(Value::Kind::List);
    Vec4 picked(0);
    int size = 0;
    for (const char letter : e.text) {
      const size_t component = std::string_view("xyzw").find(letter);
      // A number counts as four equal components, so 5.xy is 5,5. An unknown letter gives npos,
      // which is beyond any size and fails the same test.
      const size_t available = whole.Is(Value::Kind::Number) ? 4 : static_cast<size_t>(whole.Size());
      if (!numeric || size == 4 || component >= available) {
        throw ValueError(fmt::format("'{}' has no .{}", whole.ToString(), e.text));
      }
      picked[size++] = whole.Numbers()[static_cast<int>(component)];
    }
    return size == 1 ? Value(picked.x) : Value(picked, size);
  }

  Value Index(const Expression& e) const {
    const Value list = Operand(e, 0);
    const int count = static_cast<int>(list.AsList().size());
    if (count == 0) throw ValueError("the list is empty");
    // The small addition lets an index that rounding left just short, such as 2.99999, count as 3.
    const int index = static_cast<int>(std::floor(Operand(e, 1).AsNumber() + 1e-4f));
    // Indices wrap at both ends: in a list of three, -1 gives (-1 + 3) % 3 = 2 and 4 gives 1. The
    // check for an empty list above also prevents a division by zero here.
    return list.AsList()[(index % count + count) % count];
  }

  const Scope& scope;
  Dice& dice;
  int depth;
};

}  // namespace

// The nearest scope wins, so an inner name hides an outer one. The pointer refers to the scope's
// own entry and is valid only as long as that scope.
const Value* Scope::Find(const std::string& name) const {
  for (const Scope* scope = this; scope; scope = scope->parent.get()) {
    if (const auto found = scope->values.find(name); found != scope->values.end()) return &found->second;
  }
  return nullptr;
}

void Scope::Define(std::string_view kind, const std::string& name, const Statement& statement) {
  // Only the address is kept, so the statement must outlive the scope and must not move. A second
  // definition of the same name replaces the first in this scope.
  definitions[DefinitionKey(kind, name)] = &statement;
}

Scope::Definition Scope::FindDefinition(std::string_view kind, const std::string& name) const {
  const std::string key = DefinitionKey(kind, name);
  for (const Scope* scope = this; scope; scope = scope->parent.get()) {
    const auto found = scope->definitions.find(key);
    // The scope returned is the one that holds the definition, not the one asked; CallOwn builds
    // on it. shared_from_this requires that scope to be owned by a shared_ptr.
    if (found != scope->definitions.end()) return {found->second, scope->shared_from_this()};
  }
  return {};
}

Value Evaluate(const Expression& expression, const Scope& scope, Dice& dice) {
  return Evaluator(scope, dice)(expression);
}

FunctionSet::FunctionSet(std::initializer_list<FunctionEntry> entries) {
  for (const FunctionEntry& entry : entries) Functions()[entry.name] = entry;
}

}  // namespace pt
