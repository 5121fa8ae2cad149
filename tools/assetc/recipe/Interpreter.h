// Runs a recipe's statements. It knows the language's own (let, fn, part, for, if, seed) and hands every
// other command to its subclass, so that models and sounds share one language.
#pragma once

#include "recipe/Args.h"

namespace pt {

class Interpreter {
 public:
  Interpreter(std::shared_ptr<Scope> scope, uint64_t seed) : scope(std::move(scope)), dice(seed) {}
  virtual ~Interpreter() = default;

  /// Runs a block in `in`, or else in a new child of the current scope.
  void Run(const Block& block, std::shared_ptr<Scope> in = nullptr);
  const std::shared_ptr<Scope>& CurrentScope() const { return scope; }
  Dice& GetDice() { return dice; }

 protected:
  /// Returns false for a command it doesn't know.
  virtual bool RunCommand(Args& args) = 0;
  /// Runs a part's body. `args` still holds whatever was not a parameter.
  virtual void RunPart(Args& args, const Block& body, std::shared_ptr<Scope> parameters);

 private:
  struct CallerBlock {
    const Block* block = nullptr;
    std::shared_ptr<Scope> scope;
  };

  void RunStatement(const Statement& statement);
  bool RunKeyword(Args& args);
  void RunLoop(Args& args);
  void RunCallerBlock(Args& args);
  void CallPart(Args& args, const Scope::Definition& part);

  std::shared_ptr<Scope> scope;
  Dice dice;
  std::vector<CallerBlock> callerBlocks;
};

}  // namespace pt
