// Times the real game against bare loops of the same work, in one run, and prints one `name=value` line
// per figure. The details behind each figure go to standard error. It needs a display (xvfb-run will do).

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <vector>

#include "app/Application.h"
#include "cats/CatData.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/GameConstants.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/host/Host.h"
#include "platform/input/Screen.h"
#include "platform/navigation/NavWorld.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Stage.h"
#include "playtest/ErrorWatch.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

extern char** environ;

namespace pt {
namespace {

using Clockwork = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Width = 540;
constexpr int Height = 960;
constexpr const char* Island = "tests/fixtures/saves/island5.json";
constexpr int FewCats = 9;
constexpr int SettleFrames = 600;
constexpr int TimedFrames = 300;
constexpr int TimedDrawnFrames = 150;
constexpr int Saves = 30;
constexpr int Starts = 5;

double MillisecondsSince(Clockwork::time_point start) {
  return std::chrono::duration<double, std::milli>(Clockwork::now() - start).count();
}

double Time(const std::function<void()>& work) {
  const auto start = Clockwork::now();
  work();
  return MillisecondsSince(start);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
  return values[index];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

// The processor time of this thread, which waiting for a busy machine's processors does not add to.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Print(const char* name, double value) { fmt::print("{}={:.2f}\n", name, value); }

void Note(const std::string& text) { fmt::print(stderr, "bench: {}\n", text); }

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path + "; run the bench from the project's folder");
  return {std::istreambuf_iterator<char>(file), {}};
}

// The same island with only its first residents.
std::string WithCats(const std::string& save, int count) {
  QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(save)).object();
  QJsonArray cats = root[QStringLiteral("residentCatDatas")].toArray();
  while (cats.size() > count) cats.removeLast();
  root[QStringLiteral("residentCatDatas")] = cats;
  return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

void SendMouse(QEvent::Type type, Vec2 point) {
  const QPointF position = Stage::Get().ScreenToWindow(point);
  QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Stage::Get().window(), &event);
}

// The game in a window, on the simulated clock, each start on a fresh data folder.
class Game {
 public:
  Game() : errors(false), host({.simulated = true, .window = true}, WindowSize{Width, Height}) {
    Clock::Simulate(*DateTime::TryParse("2025-06-11 09:00:00"));
    Clock::SetZone("UTC");
    Random::Seed(1);
    if (!host.WaitUntilShown(10)) throw std::runtime_error("the window did not appear");
  }

  void Start(const std::string& save) {
    host.StopGame();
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
  ErrorWatch& errorWatch() { return errors; }

 private:
  QTemporaryDir scratch;
  ErrorWatch errors;
  Host host;
  int starts = 0;
};

// DetourCrowd alone: the same agents, with the same parameters, on the same mesh, walking to random points.
std::vector<double> CrowdFrames(int count) {
  NavMesh* mesh = NavWorld::Instance().mesh();
  dtCrowd* game = NavWorld::Instance().crowd();
  if (!mesh || !game) throw std::runtime_error("the island has no navigation mesh");
  dtCrowd crowd;
  if (!crowd.init(game->getAgentCount(), 2, &mesh->detour())) throw std::bad_alloc();
  for (int type = 0; type < DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS; ++type)
    crowd.setObstacleAvoidanceParams(type, game->getObstacleAvoidanceParams(type));
  *crowd.getEditableFilter(0) = *game->getFilter(0);
  dtNavMeshQuery query;
  query.init(&mesh->detour(), 2048);
  const dtQueryFilter& filter = *crowd.getFilter(0);
  const auto randomPlace = [&](dtPolyRef& polygon, float* point) {
    query.findRandomPoint(&filter, [] { return Random::Visual().Value(); }, &polygon, point);
  };
  std::vector<int> agents;
  for (int i = 0; i < game->getAgentCount(); ++i) {
    const dtCrowdAgent& source = *game->getAgent(i);
    if (!source.active) continue;
    dtCrowdAgentParams params = source.params;
    params.userData = nullptr;
    params.queryFilterType = 0;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
    params.maxSpeed = std::max(params.maxSpeed, 1.0f);
    params.maxAcceleration = std::max(params.maxAcceleration, 8.0f);
    agents.push_back(crowd.addAgent(source.npos, &params));
  }
  const auto sendAway = [&](int agent) {
    dtPolyRef polygon = 0;
    float point[3];
    randomPlace(polygon, point);
    crowd.requestMoveTarget(agent, polygon, point);
  };
  for (const int agent : agents) sendAway(agent);
  Note(fmt::format("the bare crowd moves {} agents", agents.size()));
  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    times.push_back(Time([&] {
      crowd.update(static_cast<float>(FrameSeconds), nullptr);
      for (const int agent : agents) {
        const dtCrowdAgent& body = *crowd.getAgent(agent);
        if (dtVdist2DSqr(body.npos, body.targetPos) < 0.25f) sendAway(agent);
      }
    }));
  }
  return times;
}

