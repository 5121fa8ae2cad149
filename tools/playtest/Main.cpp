// Plays a script against the real game. It is a test tool, and no part of what ships.

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

struct Invocation {
  Playtest::Options options;
  std::string script;
};

Invocation ReadCommandLine(const std::vector<std::string>& words) {
  Invocation invocation;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (!word->starts_with("--")) {
      if (!std::exchange(invocation.script, *word).empty())
        throw std::invalid_argument("it plays one script at a time");
      continue;
    }
    const auto option = Option::All().find(*word);
    if (option == Option::All().end()) throw std::invalid_argument("there is no option " + *word);
    const bool takesValue = !option->second->valueName.empty();
    if (takesValue && ++word == words.end()) throw std::invalid_argument(option->first + " needs a value");
    invocation.options[option->first] = takesValue ? *word : "";
  }
  if (invocation.script.empty()) throw std::invalid_argument("name a script, or see --help");
  return invocation;
}

std::vector<ScriptLine> LoadScript(const std::string& path) {
  if (path == "-") return ReadScript(std::cin);
  std::ifstream file(path);
  if (!file) throw std::invalid_argument("cannot read " + path);
  return ReadScript(file);
}

void OnLine(const ScriptLine& line, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("line {}: {}: {}", line.number, line.text, error.what()));
  }
}

void Play(const Invocation& invocation) {
  std::vector<ScriptLine> script = LoadScript(invocation.script);
  // A misspelt line fails now, not after minutes of play.
  std::vector<const Command*> commands;
  for (ScriptLine& line : script) OnLine(line, [&] { commands.push_back(&Command::Resolve(line)); });

  Playtest playtest(invocation.options);
  for (size_t index = 0; index < script.size(); ++index) {
    OnLine(script[index], [&] {
      if (commands[index]->needs == Command::Needs::RunningGame) playtest.RequireGame();
      commands[index]->run(playtest, script[index]);
      playtest.errors().Check();
      if (index + 1 == script.size()) playtest.Finish();
    });
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace pt

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (std::ranges::count(words, "--help") > 0) {
    fmt::print("{}", pt::UsageText());
    return 0;
  }
  try {
    pt::Play(pt::ReadCommandLine(words));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
