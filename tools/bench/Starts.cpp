// Times a start: this program again, as the game or as an empty window, until its first frame is drawn.

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QQuickWindow>

extern char** environ;

#include "bench/Bench.h"

namespace pt::bench {

namespace {

// Starts this program in a probe mode, and times it until it says it has drawn.
double StartOnce(const char* self, const char* probe) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string mode = std::string("--first-frame=") + probe;
  char* arguments[] = {const_cast<char*>(self), const_cast<char*>(mode.c_str()), nullptr};
  const auto start = Clockwork::now();
  pid_t child = 0;
  if (posix_spawn(&child, self, &actions, nullptr, arguments, environ) != 0)
    throw std::runtime_error("cannot start the probe");
  ::close(pipe[1]);
  char answer = 0;
  const bool drawn = ::read(pipe[0], &answer, 1) == 1;
  const double milliseconds = MillisecondsSince(start);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (!drawn) throw std::runtime_error(std::string("the probe of ") + probe + " never drew");
  return milliseconds;
}

}  // namespace

std::pair<double, double> TimeStarts(const char* self) {
  std::vector<double> game;
  std::vector<double> empty;
  // In turns, so that both meet the machine in the same moods.
  for (int i = 0; i < Starts; ++i) {
    game.push_back(StartOnce(self, "game"));
    empty.push_back(StartOnce(self, "empty"));
  }
  Note(fmt::format("start of game: {:.0f} ms", Median(game)));
  Note(fmt::format("start of empty: {:.0f} ms", Median(empty)));
  return {Median(game), Median(empty)};
}

namespace {

// Tells the bench, through the pipe it gave as standard output, and ends at once.
[[noreturn]] void SayDrawnAndEnd() {
  std::fputs("drawn\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace

// The probes: the game as a player starts it, and an empty Qt Quick window.

int ProbeGame() {
  QTemporaryDir scratch;
  Host host({.window = true}, WindowSize{Width, Height});
  Application::SetDataFolder(scratch.path().toStdString());
  Application::SetLanguage("English");
  host.StartGame();
  Preferences::Open();
  Preferences::SetString(PlayData::SaveFileName, ReadFile(Island));
  Preferences::Flush();
  Application::LoadFirstScene();
  auto last = Clockwork::now();
  bool shown = false;
  while (true) {
    shown = shown || host.WaitUntilShown(0);
    const auto now = Clockwork::now();
    const bool atMain = Scenes::current() == "main";
    host.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
    if (atMain && shown) SayDrawnAndEnd();
  }
}

int ProbeEmptyWindow(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication application(argc, argv);
  QQuickWindow window;
  window.resize(Width, Height);
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [] { SayDrawnAndEnd(); });
  window.show();
  return QGuiApplication::exec();
}

}  // namespace pt::bench
