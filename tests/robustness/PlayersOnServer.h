#pragma once

// Players on devices of their own against one backend server process, on either store: each play is a start
// of the driver in that player's data folder, as a phone would start the game. A script that ends in `freeze`
// is killed there, as a phone's system kills a game, and the game has no say in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/Service.h"
#include "platform/base/Json.h"
#include "server/ServerProcess.h"
#include "support/ScratchDatabase.h"
#include "support/TempFolder.h"

namespace pt {

// What one start of the game printed.
struct Played {
  std::vector<Json> saves;                      // "print device-save" lines
  std::vector<std::vector<std::string>> codes;  // "friend code" lines: name, code, uid
  std::vector<std::vector<std::string>> lines;  // every other line with a tab, split at the tabs
  std::string output;
  bool killed = false;
};

class PlayersOnServer : public testing::TestWithParam<std::string> {
 protected:
  static constexpr char AtHome[] = "until \"Button (cat)\" 30\nwait 2\n";

  void SetUp() override;

  // Plays the script on that player's device, its folder made at the first play. Safe from several threads
  // at once, for players of different names.
  Played Play(const std::string& name, const std::string& script, const std::string& save = {});

  // Beside the server, on its store, as those who run it would.
  backend::Service& Operator();
  void PutCloudSave(const std::string& uid, const std::string& text);
  Json CloudSave(const std::string& uid);

  TempFolder folder;
  ScratchDatabase scratch{GetParam() == "PostgreSQL"};
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<backend::Service> operating;
};

}  // namespace pt
