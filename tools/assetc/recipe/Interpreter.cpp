/*
 * Runs a block statement by statement, giving each its own Args over the current scope. A command
 * word is tried as a keyword, then as a part, then as a command through RunCommand. `scope` is
 * swapped while a nested block runs, and `callerBlocks` is a stack with the block and scope of
 * each part call in progress, which `children` draws on.
 */
#include "recipe/Interpreter.h"

#include <fmt/format.h>

#include <utility>

namespace pt {
namespace {

// The test against this is `>`, so 65 calls can be open at once and the next one fails.
constexpr size_t DeepestPart = 64;

// A list is used as it is. One number counts from zero, so 3 gives 0, 1, 2; two numbers include
// both ends, so 2 5 gives 2, 3, 4, 5, and nothing if the last is below the first.
std::vector<Value> LoopValues(Args& args) {
  const Value first = args.Next("the count");
  if (first.Is(Value::Kind::List)) return first.AsList();
  const bool ranged = args.HasNext();
  const int last = ranged ? args.Next("the last value").AsInt() : first.AsInt() - 1;
  std::vector<Value> values;
  for (int i = ranged ? first.AsInt() : 0; i <= last; ++i) values.emplace_back(static_cast<float>(i));
  return values;
}

}  // namespace

void Interpreter::Run(const Block& block, std::shared_ptr<Scope> in) {
  auto outer = std::exchange(scope, in ? std::move(in) : scope->MakeChild());
  for (const Statement& statement : block) RunStatement(statement);
  scope = std::move(outer);
}

void Interpreter::RunPart(Args&, const Block& body, std::shared_ptr<Scope> parameters) {
  Run(body, std::move(parameters));
}

void Interpreter::RunStatement(const Statement& statement) {
  Args args(statement, scope, dice);
  try {
    if (!RunKeyword(args)) {
      if (const Scope::Definition part = scope->FindDefinition("part", statement.command)) {
        CallPart(args, part);
      } else if (!RunCommand(args)) {
        args.Fail("there is no such command or part here");
      }
    }
  } catch (const ValueError& error) {
    // A ValueError does not say where it arose; Fail adds the place and the command.
    args.Fail(error.what());
  }
  args.CheckAllUsed();
}

bool Interpreter::RunKeyword(Args& args) {
  const Statement& statement = args.Source();
  const std::string& word = statement.command;
  if (word == "let") {
    for (const Argument& argument : statement.arguments) {
      if (argument.key.empty()) args.Fail("expected name=value, with no spaces outside brackets");
      // Each name is set before the next value is evaluated, so `let a=1 b=a` works.
      scope->Set(argument.key, *args.Get(argument.key));
    }
  } else if (word == "part" || word == "fn") {
    scope->Define(word, args.NextExpression("the name").text, statement);
    // The result is only marked as read here, as it belongs to later calls of the function.
    if (word == "fn") args.NextExpression("the result");
  } else if (word == "for") {
    RunLoop(args);
  } else if (word == "if") {
    Run(args.Next("the condition").IsTrue() ? statement.block : statement.elseBlock);
  } else if (word == "seed") {
    // This replaces the dice for everything that runs afterwards, not just for the current block.
    dice = Dice(HashBytes(args.Next("the seed").ToString()));
  } else if (word == "children") {
    RunCallerBlock(args);
  } else {
    return false;
  }
  return true;
}

void Interpreter::RunLoop(Args& args) {
  const std::string name = args.NextExpression("the variable").text;
  const std::vector<Value> values = LoopValues(args);
  for (size_t i = 0; i < values.size(); ++i) {
    const auto inner = scope->MakeChild();
    inner->Set("index", static_cast<float>(i));
    // Runs from 0 to 1 with both ends included: five values give 0, 0.25, 0.5, 0.75, 1. A single
    // value gives 0 and avoids dividing by zero.
    inner->Set("u", values.size() > 1 ? static_cast<float>(i) / static_cast<float>(values.size() - 1) : 0);
    inner->Set(name, values[i]);
    Run(args.Body(), inner);
  }
}

void Interpreter::RunCallerBlock(Args& args) {
  if (callerBlocks.empty()) args.Fail("only a part has a caller's block");
  // While it runs, `children` means the block of the caller's own caller.
  const CallerBlock caller = callerBlocks.back();
  callerBlocks.pop_back();
  const auto inner = caller.scope->MakeChild();
  for (const auto& [name, value] : args.Rest()) inner->Set(name, value);
  Run(*caller.block, inner);
  callerBlocks.push_back(caller);
}

void Interpreter::CallPart(Args& args, const Scope::Definition& part) {
  if (callerBlocks.size() > DeepestPart) args.Fail("this part calls itself without end");
  // The arguments are bound before the push, while the caller's scope is still current; that scope
  // is stored with the block so that `children` can run there.
  const auto parameters = args.Bind(part);
  const size_t depth = callerBlocks.size();
  callerBlocks.push_back({&args.Body(), scope});
  try {
    RunPart(args, part.statement->block, parameters);
  } catch (const RecipeError& error) {
    constexpr size_t TracedParts = 8;
    // Only calls with fewer than eight others open add a line to the error, which keeps the trace
    // of a runaway recursion short.
    if (depth >= TracedParts) throw;
    throw RecipeError(error, args.Source().where, fmt::format("'{}'", args.Source().command));
  }
  callerBlocks.pop_back();
}

}  // namespace pt
