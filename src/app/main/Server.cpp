// plovertide-server: the game's backend for many players, on SQLite or on a PostgreSQL server.

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

#include "backend/ChatTree.h"
#include "backend/StandInProof.h"
#include "platform/base/Assets.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/GatheredJournal.h"
#include "server/Committer.h"
#include "server/Front.h"
#include "server/Push.h"

namespace {

using namespace pt;

constexpr char Usage[] = R"(Usage: plovertide-server --folder DIR [options]

Serves the game's backend to many games at once, and prints the address it listens on.

  --folder DIR            holds server.json, and backend.db unless --database names a server
  --database ADDRESS      postgresql://user:password@host:port/name (also "database" in server.json)
  --listen HOST:PORT      where to listen (127.0.0.1:7350; port 0 takes a free one)
  --threads N             network threads (4)
  --writers N, --readers N  database connections that write (4 on PostgreSQL) and that only read (2)
  --revoke-sessions UID   ends every session of the account, and quits

server.json must hold "game_service_key", the key that the stand-in game service signs its proofs with.
On a development server ("development": true) it may name "operators", the uids of the accounts whose
developer tools may act as other players. "anonymous_sign_in": true lets games sign in without the game
service, as the editor and the tests do. "new_accounts_per_hour" (5) and "new_accounts_at_once" (10) limit
the accounts that one address makes, and "requests_per_second" (50) and "requests_at_once" (200) the
requests that one player sends.
SIGTERM or SIGINT ends the server once the requests it has taken are answered.
)";

std::atomic<bool> ending = false;

void OnSignal(int) { ending = true; }

struct Arguments {
  std::filesystem::path folder;
  std::string database;
  server::FrontOptions front;
  int writers = 0;
  int readers = -1;
  std::string revoke;
};

int ToCount(const std::string& text) {
  const auto number = Strings::TryParseInt(text);
  if (!number || *number < 0 || *number > 256) throw std::invalid_argument("Not a count: " + text);
  return *number;
}

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 == argc) throw std::invalid_argument("Missing the value of " + option);
    const std::string value = argv[++i];
    if (option == "--folder") {
      arguments.folder = value;
    } else if (option == "--database") {
      arguments.database = value;
    } else if (option == "--listen") {
      const size_t colon = value.rfind(':');
      const auto port = Strings::TryParseInt(value.substr(colon + 1));
      if (colon == std::string::npos || !port || *port < 0 || *port > 65535)
        throw std::invalid_argument("--listen takes HOST:PORT");
      arguments.front.host = value.substr(0, colon);
      arguments.front.port = static_cast<uint16_t>(*port);
    } else if (option == "--threads") {
      arguments.front.threads = std::max(1, ToCount(value));
    } else if (option == "--writers") {
      arguments.writers = std::max(1, ToCount(value));
    } else if (option == "--readers") {
      arguments.readers = ToCount(value);
    } else if (option == "--revoke-sessions") {
      arguments.revoke = value;
    } else {
      throw std::invalid_argument("Unknown option " + option);
    }
  }
  if (arguments.folder.empty()) throw std::invalid_argument("--folder is needed");
  return arguments;
}

// A number of the settings, if they hold it.
double NumberIn(const Json& settings, std::string_view name, double otherwise) {
  const Json* value = settings.Find(name);
  if (!value) return otherwise;
  const double number = value->AsDouble();
  if (!(number >= 0)) throw std::runtime_error(Format("\"{0}\" must be a number of at least 0", name));
  return number;
}

// The settings hold the keys: none is built in. They also hold the limits of the front.
backend::ServiceOptions OptionsFrom(Arguments& arguments) {
  const std::filesystem::path file = arguments.folder / "server.json";
  const auto text = Files::ReadText(file);
  if (!text)
    throw std::runtime_error(Format("{0} is missing: it must hold \"game_service_key\"", file.string()));
  const Json settings = Json::Parse(*text);
  const Json* key = settings.Find("game_service_key");
  if (!key || !key->isString() || key->AsString().size() < 16)
    throw std::runtime_error(
        Format("{0} must hold \"game_service_key\", a text of at least 16 characters", file.string()));
  backend::ServiceOptions options{.folder = arguments.folder,
                                  .database = arguments.database,
                                  .startingData = Assets::Path("backend"),
                                  .checkCredential = backend::StandInProof::Check(key->AsString())};
  if (const Json* database = settings.Find("database"); database && options.database.empty())
    options.database = database->AsString();
  // The operator's rights are for developers testing with made-up players, never on a server for players.
  const Json* development = settings.Find("development");
  if (const Json* operators = settings.Find("operators")) {
    if (!development || !development->AsBool())
      throw std::runtime_error(
          Format("{0} names operators, which only a development server may have: set "
                 "\"development\": true, or remove them",
                 file.string()));
    for (const Json& uid : operators->items()) options.operators.push_back(uid.AsString());
    Log::Info(Format("A development server: {0} operator accounts may act as other players",
                     options.operators.size()));
  }
  const Json* anonymous = settings.Find("anonymous_sign_in");
  options.anonymousSignIn = anonymous && anonymous->AsBool();
  arguments.front.newAccountsPerHour =
      NumberIn(settings, "new_accounts_per_hour", arguments.front.newAccountsPerHour);
  arguments.front.newAccountsAtOnce =
      NumberIn(settings, "new_accounts_at_once", arguments.front.newAccountsAtOnce);
  arguments.front.requestsPerSecond =
      NumberIn(settings, "requests_per_second", arguments.front.requestsPerSecond);
  arguments.front.requestsAtOnce = NumberIn(settings, "requests_at_once", arguments.front.requestsAtOnce);
  if (!options.database.empty() && !Database::IsServerAddress(options.database))
    throw std::runtime_error("The database must be an address postgresql://...");
  return options;
}

