/*
 * Runs the game on a simulated clock and plays it with mouse, wheel and key events sent to its
 * window. Waits and gestures come down to Step, which moves the host on by a sixtieth of a second
 * a frame, obeys a quit request and throws on a logged error. A gesture steps after the events it
 * sends, so that the game can respond before the next. Restart and SwitchDevice quit through
 * Finish before they change the clock or the data folder and start again.
 */
#include "playtest/Playtest.h"

#include <QGuiApplication>
#include <charconv>

#include "app/Application.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/input/Screen.h"
#include "platform/services/Device.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NotificationService.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Stage.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

constexpr const char* DefaultNow = "2025-06-11 09:00:00";
constexpr int FramesPerSecond = 60;
// Drawing is what takes the time, and `shot` draws a frame of its own.
constexpr const char* FramesPerDrawing = "12";
// Three frames at 60 a second: Drag steps once after the press and twice more before it lifts.
constexpr float TapSeconds = 0.05f;
// Requests sent while the line was cut may still fail a little after it is back.
constexpr int OfflineGraceFrames = 15 * FramesPerSecond;
constexpr float ExposeSeconds = 5;
constexpr int WheelNotch = 120;

const Option dataDir("--data-dir", "DIR", "the device's data folder (a fresh temporary one)");
const Option backendDir("--backend-dir", "DIR", "where the backend keeps its data (inside the data folder)");
const Option account("--account", "NAME", "the game-service account that is signed in on the device");
const Option seedOption("--seed", "N", "the seed of all randomness (1)");
const Option now("--now", "TIME", std::string("the time in UTC (") + DefaultNow + ")");
const Option zone("--zone", "NAME", "the device's time zone (UTC)");
const Option language("--language", "NAME", "the device's language (English)");
const Option dev("--dev", "", "play by the debug rules");
const Option window("--window", "", "really draw; without it no display is needed");
const Option size("--size", "WxH", "the window's size (540x960)");
const Option drawEvery("--draw-every", "FRAMES",
                       std::string("draw one frame in that many of the 60 a second (") + FramesPerDrawing +
                           ")");
const Option bare("--bare", "", "load no scene, to look at layouts with `show`");
const Option verbose("--verbose", "", "copy the game's log to standard error");

int FramesIn(float seconds) { return RoundToInt(double{seconds} * FramesPerSecond); }

}  // namespace

void SendMouse(QEvent::Type type, Vec2 point) {
  const QPointF position = Stage::Get().ScreenToWindow(point);
  // A move names no button as its cause but still holds the left one; a release names the left one
  // and holds none.
  QMouseEvent event(type, position, position, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Stage::Get().window(), &event);
}

// The members are built in the order of the header, and that order matters. The options come first
// because the others read them, and the error watch comes before the host, so that it hears the
// log while the host is built and until it is gone.
Playtest::Playtest(Options given)
    : options(std::move(given)),
      errors_(Has("--verbose")),
      host({.debugRules = Has("--dev"), .simulated = true, .window = Has("--window")},
           WindowSize::Parse(Get("--size", "540x960"))),
      framesPerDrawing(ReadFramesPerDrawing()) {
  const std::optional<DateTime> start = DateTime::TryParse(Get("--now", DefaultNow));
  if (!start) throw std::invalid_argument("--now is written like \"2025-06-11 09:00:00\"");
  Clock::Simulate(*start);
  if (!Clock::SetZone(Get("--zone", "UTC"))) throw std::invalid_argument("--zone names no known time zone");
  Random::Seed(seed());

  // The temporary folder is removed along with this object, so a run without --data-dir leaves no
  // save behind.
  Application::SetDataFolder(Get("--data-dir", scratch.path().toStdString()));
  Application::SetLanguage(Get("--language", "English"));
  if (Has("--backend-dir")) Settings::Override(Settings::BackendDir, Get("--backend-dir"));
  if (Has("--account")) Settings::Override(Settings::Account, Get("--account"));
}

std::string Playtest::Get(const std::string& option, std::string otherwise) const {
  const auto found = options.find(option);
  return found == options.end() ? otherwise : found->second;
}

uint64_t Playtest::seed() const {
  const std::string text = Get("--seed", "1");
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end is compared as well, because from_chars stops quietly at the first character that does
  // not fit: "12x" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("--seed takes a whole number");
  return number;
}

int Playtest::ReadFramesPerDrawing() const {
  const std::string text = Get("--draw-every", FramesPerDrawing);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Zero has to be refused, as Step divides the frame count by this number.
  if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > FramesPerSecond)
    throw std::invalid_argument("--draw-every takes a whole number from 1 to 60");
  return number;
}

void Playtest::RequireGame() {
  // The first command that needs the game starts it. A game that has quit is not started again
  // here; that takes Restart or SwitchDevice.
  if (starts == 0) Start();
  if (!host.isRunning()) throw std::runtime_error("the game has quit");
}

void Playtest::Start() {
  // Counted before the preparations run, so that isFirstStart() already holds for them. They run
  // once, however often the game is started.
  if (++starts == 1) {
    for (const auto& prepare : Preparation::All()) prepare(*this);
  }
  if (Has("--window") && !host.WaitUntilShown(ExposeSeconds))
    throw std::runtime_error("the window did not appear");
  host.StartGame();
  if (Application::OpenStore()) return Step();
  // The save goes in before the first scene loads, which would otherwise begin without it. The
  // exchange clears the path, so a later Restart does not put the old save over newer progress.
  if (!deviceSave.empty()) {
    Preferences::SetString(PlayData::SaveFileName, *Files::ReadText(std::exchange(deviceSave, {})));
    Preferences::Flush();
  }
  for (const auto& [name, value] : options) {
    // ReadCommandLine took the names from this same registry, so at() finds each of them. The
    // actions run on later starts too, in the order of the names.
    if (const Option::Apply& apply = Option::All().at(name)->atStart) apply(*this, value);
  }
  if (!Has("--bare")) Application::LoadFirstScene();
  Step();
}

