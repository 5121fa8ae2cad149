#pragma once

// The driver's commands and options. Each is one object at namespace scope, so a feature brings its own in a
// file of its own under commands/.

#include <functional>
#include <map>
#include <string>

#include "platform/scene/SceneObject.h"
#include "playtest/Script.h"

namespace pt {

class Playtest;

struct Command {
  // It fails by throwing.
  using Run = std::function<void(Playtest&, const ScriptLine&)>;
  enum class Needs { RunningGame, Nothing };

  // A name may be two words, as "print save" is. The arguments are written like "NAME [SECONDS]".
  Command(std::string name, std::string arguments, std::string help, Run run,
          Needs needs = Needs::RunningGame);

  // Takes a second word of the name off the line's arguments. Throws for an unknown command or a wrong count.
  static const Command& Resolve(ScriptLine& line);
  static std::map<std::string, const Command*>& All();

  std::string arguments;
  std::string help;
  Run run;
  Needs needs;
};

struct Option {
  using Apply = std::function<void(Playtest&, const std::string& value)>;

  // An empty `valueName` makes it a switch. `atStart` runs at each start of the game, if the option was
  // given, before the first scene loads.
  Option(std::string name, std::string valueName, std::string help, Apply atStart = {});

  static std::map<std::string, const Option*>& All();

  std::string valueName;
  std::string help;
  Apply atStart;
};

// Runs once, before the game's first start.
struct Preparation {
  explicit Preparation(std::function<void(Playtest&)> run);
  static std::vector<std::function<void(Playtest&)>>& All();
};

// A second name that a script may call an object by; empty for none.
struct Nickname {
  explicit Nickname(std::function<std::string(const SceneObject&)> of);
  static std::vector<std::function<std::string(const SceneObject&)>>& All();
};

std::string UsageText();

}  // namespace pt