int Serve(const Arguments& arguments, backend::ServiceOptions options) {
  const bool onServer = !options.database.empty();
  server::Push push;
  if (!onServer) options.onTreeChanged = [&push](const std::string& path) { push.Changed(path); };
  // One file takes one writer at a time, so more would only wait. A database server takes several at once,
  // each committing many requests together; as a write checks only its own document's version, they
  // seldom wait for one another.
  const int writers = onServer ? (arguments.writers > 0 ? arguments.writers : 4) : 1;
  const int readers = arguments.readers >= 0 ? arguments.readers : 2;
  options.cache = std::make_shared<backend::DocumentCache>();
  options.manyPlayers = true;
  if (!onServer) GatherJournalWrites();
  // Listeners read on a connection of their own, apart from the players' reads.
  server::Committer committer(options, writers, readers, 1);
  push.Attach(committer, options.rules, server::Push::Remembered(options.cache));

  // Writes made through other servers on the database reach this one's listeners as notices.
  std::unique_ptr<Database> notices;
  // And so do the ends of sessions: nothing that the server remembers of one lets it act after its end.
  const auto sessionEnded = [cache = options.cache](const std::string& notice) {
    if (notice.starts_with(backend::AccountNotice))
      cache->ForgetSessionsOf(notice.substr(std::string_view(backend::AccountNotice).size()));
    else
      cache->ForgetSession(notice);
  };
  if (onServer) {
    notices = Database::ConnectTo(options.database);
    notices->Listen(backend::TreeChannel, [&push](const std::string& path) { push.Changed(path); });
    notices->Listen(backend::SessionChannel, sessionEnded);
  }

  // Chat lines that their writers never took back go once they are old, swept on a connection of its own.
  backend::ServiceOptions sweeping = options;
  sweeping.prepare = false;
  sweeping.cache = nullptr;
  backend::Service sweeper(sweeping);
  QTimer sweep;
  QObject::connect(&sweep, &QTimer::timeout, [&sweeper] { backend::SweepChat(sweeper); });
  sweep.start(1000);

  // An account's sessions may be ended by another process on the store, as by --revoke, which a server
  // on a file hears of only here: within a second, every session remembered is then looked up again.
  std::optional<int64_t> accountsClosed;
  const auto countAccountsClosed = [&sweeper]() -> std::optional<int64_t> {
    try {
      const auto rows = sweeper.database().Run("SELECT value FROM counters WHERE name = ?",
                                               {std::string(backend::AccountsClosedCounter)});
      return rows.empty() ? 0 : rows[0].Integer(0);
    } catch (const DatabaseError&) {
      return std::nullopt;
    }
  };
  accountsClosed = countAccountsClosed();
  QTimer revocations;
  QObject::connect(&revocations, &QTimer::timeout, [&] {
    const auto now = countAccountsClosed();
    if (now && now != accountsClosed) options.cache->ForgetAllSessions();
    if (now) accountsClosed = now;
  });
  revocations.start(1000);

  server::FrontOptions frontOptions = arguments.front;
  frontOptions.sessions = options.cache;
  server::Front front(committer, push, frontOptions);
  std::cout << Format("Listening on http://{0}:{1}", arguments.front.host, front.port()) << std::endl;

  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (ending) QCoreApplication::quit();
  });
  watch.start(50);
  // A database server that restarts drops the connection that hears the notices without a word: it is
  // tried every second, and once connected again every listener reads anew what it may have missed.
  QTimer health;
  QObject::connect(&health, &QTimer::timeout, [&] {
    try {
      if (!notices->lost()) notices->Run("SELECT 1");
    } catch (const DatabaseError& error) {
      if (!error.lost) Log::Warning(Format("The notices' connection failed: {0}", error.what()));
    }
    if (notices->lost() && notices->Reconnect()) {
      Log::Info("The notices of other servers are heard again");
      options.cache->ForgetAllSessions();
      push.ChangedEverywhere();
    }
  });
  if (notices) health.start(1000);
  QCoreApplication::exec();

  Log::Info("Stopping: answering the requests under way");
  front.StopTaking();
  committer.Stop();
  front.Finish(10);
  Log::Info("Stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << Usage;
    return 0;
  }
  QCoreApplication application(argc, argv);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  // A write past the limit of a file's size fails, and is refused as one on a full disk is, rather than
  // ending the server.
  std::signal(SIGXFSZ, SIG_IGN);
  Arguments arguments;
  try {
    arguments = Parse(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n\n" << Usage;
    return 2;
  }
  try {
    backend::ServiceOptions options = OptionsFrom(arguments);
    if (!arguments.revoke.empty()) {
      options.prepare = true;
      backend::Service(options).CloseSessionsOf(arguments.revoke);
      std::cout << "Every session of the account is closed" << std::endl;
      return 0;
    }
    return Serve(arguments, std::move(options));
  } catch (const std::exception& error) {
    std::cerr << "plovertide-server cannot start: " << error.what() << std::endl;
    return 1;
  }
}