// The first facility of the island whose panel is the common one, with an income and favourite cats.
Ref<Facility> EarningFacility() {
  for (const Ref<Facility>& facility : FacilityManager::Instance()->OrderedUnlockedFacilities()) {
    if (facility->key != GameConstants::CatHouse && facility->key != GameConstants::Marina &&
        facility->key != GameConstants::Atelier && !facility->data->FacilityBaseData()->IsShip())
      return facility;
  }
  throw std::runtime_error("the island has no facility that earns");
}

std::shared_ptr<CatData> FirstResident() {
  const auto& residents = PlayData::Data().ResidentCatDatas();
  if (residents.empty()) throw std::runtime_error("the island has no resident cat");
  return residents.front();
}

// A kind that has not moved in, as the all-cats page shows it, or else a resident's record alone.
std::shared_ptr<CatData> StrangerRecord() {
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas()) {
    if (kind->isOpen && !PlayData::Data().FindCat(kind->key)) return std::make_shared<CatData>(kind->key);
  }
  return FirstResident();
}

// Each screen that a player on the last island can open from the HUD, a facility, a cat or the settings,
// from the call to the end of the frame that shows it. The island's transfer screen is left out: there is
// nowhere to move on to.
double SlowestScreen(Game& game, const std::string& only = {}, int rounds = 3) {
  const auto popups = [] { return PopupManager::Instance(); };
  const auto facilities = [] { return FacilityManager::Instance(); };
  std::vector<std::pair<const char*, std::function<void()>>> screens = {
      {"cats", [&] { popups()->OpenCatsPopup(); }},
      {"cat info",
       [&] { popups()->OpenCatInfoPopup(CatManager::Instance()->FindResidentCat(FirstResident()->key)); }},
      {"cat record", [&] { popups()->OpenCatInfoPopup(StrangerRecord()); }},
      {"cat story", [&] { popups()->OpenAdditionalCatInfoPopup(FirstResident()->key); }},
      {"cat name", [&] { popups()->OpenNameEditPopup(FirstResident(), false); }},
      {"quests", [&] { popups()->OpenQuestPopup(); }},
      {"settings", [&] { popups()->OpenSettingsPopup(); }},
      {"island info", [&] { popups()->OpenIslandInfoPopup(); }},
      {"facility", [&] { popups()->OpenFacilityPopup(EarningFacility()); }},
      {"favourite cat",
       [&] { popups()->OpenFavoriteCatSelectPopup(EarningFacility()->data->GetFavoriteCats().at(0), 0); }},
      {"cat house", [&] { popups()->OpenFacilityPopup(facilities()->CatHouse()); }},
      {"marina", [&] { popups()->OpenFacilityPopup(facilities()->Marina()); }},
      {"atelier", [&] { popups()->OpenFacilityPopup(facilities()->Atelier()); }},
      {"airplane", [&] { popups()->OpenAirplanePopup(); }},
      {"edit mode", [&] { popups()->OpenEditModePopup(); }},
      {"tips", [&] { popups()->OpenTipPopup(); }},
      {"account", [&] { popups()->OpenAuthSelectPopup(); }},
      {"save backup", [&] { popups()->OpenSaveBackupPopup(true); }},
  };
  // The last island has no ship of its own; an earlier one may still stand.
  for (const Ref<Facility>& facility : facilities()->OrderedUnlockedFacilities()) {
    if (!facility->data->FacilityBaseData()->IsShip()) continue;
    screens.emplace_back("ship", [&popups, facility] { popups()->OpenFacilityPopup(facility); });
    break;
  }
  if (!only.empty()) std::erase_if(screens, [&](const auto& screen) { return screen.first != only; });
  double slowest = 0;
  for (const auto& [name, open] : screens) {
    std::vector<double> times;
    std::vector<double> processor;
    for (int round = 0; round < rounds; ++round) {
      const double before = ThreadMilliseconds();
      const double milliseconds = Time([&] {
        open();
        game.Step(false);
      });
      processor.push_back(ThreadMilliseconds() - before);
      times.push_back(milliseconds);
      for (int frame = 0; frame < 240 && PopupManager::Instance()->ExistPopup(); ++frame) {
        if (frame % 40 == 0) {
          for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&Stage::Get().window(), &key);
          }
        }
        game.Step(false);
      }
      game.Frames(30, false);
    }
    const double median = Median(times);
    Note(fmt::format("screen {}: {:.2f} ms, {:.2f} ms of it on the processor", name, median,
                     Median(processor)));
    slowest = std::max(slowest, median);
  }
  return slowest;
}

