// The names that a recipe has defined so far, and the evaluation of expressions among them.
#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "recipe/Syntax.h"

namespace pt {

/// A value, or a definition (`part`, `fn`, or a kind that an extension adds) with the scope it was made in.
class Scope : public std::enable_shared_from_this<Scope> {
 public:
  struct Definition {
    const Statement* statement = nullptr;
    std::shared_ptr<const Scope> scope;
    explicit operator bool() const { return statement != nullptr; }
  };

  explicit Scope(std::shared_ptr<const Scope> parent = nullptr) : parent(std::move(parent)) {}

  std::shared_ptr<Scope> MakeChild() const { return std::make_shared<Scope>(shared_from_this()); }
  void Set(const std::string& name, Value value) { values.insert_or_assign(name, std::move(value)); }
  const Value* Find(const std::string& name) const;
  void Define(std::string_view kind, const std::string& name, const Statement& statement);
  Definition FindDefinition(std::string_view kind, const std::string& name) const;

 private:
  std::shared_ptr<const Scope> parent;
  std::unordered_map<std::string, Value> values;
  std::unordered_map<std::string, const Statement*> definitions;
};

Value Evaluate(const Expression& expression, const Scope& scope, Dice& dice);

using Function = Value (*)(std::span<const Value> arguments, Dice& dice);

struct FunctionEntry {
  std::string name;
  size_t leastArguments = 0;
  Function function = nullptr;
};

/// A namespace-scope `const FunctionSet` adds functions to the language.
struct FunctionSet {
  FunctionSet(std::initializer_list<FunctionEntry> entries);
};

}  // namespace pt
