/*
 * Turns script text into lines of a command with its arguments, and reads numbers out of those
 * arguments. ReadScript hands each line it keeps to SplitWords, whose first word becomes the
 * command.
 */
#include "playtest/Script.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace pt {

float ScriptLine::Number(size_t index) const {
  const std::string& word = arguments.at(index);
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word has to be used up, so "3s" fails, and from_chars also reads "inf" and "nan",
  // which the last test turns away.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw std::runtime_error("\"" + word + "\" is not a number");
  }
  return number;
}

float ScriptLine::Seconds(size_t index, float otherwise) const {
  if (index >= arguments.size()) return otherwise;
  if (Number(index) < 0) throw std::runtime_error("a time cannot be negative");
  return Number(index);
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream input(text);
  while (!(input >> std::ws).eof()) input >> std::quoted(words.emplace_back());
  return words;
}

std::vector<ScriptLine> ReadScript(std::istream& input) {
  std::vector<ScriptLine> lines;
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    // Counted before a line can be skipped, so it stays the line's place in the file.
    ++number;
    if (text.ends_with('\r')) text.pop_back();
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') continue;
    const std::vector<std::string> words = SplitWords(text);
    if (!words.empty()) lines.push_back({number, text, words.front(), {words.begin() + 1, words.end()}});
  }
  return lines;
}

}  // namespace pt
