#pragma once

// A playtest script: one command a line, with quotes around arguments that hold blanks.

#include <istream>
#include <string>
#include <vector>

namespace pt {

struct ScriptLine {
  int number = 0;
  std::string text;
  std::string command;
  std::vector<std::string> arguments;

  // These throw, saying what is wrong with the argument.
  float Number(size_t index) const;
  float Seconds(size_t index, float otherwise = 0) const;
};

// Skips blank lines and comments.
std::vector<ScriptLine> ReadScript(std::istream& input);

// Inside quotes, a backslash makes the next character literal. An unclosed quote runs to the end.
std::vector<std::string> SplitWords(const std::string& text);

}  // namespace pt
