// Devices that play against a backend server, as friends' phones do: the driver starts plovertide-server
// beside the game and points every device at it. `account` then gives the next device a player of its own.

#include <fmt/format.h>
#include <sys/prctl.h>

#include <csignal>

#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "online/auth/AuthenticationManager.h"
#include "platform/base/Assets.h"
#include "platform/base/Crypto.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

// What ./check exits with for a test that cannot run here, and the tests' runner counts as skipped.
constexpr int SkippedStatus = 77;

struct Server;
std::unique_ptr<Server> server;

struct Server {
  QTemporaryDir folder;
  QProcess process;
  std::string database;
  std::string address;
  std::string key;
  // A database that the run made for itself on a PostgreSQL server, and the connection that made it, kept
  // open to remove it at the end: by then the game and its database drivers are gone.
  std::unique_ptr<Database> scratchServer;
  std::string scratchName;

  ~Server() {
    process.terminate();
    if (!process.waitForFinished(10'000)) process.kill();
    if (!scratchServer) return;
    try {
      scratchServer->Run(("DROP DATABASE " + scratchName + " WITH (FORCE)").c_str());
    } catch (const DatabaseError& error) {
      std::fprintf(stderr, "The scratch database %s stays: %s\n", scratchName.c_str(), error.what());
    }
  }

  // On the server that the tests' runner names; without one, the run is skipped.
  void MakeScratchDatabase() {
    const char* named = std::getenv("PLOVERTIDE_TEST_POSTGRESQL");
    if (!named || !*named) {
      std::fputs("skipped: no PostgreSQL server is named in PLOVERTIDE_TEST_POSTGRESQL\n", stdout);
      std::fflush(stdout);
      std::exit(SkippedStatus);
    }
    scratchServer = Database::ConnectTo(std::string(named) + "postgres");
    scratchName = "play_" + Crypto::ToHex(Crypto::SecureRandom(8));
    scratchServer->Run(("CREATE DATABASE " + scratchName).c_str());
    database = named + scratchName;
    // The database drivers' own state is torn down at exit in the reverse order of its making, which came
    // after this server's: so it goes now, while they still work.
    std::atexit([] { server.reset(); });
  }
};

// Starts the server on its folder: on a free port the first time, and on the same one again after a stop.
void Launch(const std::string& database, const std::string& port) {
  const std::filesystem::path folder = server->folder.path().toStdString();
  QStringList arguments{"--folder", QString::fromStdString(folder.string()), "--listen",
                        QString::fromStdString("127.0.0.1:" + port)};
  if (!database.empty()) arguments << "--database" << QString::fromStdString(database);
  server->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A driver that crashes takes its server with it, rather than leave it serving nobody.
  server->process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  server->process.start(
      QString::fromStdString((Assets::root().parent_path() / "bin/plovertide-server").string()), arguments);
  if (!server->process.waitForStarted() || !server->process.waitForReadyRead(30'000))
    throw std::runtime_error("the backend server did not start");
  const std::string line = server->process.readLine().trimmed().toStdString();
  const std::string prefix = "Listening on ";
  if (!line.starts_with(prefix)) throw std::runtime_error("the backend server said: " + line);
  server->address = line.substr(prefix.size());
}

void StartServer(Playtest& playtest) {
  const bool scratch = playtest.Has("--server-postgresql");
  if (!playtest.Has("--server") && !playtest.Has("--server-database") && !scratch) return;
  server = std::make_unique<Server>();
  const std::filesystem::path folder = server->folder.path().toStdString();
  const std::string key = Crypto::ToHex(Crypto::SecureRandom(16));
  server->key = key;
  if (!Files::WriteText(folder / "server.json",
                        R"({"game_service_key":")" + key + R"(","anonymous_sign_in":true})"))
    throw std::runtime_error("the server's settings cannot be written");
  server->database = playtest.Get("--server-database");
  if (scratch) server->MakeScratchDatabase();
  Launch(server->database, "0");
  Settings::Override(Settings::BackendUrl, server->address);
  Settings::Override(Settings::GameServiceKey, key);
  // The driver's own look at the backend, as its operator, opens the server's file.
  if (server->database.empty()) Settings::Override(Settings::BackendDir, folder.string());
}

// As a crash would: what it has answered is kept, and nothing else ends cleanly.
void StopOrStart(Playtest&, const ScriptLine& line) {
  if (!server) throw std::invalid_argument("there is no server: play with --server");
  if (line.arguments[0] == "stop") {
    server->process.kill();
    server->process.waitForFinished();
  } else if (line.arguments[0] == "start") {
    Launch(server->database, server->address.substr(server->address.rfind(':') + 1));
  } else if (line.arguments[0] == "develop") {
    // Started again as a development server, on which the player signed in now is an operator.
    const auto account = AuthenticationManager::Instance();
    if (!account || !account->HaveUserId()) throw std::runtime_error("nobody is signed in to operate");
    const std::filesystem::path folder = server->folder.path().toStdString();
    if (!Files::WriteText(folder / "server.json",
                          R"({"game_service_key":")" + server->key +
                              R"(","anonymous_sign_in":true,"development":true,"operators":[")" +
                              account->UserId() + "\"]}"))
      throw std::runtime_error("the server's settings cannot be written");
    server->process.kill();
    server->process.waitForFinished();
    Launch(server->database, server->address.substr(server->address.rfind(':') + 1));
  } else {
    throw std::invalid_argument("server takes stop, start or develop");
  }
}

const Option serverOption("--server", "", "plays against a backend server that the driver starts, on SQLite");
const Option serverDatabase("--server-database", "ADDRESS",
                            "the same, with the server on that PostgreSQL database (postgresql://...)");
const Option serverPostgresql("--server-postgresql", "",
                              "the same, on a database of its own on the PostgreSQL server named in "
                              "PLOVERTIDE_TEST_POSTGRESQL; without one the run is skipped, with status 77");
const Preparation startServer(StartServer);
const Command serverCommand("server", "stop|start|develop",
                            "kills the backend server, or starts it again where it was; develop starts it "
                            "again as a development server with the signed-in player as its operator",
                            StopOrStart, Command::Needs::Nothing);
const Command account(
    "account", "NAME", "the game-service account of the devices started from now on",
    [](Playtest&, const ScriptLine& line) { Settings::Override(Settings::Account, line.arguments[0]); },
    Command::Needs::Nothing);

}  // namespace

std::string ServerDatabase() { return server ? server->database : ""; }

}  // namespace pt