std::pair<double, double> Saving(Game& game) {
  std::vector<double> saves;
  for (int i = 0; i < Saves; ++i) {
    PlayData::SetDirty();
    saves.push_back(Time(PlayData::SaveToDisk));
    game.Step(false);
  }
  const std::string bytes = Preferences::GetString(PlayData::SaveFileName);
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string path = (folder / "plovertide-bench-save").string();
  const std::string fresh = path + ".new";
  std::vector<double> floor;
  for (int i = 0; i < Saves; ++i) {
    floor.push_back(Time([&] {
      const int file = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (file < 0 || ::write(file, bytes.data(), bytes.size()) != std::ssize(bytes) || ::fsync(file) != 0)
        throw std::runtime_error("cannot write " + fresh);
      ::close(file);
      std::filesystem::rename(fresh, path);
    }));
  }
  std::filesystem::remove(path);
  Note(fmt::format("a save of {} bytes: {:.2f} ms, the bare write {:.2f} ms", bytes.size(), Median(saves),
                   Median(floor)));
  return {Median(saves), Median(floor)};
}

// One flat shader drawing that many triangles, in that many draws, over a window of the same size.
std::vector<double> FloorFrames(int triangles, int draws, int count) {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) throw std::runtime_error("no OpenGL context");
  QOpenGLExtraFunctions& gl = *context.extraFunctions();
  QOpenGLFramebufferObject target(Width, Height, QOpenGLFramebufferObject::Depth);
  target.bind();

  const auto compile = [&](GLenum kind, const char* source) {
    const GLuint shader = gl.glCreateShader(kind);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    return shader;
  };
  const GLuint program = gl.glCreateProgram();
  gl.glAttachShader(program, compile(GL_VERTEX_SHADER,
                                     "#version 300 es\nlayout(location=0) in vec3 p;\n"
                                     "void main(){gl_Position=vec4(p,1.0);}\n"));
  gl.glAttachShader(program, compile(GL_FRAGMENT_SHADER,
                                     "#version 300 es\nprecision mediump float;\n"
                                     "out vec4 c;void main(){c=vec4(0.5,0.7,0.6,1.0);}\n"));
  gl.glLinkProgram(program);
  GLint linked = 0;
  gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the flat shader does not link");

  // A grid over the whole window, so each pixel is filled about once.
  const int cells = std::max(1, static_cast<int>(std::sqrt(std::max(triangles, 2) / 2.0)));
  std::vector<float> corners;
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const float x0 = -1 + 2.0f * column / cells, x1 = -1 + 2.0f * (column + 1) / cells;
      const float y0 = -1 + 2.0f * row / cells, y1 = -1 + 2.0f * (row + 1) / cells;
      for (const float value :
           {x0, y0, 0.5f, x1, y0, 0.5f, x1, y1, 0.5f, x0, y0, 0.5f, x1, y1, 0.5f, x0, y1, 0.5f})
        corners.push_back(value);
    }
  }
  GLuint vertexArray = 0, buffer = 0;
  gl.glGenVertexArrays(1, &vertexArray);
  gl.glBindVertexArray(vertexArray);
  gl.glGenBuffers(1, &buffer);
  gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                  GL_STATIC_DRAW);
  gl.glEnableVertexAttribArray(0);
  gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
  const int vertices = static_cast<int>(corners.size() / 3);
  const int perDraw = std::max(3, vertices / std::max(draws, 1) / 3 * 3);

  std::vector<double> times;
  for (int frame = 0; frame < count; ++frame) {
    times.push_back(Time([&] {
      gl.glViewport(0, 0, Width, Height);
      gl.glEnable(GL_DEPTH_TEST);
      gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      gl.glUseProgram(program);
      for (int first = 0; first < vertices; first += perDraw)
        gl.glDrawArrays(GL_TRIANGLES, first, std::min(perDraw, vertices - first));
      unsigned char pixel[4];
      gl.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }));
  }
  gl.glDeleteBuffers(1, &buffer);
  gl.glDeleteVertexArrays(1, &vertexArray);
  gl.glDeleteProgram(program);
  target.release();
  context.doneCurrent();
  return times;
}

