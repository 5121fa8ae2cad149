// The parsed form of a recipe. docs/art/recipes.md describes the language.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "recipe/Value.h"

namespace pt {

struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A fault in a recipe; its text reads "file:line: reason".
class RecipeError : public std::runtime_error {
 public:
  RecipeError(const Location& where, const std::string& reason);
  /// The same fault, with the line that led to it.
  RecipeError(const RecipeError& inner, const Location& caller, const std::string& what);
};

struct Expression {
  enum class Kind { Literal, Name, Text, Tuple, List, Unary, Binary, Choice, Call, Default, Member, Index };

  Kind kind = Kind::Literal;
  Value literal;
  std::string text;  ///< A name, an operator, a function or a member.
  std::vector<Expression> operands;
};

struct Argument {
  std::string key;  ///< Empty for an argument given by position.
  Expression value;
};

struct Statement;
using Block = std::vector<Statement>;

struct Statement {
  Location where;
  std::string command;
  std::vector<Argument> arguments;
  Block block;
  Block elseBlock;
};

Block ParseRecipe(std::string_view text, const std::string& fileName);

/// A file's statements with its includes spliced in, each once.
struct Recipe {
  Block statements;
  uint64_t hash = 0;  ///< Of every file that was read.
};

/// An include is looked for beside the including file, then under `root`.
std::shared_ptr<const Recipe> LoadRecipe(const std::filesystem::path& file,
                                         const std::filesystem::path& root);

}  // namespace pt
