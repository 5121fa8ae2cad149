#pragma once

// What the parts of the bench share: the game in a window on the simulated clock, and the timing helpers.

#include <QEvent>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/host/Host.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "playtest/ErrorWatch.h"
#include "playtest/Playtest.h"

namespace pt::bench {

using Clockwork = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Width = 540;
constexpr int Height = 960;
constexpr const char* Island = "tests/fixtures/saves/island5.json";
constexpr int FewCats = 9;
constexpr int SettleFrames = 600;
constexpr int TimedFrames = 300;
// The turns of the frames with all cats and with few.
constexpr int LogicTurns = 3;
constexpr int TimedDrawnFrames = 150;
// Drawn frames of the game, then as many of the flat floor, in turn.
constexpr int FloorTurn = 10;
// The catch game's opening countdown, and a little more.
constexpr int MiniGameCountDownFrames = 200;
// The turns of the catch game and the island at rest.
constexpr int MiniGameTurns = 3;
constexpr int Saves = 30;
constexpr int Starts = 5;

double MillisecondsSince(Clockwork::time_point start);
// The backend server against the bare database: on SQLite, and on PostgreSQL when a database or a server
// (an address without the database's name) is given.
int BenchServer(const std::string& database, const std::string& server);
// The chat's pushes on that server: a channel's lines to its listeners, against bare sends of the same bytes,
// and a listener that stops reading.
void BenchChatFanOut(const std::string& address, int port);
// Trips to a friend's island and home against the own island's start, the memory that round trips leave,
// and the fetch of full friend-action documents against parsing their text; or only the last.
int BenchVisits(bool fetchOnly);
// bench --server --chat: only those, on a server of their own.
int BenchChatAlone();
int BenchCrowdAlone(const std::string& database, const std::string& server);
double Time(const std::function<void()>& work);
double Percentile(std::vector<double> values, double share);
double Median(std::vector<double> values);
// The processor time of this thread, which waiting for a busy machine's processors does not add to.
double ThreadMilliseconds();
void Print(const char* name, double value);
void Note(const std::string& text);
std::string ReadFile(const std::string& path);
// The same island with only its first residents.
std::string WithCats(const std::string& save, int count);

class Game;
// The developer build's screens, for the screens' figure, and what its overlays add to a drawn frame.
std::vector<std::pair<const char*, std::function<void()>>> DeveloperScreens();
double OverlayMilliseconds(Game& game);
int BenchOverlays();

// The game in a window, on the simulated clock, each start on a fresh data folder.
class Game {
 public:
  Game() : errors(false), host({.simulated = true, .window = true}, WindowSize{Width, Height}) {
    SetTheScene();
    if (!host.WaitUntilShown(10)) throw std::runtime_error("the window did not appear");
  }

  // Each start plays the same from the same save, whatever came before it.
  void Start(const std::string& save) {
    host.StopGame();
    SetTheScene();
    Application::SetDataFolder(scratch.filePath(QString::number(++starts)).toStdString());
    Application::SetLanguage("English");
    host.StartGame();
    Preferences::Open();
    Preferences::SetString(PlayData::SaveFileName, save);
    Preferences::Flush();
    Application::LoadFirstScene();
    for (int frame = 0; frame < SettleFrames || Scenes::current() != "main"; ++frame) {
      if (frame > 20 * SettleFrames) throw std::runtime_error("the island never opened");
      Step(frame % 30 == 0);
    }
  }

  // Starts the game on the save in the data folder of the last start, as a player starts it anew, and steps
  // drawn frames until `ready`: the wall time from the start.
  double Restart(const std::string& save, const std::function<bool()>& ready) {
    host.StopGame();
    const auto begin = Clockwork::now();
    host.StartGame();
    Preferences::Open();
    Preferences::SetString(PlayData::SaveFileName, save);
    Preferences::Flush();
    Application::LoadFirstScene();
    for (int frame = 0; !ready(); ++frame) {
      if (frame > 20 * SettleFrames) throw std::runtime_error("the island never opened");
      Step(true);
    }
    return MillisecondsSince(begin);
  }

  double Step(bool draw) {
    const double milliseconds = Time([&] { host.Step(FrameSeconds, draw); });
    errors.Check();
    return milliseconds;
  }

  std::vector<double> Frames(int count, bool draw) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(Step(draw));
    return times;
  }

  // Drawn frames while a finger pans the view back and forth.
  std::vector<double> PanningFrames(int count) {
    std::vector<double> times;
    const Vec2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    const float reach = Screen::Width() / 3.0f;
    constexpr int StrokeFrames = 30;
    while (std::ssize(times) < count) {
      SendMouse(QEvent::MouseButtonPress, middle);
      for (int i = 1; i <= StrokeFrames && std::ssize(times) < count; ++i) {
        const float along = std::sin(static_cast<float>(i) / StrokeFrames * 3.14159f);
        SendMouse(QEvent::MouseMove, middle + Vec2(reach * along, reach * along * 0.5f));
        times.push_back(Step(true));
      }
      SendMouse(QEvent::MouseButtonRelease, middle);
      Step(true);
    }
    return times;
  }

  void Stop() { host.StopGame(); }

  static void SetTheScene() {
    Clock::Simulate(*DateTime::TryParse("2025-06-11 09:00:00"));
    Clock::SetZone("UTC");
    Random::Seed(1);
  }
  ErrorWatch& errorWatch() { return errors; }

 private:
  QTemporaryDir scratch;
  ErrorWatch errors;
  Host host;
  int starts = 0;
};

// DetourCrowd alone: the same agents, with the same parameters, on the same mesh, walking to random points.
std::vector<double> CrowdFrames(int count);
// One flat shader drawing that many triangles, in that many draws, over a window of the same size, into a
// context of its own beside the game's.
class FlatFloor {
 public:
  FlatFloor(int triangles, int draws);
  ~FlatFloor();
  FlatFloor(const FlatFloor&) = delete;
  FlatFloor& operator=(const FlatFloor&) = delete;
  std::vector<double> Frames(int count);

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing;
};
// Each screen that a player on the last island can open, from the call to the end of the frame that shows it;
// the slowest median. Five rounds keep one slow moment of the machine, falling on two opens of a screen, from
// setting the figure.
double SlowestScreen(Game& game, const std::string& only = {}, int rounds = 5);
// The friend list of a player with hundreds of friends: its opening, the frames while the pictures arrive,
// and its scrolling against the island's panning frames given.
void BenchFriendList(Game& game, const std::vector<double>& island);
// The same player's friend list read from a server at that address, its figures' names led by `prefix`.
void BenchFriendReads(const std::string& address, const std::string& prefix);
// A square of an island-like scene, different for each player n, as the screenshot mode cuts and scales one:
// sky, sea and a hill, with some grain so that the picture is no smaller than a real one. A JPEG.
std::vector<uint8_t> ProfilePicture(int n, int size);
// Presses the back key until no screen is open, then steps a few frames.
void CloseScreens(Game& game);
// Starts this program again as the game and as an empty window, in turns, each until it says it has drawn;
// the medians of each.
std::pair<double, double> TimeStarts(const char* self);
// The probes' own runs, as the bench starts them.
int ProbeGame();
int ProbeEmptyWindow(int argc, char** argv);

}  // namespace pt::bench