// Starts this program again in a probe mode, and times it until it says it has drawn.
double TimeStart(const char* self, const char* probe) {
  std::vector<double> times;
  for (int i = 0; i < Starts; ++i) {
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
    times.push_back(milliseconds);
  }
  Note(fmt::format("start of {}: {:.0f} ms", probe, Median(times)));
  return Median(times);
}

// The probes: the game as a player starts it, and an empty Qt Quick window.
[[noreturn]] void SayDrawnAndEnd() {
  std::fputs("drawn\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);
}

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

int Bench(const char* self) {
  const std::string island = ReadFile(Island);
  Game game;

  game.Start(island);
  const double logic90 = Median(game.Frames(TimedFrames, false));
  const double crowd = Median(CrowdFrames(TimedFrames));
  const std::vector<double> still = game.Frames(TimedDrawnFrames, true);
  const Renderer::Statistics sent = Renderer::Instance().statistics();
  Note(fmt::format("a drawn frame sends {} triangles in {} draws", sent.triangles, sent.draws));
  const std::vector<double> panning = game.PanningFrames(TimedDrawnFrames * 2);
  const auto [save, saveFloor] = Saving(game);
  const double popup = SlowestScreen(game);

  game.Start(WithCats(island, FewCats));
  const double logic9 = Median(game.Frames(TimedFrames, false));
  game.Stop();
  const double drawFloor = Median(FloorFrames(sent.triangles, sent.draws, TimedDrawnFrames));

  Note(fmt::format(
      "a frame without drawing: {:.2f} ms with 90 cats, {:.2f} ms with {}; the bare crowd {:.3f} ms", logic90,
      logic9, FewCats, crowd));
  Note(fmt::format("a drawn frame at rest {:.2f} ms, the flat floor {:.2f} ms", Median(still), drawFloor));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double gameStart = TimeStart(self, "game");
  const double emptyStart = TimeStart(self, "empty");

  Print("logic_vs_crowd", logic90 / crowd);
  Print("logic_90_vs_9", logic90 / logic9);
  Print("draw_vs_floor", Median(still) / drawFloor);
  Print("frame_ms", Median(panning));
  Print("frame_p99_ms", Percentile(panning, 0.99));
  Print("save_vs_floor", save / saveFloor);
  Print("start_vs_floor", gameStart / emptyStart);
  Print("popup_ms", popup);
  Print("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

// Only the screens, or more rounds of one, for working on them.
int BenchScreens(const std::string& only) {
  Game game;
  game.Start(ReadFile(Island));
  // As in the whole run, where the screens follow drawn frames.
  game.PanningFrames(TimedDrawnFrames);
  Print("popup_ms", SlowestScreen(game, only, only.empty() ? 3 : 15));
  return 0;
}

}  // namespace
}  // namespace pt

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "--first-frame=game") return pt::ProbeGame();
    if (mode == "--first-frame=empty") return pt::ProbeEmptyWindow(argc, argv);
    if (mode == "--screens") return pt::BenchScreens(argc > 2 ? argv[2] : "");
    if (!mode.empty()) {
      fmt::print(stderr, "Usage: bench [--screens [SCREEN]] (from the project's folder, with a display)\n");
      return 2;
    }
    return pt::Bench(std::filesystem::read_symlink("/proc/self/exe").c_str());
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