void Playtest::Restart(float secondsAway) {
  if (starts == 0) Start();
  Finish();
  // The clock moves while the game is stopped, so the game meets the time away when it starts.
  Clock::Advance(TimeSpan::FromSeconds(secondsAway));
  Start();
}

void Playtest::SwitchDevice(const std::string& name, const std::string& savePath) {
  // Checked before the game is quit, so a wrong path leaves the present device as it was.
  if (!savePath.empty() && !Files::ReadText(savePath))
    throw std::invalid_argument("there is no file " + savePath);
  if (starts == 0) Start();
  // The backend stays where the first device had it.
  if (!Settings::FindOverride(Settings::BackendDir))
    Settings::Override(Settings::BackendDir, EmbeddedBackend::Folder().string());
  Finish();
  const std::string folder = scratch.filePath(QString::fromStdString("devices/" + name)).toStdString();
  // A phone used before is picked up again as it was left, so it takes no save of its own.
  if (std::filesystem::exists(folder) && !savePath.empty())
    throw std::invalid_argument("there is a device " + name + " already");
  Application::SetDataFolder(folder);
  deviceSave = savePath;
  Start();
}

void Playtest::Background(float seconds) {
  Runtime& runtime = host.runtime();
  runtime.SetFocused(false);
  runtime.SetPaused(true);
  // This time is not played in frames, so it does not count towards the frame at which
  // SetNetwork's grace ends. Notices that fell due are shown before the game comes back.
  runtime.PassTime(seconds);
  NotificationService::Instance().ShowDue(Clock::Now());
  runtime.SetPaused(false);
  runtime.SetFocused(true);
  Step();
}

void Playtest::Finish() {
  // Stopped first, so that the check also catches errors logged while quitting.
  host.StopGame();
  errors_.Check();
}

void Playtest::Step(int frames) {
  for (; frames > 0 && host.isRunning(); --frames) {
    // With 12 frames to a drawing, frames 0, 12, 24 and so on are drawn: five a second.
    host.Step(1.0 / FramesPerSecond, frame % framesPerDrawing == 0);
    // The count starts at 0 and only grows, so a backOnlineAt of -1 is never met.
    if (++frame == backOnlineAt) errors_.SetOffline(false);
    if (Runtime::IsQuitRequested()) host.StopGame();
    errors_.Check();
  }
}

void Playtest::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Playtest::WaitUntil(float seconds, const std::function<bool()>& condition) {
  // The condition is asked before the first frame and again after the last: 0.4 seconds make 24
  // frames and up to 25 questions.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    // Step does nothing once the game has quit, so without this the wait would run out as if the
    // condition had merely not come true.
    RequireGame();
    Step();
  }
  return true;
}

void Playtest::SetNetwork(bool on) {
  Device::SetNetworkReachable(on);
  // Back on at frame 1000, offline errors stay allowed until frame 1900. A new cut before then
  // sets -1, which keeps the old grace from ending in the middle of it.
  backOnlineAt = on ? frame + OfflineGraceFrames : -1;
  if (!on) errors_.SetOffline(true);
}

void Playtest::Press(Vec2 point, float seconds) { Drag(point, point, seconds); }

void Playtest::Tap(Vec2 point) { Press(point, TapSeconds); }

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
  SendMouse(QEvent::MouseButtonPress, from);
  Step();
  // The frame after the press is taken off: 0.4 seconds are 24 frames, one for the press and 23
  // moves, the last exactly at the goal. Even the shortest drag gets one move.
  const int frames = std::max(1, FramesIn(seconds) - 1);
  for (int done = 1; done <= frames; ++done) {
    if (from != to)
      SendMouse(QEvent::MouseMove, Lerp(from, to, static_cast<float>(done) / static_cast<float>(frames)));
    Step();
  }
  SendMouse(QEvent::MouseButtonRelease, to);
  // Wheel turns at this place; before any drag or tap it takes the middle of the screen.
  pointer = to;
  Step(2);
}

void Playtest::Wheel(float notches) {
  const QPointF position =
      Stage::Get().ScreenToWindow(pointer.value_or(Vec2(Screen::Width(), Screen::Height()) / 2.0f));
  // Each notch gets its own frame, and a broken one comes last: 2.5 notches turn by 120, 120 and
  // 60.
  for (float left = std::abs(notches); left > 0; left -= 1) {
    const int turn = RoundToInt(std::copysign(std::min(left, 1.0f), notches) * WheelNotch);
    QWheelEvent event(position, position, {}, {0, turn}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&Stage::Get().window(), &event);
    Step();
  }
}

void Playtest::Type(const std::string& text) {
  // Taken as whole code points, so a character outside the basic plane is one key press and not
  // two halves.
  for (const char32_t character : QString::fromStdString(text).toStdU32String()) {
    PressKey(static_cast<int>(QChar::toUpper(character)), QString::fromUcs4(&character, 1));
  }
}

void Playtest::Paste() {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(&Stage::Get().window(), &event);
    Step();
  }
}

void Playtest::Back() { PressKey(Qt::Key_Escape, {}); }

void Playtest::Enter() { PressKey(Qt::Key_Return, QStringLiteral("\r")); }

void Playtest::PressKey(int key, const QString& text) {
  // Press and release each get a frame, so that the game can see the key held down.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&Stage::Get().window(), &event);
    Step();
  }
}

}  // namespace pt
