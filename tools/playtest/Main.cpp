// Plays a script against the real game. It is a test tool, and no part of what ships.

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

// The empty value name makes this a flag, so ReadCommandLine takes no word after it.
const Option live(
    "--live", "",
    "plays the lines of standard input as they come, as a player at the keyboard does: a line that "
    "fails is told and the play goes on, and each line ends with \"ready\"");

struct Invocation {
  Playtest::Options options;
  std::string script;
};

Invocation ReadCommandLine(const std::vector<std::string>& words) {
  Invocation invocation;
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (!word->starts_with("--")) {
      // The exchange stores this word and hands back the one before, so a second script name is
      // caught by the first. A lone "-" has one dash and counts as a script.
      if (!std::exchange(invocation.script, *word).empty())
        throw std::invalid_argument("it plays one script at a time");
      continue;
    }
    const auto option = Option::All().find(*word);
    if (option == Option::All().end()) throw std::invalid_argument("there is no option " + *word);
    const bool takesValue = !option->second->valueName.empty();
    // The step to the value moves the loop's own iterator, so the value is not read again as an
    // option or a script. At the end of the words this throws before anything is read there.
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

// Each line is read, checked and played before the next is asked for, so that whoever types them can look at
// the screen between two. A wrong line only costs that line.
void PlayLive(const Invocation& invocation) {
  Playtest playtest(invocation.options);
  int number = 0;
  for (std::string text; std::getline(std::cin, text);) {
    std::istringstream one(text);
    std::vector<ScriptLine> lines = ReadScript(one);
    // ReadScript is handed one line at a time, so the place in the whole input is counted here and
    // written over the line's own number.
    ++number;
    for (ScriptLine& line : lines) {
      line.number = number;
      try {
        const Command& command = Command::Resolve(line);
        if (command.needs == Command::Needs::RunningGame) playtest.RequireGame();
        command.run(playtest, line);
        playtest.errors().Check();
      } catch (const std::exception& error) {
        fmt::print("line {}: {}: {}\n", line.number, line.text, error.what());
      }
    }
    // Told even when the line failed or held no command, since whoever sends the lines may wait
    // for it. The flush matters when the output is a pipe, which would hold the text back.
    fmt::print("ready\n");
    std::fflush(stdout);
  }
  // The game may never have been started, or may have quit during the play.
  if (playtest.isRunning()) playtest.Finish();
}

void Play(const Invocation& invocation) {
  if (invocation.options.contains("--live")) return PlayLive(invocation);
  std::vector<ScriptLine> script = LoadScript(invocation.script);
  // A misspelt line fails now, not after minutes of play.
  std::vector<const Command*> commands;
  // Resolve may join two words into the command's name and take one off the arguments, so the
  // changed line is the one to run. The commands stay in step with the script by index.
  for (ScriptLine& line : script) OnLine(line, [&] { commands.push_back(&Command::Resolve(line)); });

  Playtest playtest(invocation.options);
  for (size_t index = 0; index < script.size(); ++index) {
    OnLine(script[index], [&] {
      if (commands[index]->needs == Command::Needs::RunningGame) playtest.RequireGame();
      commands[index]->run(playtest, script[index]);
      // Checked after each command, so that an error in the log is told with the line that brought
      // it about.
      playtest.errors().Check();
      // Quitting belongs to the last line's work, so an error logged on the way out also gets a
      // line number.
      if (index + 1 == script.size()) playtest.Finish();
    });
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace pt

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Looked for before the command line is read, so help needs no script and comes even beside a
  // wrong option.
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
