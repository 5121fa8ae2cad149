/*
 * Holds the registries of commands, options, preparations and nicknames, and matches script lines
 * against them. Objects enter themselves as they are constructed, so a new command or option needs
 * no list edited here, and the help text is built from the same entries.
 */
#include "playtest/Registry.h"

#include <fmt/format.h>

#include <algorithm>

namespace pt {

Command::Command(std::string name, std::string arguments, std::string help, Run run, Needs needs)
    : arguments(std::move(arguments)), help(std::move(help)), run(std::move(run)), needs(needs) {
  // The map holds a bare pointer, so the command must outlive every lookup. emplace keeps the
  // first of two commands with the same name.
  All().emplace(std::move(name), this);
}

std::map<std::string, const Command*>& Command::All() {
  // Made on first use, so it exists for constructors that run before main, whichever source file
  // comes first.
  static std::map<std::string, const Command*> all;
  return all;
}

const Command& Command::Resolve(ScriptLine& line) {
  // The two-word name is tried first: where "a b" is a command, the line "a b c" becomes "a b"
  // with the argument "c", even if "a" is one too.
  if (!line.arguments.empty() && All().contains(line.command + " " + line.arguments.front())) {
    line.command += " " + line.arguments.front();
    line.arguments.erase(line.arguments.begin());
  }
  const auto found = All().find(line.command);
  if (found == All().end()) throw std::runtime_error("there is no such command");
  const Command& command = *found->second;
  const size_t most = SplitWords(command.arguments).size();
  // Each bracket marks an argument that may be left out: "NAME [SECONDS]" takes one or two.
  const size_t least = most - std::ranges::count(command.arguments, '[');
  if (line.arguments.size() < least || line.arguments.size() > most) {
    throw std::runtime_error(fmt::format("it is written \"{} {}\"", line.command, command.arguments));
  }
  return command;
}

Option::Option(std::string name, std::string valueName, std::string help, Apply atStart)
    : valueName(std::move(valueName)), help(std::move(help)), atStart(std::move(atStart)) {
  All().emplace(std::move(name), this);
}

std::map<std::string, const Option*>& Option::All() {
  static std::map<std::string, const Option*> all;
  return all;
}

Preparation::Preparation(std::function<void(Playtest&)> run) { All().push_back(std::move(run)); }

std::vector<std::function<void(Playtest&)>>& Preparation::All() {
  static std::vector<std::function<void(Playtest&)>> all;
  return all;
}

Nickname::Nickname(std::function<std::string(const SceneObject&)> of) { All().push_back(std::move(of)); }

std::vector<std::function<std::string(const SceneObject&)>>& Nickname::All() {
  static std::vector<std::function<std::string(const SceneObject&)>> all;
  return all;
}

std::string UsageText() {
  std::string text =
      "Usage: playtest [options] SCRIPT\n\n"
      "Plays the game on a simulated clock. A SCRIPT of - is standard input.\n\nOptions:\n";
  for (const auto& [name, option] : Option::All()) {
    text += fmt::format("  {:28} {}\n", name + " " + option->valueName, option->help);
  }
  text +=
      "\nCommands, one a line. NAME is an object's name or the end of its path; X and Y are window pixels.\n";
  for (const auto& [name, command] : Command::All()) {
    text += fmt::format("  {:28} {}\n", name + " " + command->arguments, command->help);
  }
  return text;
}

}  // namespace pt
