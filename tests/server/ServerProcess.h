#pragma once

// The backend server as its own process, for a test: started on a free port of 127.0.0.1, and killed at the
// end of the test if it still runs.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Assets.h"
#include "platform/storage/Files.h"

namespace pt {

class ServerProcess {
 public:
  static constexpr char Key[] = "the game service's key for tests";

  // The settings of a test's server: the key, and room for the many players that a test makes from one
  // address, and any more that `more` names (members of the object, as in "a":1,"b":2).
  static std::string Settings(const std::string& more = {}) {
    return std::string(R"({"game_service_key":")") + Key + R"(","new_accounts_at_once":10000)" +
           (more.empty() ? "" : "," + more) + "}";
  }

  // Writes server.json into the folder: these settings, or the test's own.
  static void Prepare(const std::filesystem::path& folder, const std::string& settings = {}) {
    std::filesystem::create_directories(folder);
    static_cast<void>(Files::WriteText(folder / "server.json", settings.empty() ? Settings() : settings));
  }

  // A limit of the process's, such as RLIMIT_NOFILE, and its value.
  using Limits = std::vector<std::pair<int, rlim_t>>;

  // With `withLog`, what the server logs is read too, by ReadLine, which the test must then keep doing.
  explicit ServerProcess(const std::filesystem::path& folder, const std::string& database = {},
                         const std::string& port = "0", Limits limits = {}, bool withLog = false) {
    std::vector<std::string> arguments{Program().string(), "--folder", folder.string(), "--listen",
                                       "127.0.0.1:" + port};
    if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
    this->limits = std::move(limits);
    Start(arguments, withLog);
    const std::string prefix = "Listening on ";
    std::string line = ReadLine(std::chrono::seconds(30));
    while (withLog && !line.empty() && !line.starts_with(prefix)) line = ReadLine(std::chrono::seconds(30));
    if (!line.starts_with(prefix)) throw std::runtime_error("The server did not start: " + line);
    address_ = line.substr(prefix.size());
  }

  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid > 0) Kill();
    if (output >= 0) close(output);
  }

  // Runs the server to its end with these arguments, and gives its exit status and what it wrote.
  static std::pair<int, std::string> RunToEnd(const std::vector<std::string>& arguments) {
    ServerProcess process;
    std::vector<std::string> all{Program().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    process.Start(all, true);
    std::string written;
    for (std::string line; !(line = process.ReadLine(std::chrono::seconds(30))).empty();)
      written += line + "\n";
    return {process.Wait(), written};
  }

  const std::string& address() const { return address_; }
  pid_t id() const { return pid; }

  // The processor time that the process has used, user and system together.
  double ProcessorSeconds() const {
    const auto stat = Files::ReadText("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return 0;
    // The fields after the name, which may hold blanks, in brackets: utime and stime are the 12th and 13th.
    std::istringstream fields(stat->substr(stat->rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i)
      if (i >= 12) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  std::string port() const { return address_.substr(address_.rfind(':') + 1); }

  // Empty at the end of the output or of the time.
  std::string ReadLine(std::chrono::milliseconds patience) {
    const auto end = std::chrono::steady_clock::now() + patience;
    std::string line;
    for (char c = 0; std::chrono::steady_clock::now() < end;) {
      pollfd ready{output, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      if (read(output, &c, 1) != 1) break;
      if (c == '\n') return line;
      line += c;
    }
    return line;
  }

  void Kill() {
    kill(pid, SIGKILL);
    Wait();
  }

  // The exit status after SIGTERM.
  int Terminate() {
    kill(pid, SIGTERM);
    return Wait();
  }

 private:
  ServerProcess() = default;

  static std::filesystem::path Program() { return Assets::root().parent_path() / "bin/plovertide-server"; }

  void Start(const std::vector<std::string>& arguments, bool withErrors = false) {
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("No pipe");
    pid = fork();
    if (pid == 0) {
      for (const auto& [resource, value] : limits) {
        const rlimit limit{value, value};
        setrlimit(resource, &limit);
      }
      dup2(pipes[1], STDOUT_FILENO);
      if (withErrors) dup2(pipes[1], STDERR_FILENO);
      close(pipes[0]);
      std::vector<char*> argv;
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipes[1]);
    output = pipes[0];
  }

  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  pid_t pid = -1;
  int output = -1;
  Limits limits;
  std::string address_;
};

}  // namespace pt
