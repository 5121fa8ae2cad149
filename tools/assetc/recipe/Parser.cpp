/*
 * Turns recipe text into a tree of statements and expressions, and joins a recipe file with those
 * it includes. LoadRecipe drives Splice, which parses one file at a time and calls itself where an
 * include stands. Parsing is recursive descent on a single cursor with no separate token pass:
 * statements hold arguments, arguments hold tuples, and tuples go down through choices and binary
 * operators to primaries. The state shared by the parsing methods is the cursor, the current line
 * and whether blanks count. Every fault is thrown as a RecipeError, so no half-built tree is
 * returned.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "build/Files.h"
#include "recipe/Syntax.h"

namespace pt {
namespace {

using Kind = Expression::Kind;

struct Operator {
  std::string_view text;
  int precedence;
};

// Named because ParseUnary needs it too: a sign takes in a power but no looser operator, so -2^2
// is -(2^2) = -4.
constexpr int PowerPrecedence = 7;
// Longer spellings come first, so that "<=" isn't read as "<".
constexpr std::array<Operator, 14> Operators{{{"||", 1},
                                              {"&&", 2},
                                              {"==", 3},
                                              {"!=", 3},
                                              {"<=", 4},
                                              {">=", 4},
                                              {"<", 4},
                                              {">", 4},
                                              {"+", 5},
                                              {"-", 5},
                                              {"*", 6},
                                              {"/", 6},
                                              {"%", 6},
                                              {"^", PowerPrecedence}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWord(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// A '}' counts as well, so the last command of a block may share its line with the closing
// bracket.
bool EndsStatement(char c) { return c == '\n' || c == ';' || c == '{' || c == '}'; }

Expression Literal(Value value) { return {Kind::Literal, std::move(value), {}, {}}; }

Expression Compound(Kind kind, std::string_view text, std::vector<Expression> operands) {
  return {kind, {}, std::string(text), std::move(operands)};
}

class Parser {
 public:
  // The text is only viewed and must outlive the parser. The tree copies every word out of it, and
  // all locations share one copy of the file name.
  Parser(std::string_view text, const std::string& fileName)
      : text(text), where{std::make_shared<const std::string>(fileName), 1} {}

  Block ParseFile() {
    // ParseStatements stops at a '}' without taking it. At the top level no block is open, so any
    // text left over must start with a stray one.
    Block block = ParseStatements();
    if (at < text.size()) Fail("a '}' closes nothing");
    return block;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw RecipeError(where, reason); }
  // Gives '\0' past the end, so that callers can look ahead without checking the length first.
  char Peek(size_t ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }
  bool Sees(std::string_view token) const { return text.substr(at).starts_with(token); }

  // Every newline the parser steps over has to pass through here, or the lines in later errors
  // would be off. With `acrossLines` false a newline stops the skipping unless a backslash came
  // before it; the exchange uses that backslash up, so each one joins just one line. A comment may
  // stand between the two.
  void SkipBlanks(bool acrossLines) {
    bool continued = false;
    while (true) {
      if (Sees("//")) {
        at = std::min(text.find('\n', at), text.size());
      } else if (Peek() == '\n' && (acrossLines || std::exchange(continued, false))) {
        ++where.line;
        ++at;
      } else if (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\\') {
        continued |= Peek() == '\\';
        ++at;
      } else {
        return;
      }
    }
  }

  /// Inside round brackets blanks mean nothing; elsewhere one ends the expression.
  bool Accept(std::string_view token) {
    if (inBrackets) SkipBlanks(true);
    if (!Sees(token)) return false;
    at += token.size();
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
  }

  std::string ParseWord() {
    const size_t start = at;
    while (StartsWord(Peek()) || IsDigit(Peek())) ++at;
    return std::string(text.substr(start, at - start));
  }

  Block ParseStatements() {
    Block block;
    while (true) {
      SkipBlanks(true);
      if (Accept(";")) continue;
      if (at >= text.size() || Peek() == '}') return block;
      block.push_back(ParseStatement());
    }
  }

  Block ParseBlock() {
    // Kept so that a missing '}' is reported at the bracket that opened the block and not at the
    // end of the file, where it is noticed.
    const Location opened = where;
    Expect("{");
    Block block = ParseStatements();
    if (!Accept("}")) throw RecipeError(opened, "this '{' is never closed");
    return block;
  }

  Statement ParseStatement() {
    if (!StartsWord(Peek())) Fail(fmt::format("expected a command, not '{}'", Peek()));
    Statement statement{where, ParseWord(), {}, {}, {}};
    for (SkipBlanks(false); at < text.size() && !EndsStatement(Peek()); SkipBlanks(false)) {
      statement.arguments.push_back(ParseArgument());
    }
    if (Peek() != '{') return statement;
    statement.block = ParseBlock();
    SkipBlanks(true);
    if (statement.command == "if" && Accept("else")) {
      SkipBlanks(false);
      // After "else" a lone statement becomes a block of one, so "else if" nests: each further
      // branch sits in the elseBlock of the one before.
      statement.elseBlock = Peek() == '{' ? ParseBlock() : Block{ParseStatement()};
    }
    return statement;
  }

  /// Reads "key=" if that is what comes next.
  std::string ParseKey() {
    const size_t start = at;
    std::string key = StartsWord(Peek()) ? ParseWord() : "";
    // The second test keeps "a==b" an expression. When no key is found the cursor goes back to the
    // start of the word, which is then read again as part of the value.
    if (!key.empty() && Peek() == '=' && Peek(1) != '=') {
      ++at;
      return key;
    }
    at = start;
    return {};
  }

  Argument ParseArgument() {
    // "@1,2,3" is short for "at=1,2,3".
    std::string key = Accept("@") ? "at" : ParseKey();
    return {std::move(key), ParseTuple()};
  }

  // A comma binds loosest of all, so "a+1,b" is a vector of two items. A single item is returned
  // as it is, without a tuple around it.
  Expression ParseTuple() {
    std::vector<Expression> items{ParseChoice()};
    while (Accept(",")) items.push_back(ParseChoice());
    if (items.size() > 4) Fail("a vector holds at most four numbers");
    return items.size() == 1 ? std::move(items[0]) : Compound(Kind::Tuple, "", std::move(items));
  }

  Expression ParseChoice() {
    Expression condition = ParseBinary(1);
    if (!Accept("?")) return condition;
    Expression yes = ParseChoice();
    Expect(":");
    // The last branch is again a whole choice, so "a ? b : c ? d : e" groups as a ? b : (c ? d :
    // e).
    return Compound(Kind::Choice, "", {std::move(condition), std::move(yes), ParseChoice()});
  }

  // Precedence climbing: reads operators that bind at least as tightly as `leastPrecedence` and
  // leaves looser ones to the caller. The right side asks for one level more, which makes equal
  // operators group from the left: 8-3-2 is (8-3)-2 = 3, and 2^3^2 is (2^3)^2 = 64.
  Expression ParseBinary(int leastPrecedence) {
    Expression left = ParseUnary();
    while (true) {
      // Outside brackets a blank before an operator ends the expression, so "1 -2" is two
      // arguments while "1-2" and "1- 2" are one.
      if (inBrackets) SkipBlanks(true);
      const auto found =
          std::find_if(Operators.begin(), Operators.end(), [&](const Operator& op) { return Sees(op.text); });
      // Without the first test the start of a comment would be read as a division.
      if (Sees("//") || found == Operators.end() || found->precedence < leastPrecedence) return left;
      at += found->text.size();
      left = Compound(Kind::Binary, found->text, {std::move(left), ParseBinary(found->precedence + 1)});
    }
  }

  Expression ParseUnary() {
    SkipBlanks(inBrackets);
    for (const std::string_view sign : {"-", "!"}) {
      if (Accept(sign)) return Compound(Kind::Unary, sign, {ParseBinary(PowerPrecedence)});
    }
    Expression value = ParsePrimary();
    while (true) {
      // Members and indices must touch their value. After a blank, a '[' begins a new list
      // argument instead.
      if (Peek() == '.' && StartsWord(Peek(1))) {
        ++at;
        value = Compound(Kind::Member, ParseWord(), {std::move(value)});
      } else if (Peek() == '[') {
        ++at;
        value = Compound(Kind::Index, "", {std::move(value), ParseEnclosed("]")});
      } else {
        return value;
      }
    }
  }

  Expression ParseEnclosed(std::string_view closer) {
    // The outer setting is put back only after the closer, so blanks and newlines before the
    // closer are skipped too.
    const bool outer = std::exchange(inBrackets, true);
    Expression value = ParseTuple();
    Expect(closer);
    inBrackets = outer;
    return value;
  }

  Expression ParsePrimary() {
    if (IsDigit(Peek()) || (Peek() == '.' && IsDigit(Peek(1)))) return ParseNumber();
    if (Accept("#")) return ParseColor();
    if (Accept("\"")) return ParseText();
    if (Accept("[")) return ParseList();
    if (Accept("(")) return ParseEnclosed(")");
    if (!StartsWord(Peek())) Fail(fmt::format("expected a value, not '{}'", Peek() == '\n' ? ' ' : Peek()));
    const std::string word = ParseWord();
    // The '(' must follow the name directly to make a call; "name (x)" is a name and then a
    // bracketed value.
    return Peek() == '(' ? ParseCall(word) : Compound(Kind::Name, word, {});
  }

  Expression ParseNumber() {
    float number = 0;
    at = static_cast<size_t>(std::from_chars(&text[at], text.data() + text.size(), number).ptr - text.data());
    if (StartsWord(Peek())) Fail("a name can't start with a digit");
    return Literal(number);
  }

  Expression ParseColor() {
    std::string digits = ParseWord();
    // Without an alpha the colour is opaque: "80FF00" becomes "80FF00FF", or 128, 255, 0 and 255
    // before the division.
    if (digits.size() == 6) digits += "FF";
    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
      Fail("a colour is written #RRGGBB or #RRGGBBAA");
    }
    return Literal(
        Value::FromColor(Vec4(bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255) / 255.0f));
  }

  // Pieces alternate between plain text and the expressions in curly brackets, so "a{b}" gives
  // "a", b and an empty text. The plain parts keep their blanks, since only the code within the
  // brackets skips them.
  Expression ParseText() {
    std::vector<Expression> pieces;
    while (true) {
      const size_t end = text.find_first_of("\"{\n", at);
      if (end == std::string_view::npos || text[end] == '\n') Fail("this text has no closing quote");
      pieces.push_back(Literal(std::string(text.substr(at, end - at))));
      at = end + 1;
      if (text[end] == '"')
        return pieces.size() == 1 ? pieces[0] : Compound(Kind::Text, "", std::move(pieces));
      pieces.push_back(ParseEnclosed("}"));
    }
  }

  Expression ParseList() {
    // Blanks separate items here even when the list stands inside round brackets: [1,2 3,4] holds
    // two vectors and [1 -2] two numbers. Newlines between items are skipped.
    const bool outer = std::exchange(inBrackets, false);
    std::vector<Expression> items;
    for (SkipBlanks(true); !Accept("]"); SkipBlanks(true)) items.push_back(ParseTuple());
    inBrackets = outer;
    return Compound(Kind::List, "", std::move(items));
  }

  /// A call, or the head of a definition, whose parameters may have defaults.
  Expression ParseCall(const std::string& name) {
    Expect("(");
    const bool outer = std::exchange(inBrackets, true);
    std::vector<Expression> arguments;
    while (!Accept(")")) {
      if (!arguments.empty()) Expect(",");
      SkipBlanks(true);
      const std::string key = ParseKey();
      // Arguments are read as choices, not tuples, because the comma separates them here. A vector
      // needs brackets of its own, as in f((1,2,3)).
      arguments.push_back(key.empty() ? ParseChoice() : Compound(Kind::Default, key, {ParseChoice()}));
    }
    inBrackets = outer;
    return Compound(Kind::Call, name, std::move(arguments));
  }

  std::string_view text;
  size_t at = 0;
  Location where;
  bool inBrackets = false;
};

void Splice(const std::filesystem::path& file, const std::filesystem::path& root, Recipe& recipe,
            std::set<std::filesystem::path>& seen) {
  // The canonical path makes different spellings of one file count as the same. A file that was
  // already read adds nothing, which also ends circular includes.
  if (!seen.insert(std::filesystem::weakly_canonical(file)).second) return;
  const std::string text = ReadFile(file);
  // Each file's hash goes into the next, so the result depends on all the texts and on the order
  // in which they were read.
  recipe.hash = HashBytes(text, recipe.hash);
  for (Statement& statement : ParseRecipe(text, file.lexically_normal().string())) {
    // Looks at top-level statements only; an include inside a block stays there as an ordinary
    // statement.
    if (statement.command != "include") {
      recipe.statements.push_back(std::move(statement));
      continue;
    }
    for (const Argument& argument : statement.arguments) {
      // Includes are resolved before anything is evaluated, so the path must be a plain literal. A
      // text with an expression in it is a compound whose `literal` is still the default number,
      // and is refused here.
      if (!argument.value.literal.Is(Value::Kind::Text))
        throw RecipeError(statement.where, "include takes a quoted path");
      const std::string& name = argument.value.literal.AsText();
      const auto path = exists(file.parent_path() / name) ? file.parent_path() / name : root / name;
      if (!is_regular_file(path))
        throw RecipeError(statement.where, fmt::format("there is no file '{}'", name));
      // Recursing in the middle of the loop puts the included statements exactly where the include
      // stood, ahead of those that follow it.
      Splice(path, root, recipe, seen);
    }
  }
}

}  // namespace

RecipeError::RecipeError(const Location& where, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file ? *where.file : "?", where.line, reason)) {}

// The new line goes after the inner message, so wrapping at each level lists the callers from the
// innermost outwards.
RecipeError::RecipeError(const RecipeError& inner, const Location& caller, const std::string& what)
    : std::runtime_error(fmt::format("{}\n  in {} at {}:{}", inner.what(), what, *caller.file, caller.line)) {
}

Block ParseRecipe(std::string_view text, const std::string& fileName) {
  return Parser(text, fileName).ParseFile();
}

std::shared_ptr<const Recipe> LoadRecipe(const std::filesystem::path& file,
                                         const std::filesystem::path& root) {
  auto recipe = std::make_shared<Recipe>();
  std::set<std::filesystem::path> seen;
  Splice(file, root, *recipe, seen);
  return recipe;
}

}  // namespace pt
