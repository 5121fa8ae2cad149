/*
 * Starts a backend server process for a test, runs the playtest driver against it as a named
 * player, and reads or writes the server's store directly. SetUp has to come first, since Play
 * writes the server's address into each player's settings and Operator opens the same folder and
 * database. What the driver prints is sorted line by line into a Played, which tests compare with
 * later plays or with the cloud save.
 */
#include "robustness/PlayersOnServer.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt {

namespace fs = std::filesystem;
using backend::Operation;

void PlayersOnServer::SetUp() {
  if (GetParam() == "PostgreSQL" && scratch.address().empty())
    GTEST_SKIP() << "No PostgreSQL server: run ./check";
  // The driver's clock runs ahead of the wall's, so that a test plays a player's starts one after another
  // several times faster than a phone could: some forty requests each, or about the server's allowance of
  // one player's requests. Its own server gives each ten times that.
  ServerProcess::Prepare(folder / "server",
                         ServerProcess::Settings(R"("requests_per_second":500,"requests_at_once":2000)"));
  server = std::make_unique<ServerProcess>(folder / "server", scratch.address());
}

Played PlayersOnServer::Play(const std::string& name, const std::string& script, const std::string& save) {
  const fs::path device = folder / name;
  // Only a player's first play writes the settings; later plays find the same account and whatever
  // the device kept, so a restart after a kill is the same player.
  if (!fs::exists(device / "settings.json")) {
    fs::create_directories(device);
    std::ofstream(device / "settings.json")
        << Format(R"({{"backend_url":"{0}","game_service_key":"{1}","account":"{2}"}})", server->address(),
                  ServerProcess::Key, name);
  }
  const fs::path file = folder / (name + ".play");
  std::ofstream(file) << script;
  const fs::path driver = Assets::root().parent_path() / "bin/playtest";
  // The shell prints its own process id and then becomes the driver through exec, so the id read
  // below is the driver's, and pclose reports the driver's own end.
  const std::string command =
      Format("echo $$; exec '{0}' --data-dir '{1}' {2} '{3}' 2>&1", driver.string(), device.string(),
             save.empty() ? std::string() : "--save '" + save + "'", file.string());
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("the driver does not start");
  pid_t game = 0;
  if (fscanf(pipe, "%d\n", &game) != 1) game = 0;
  Played played;
  std::string line;
  for (int byte = 0; (byte = fgetc(pipe)) != EOF;) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
      continue;
    }
    // With no id read, game stays 0, and kill(0, ...) would signal the test's own process group.
    if (line == "frozen" && game > 0) {
      kill(game, SIGKILL);
      played.killed = true;
    } else if (line.starts_with("{")) {
      // The order matters: a code line has tabs too, so it is tried before the general case. For
      // ann, "ann", a code and a uid go to codes, while "device-writes" and 5 go to lines.
      played.saves.push_back(Json::Parse(line));
    } else if (line.starts_with(name + "\t")) {
      played.codes.push_back(Strings::Split(line, '\t'));
    } else if (line.find('\t') != std::string::npos) {
      played.lines.push_back(Strings::Split(line, '\t'));
    } else {
      played.output += line + "\n";
    }
    line.clear();
  }
  const int status = pclose(pipe);
  // A script may also die where it asked to, at a write of the device's store.
  played.killed = played.killed || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  if (script.ends_with("freeze\n")) {
    EXPECT_TRUE(played.killed) << name << ": " << played.output;
  } else {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << ": " << played.output;
  }
  return played;
}

backend::Service& PlayersOnServer::Operator() {
  if (!operating)
    operating = std::make_unique<backend::Service>(backend::ServiceOptions{
        .folder = folder / "server", .database = scratch.address(), .prepare = false});
  return *operating;
}

// A failed ASSERT_EQ leaves only this function, and the calling test goes on.
void PlayersOnServer::PutCloudSave(const std::string& uid, const std::string& text) {
  ASSERT_EQ(Operator()
                .HandleForOperator({Operation::MergeDocument,
                                    {"users", uid},
                                    Json::Members{{"fields", Json::Members{{"save_data", text}}}}})
                .status,
            backend::Status::Ok);
}

Json PlayersOnServer::CloudSave(const std::string& uid) {
  const backend::Response answer = Operator().HandleForOperator({Operation::GetDocument, {"users", uid}});
  if (answer.status != backend::Status::Ok) throw std::runtime_error("no cloud document: " + answer.message);
  return Json::Parse(answer.body["fields"]["save_data"].AsString());
}

}  // namespace pt
