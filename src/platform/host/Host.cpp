#include "platform/host/Host.h"

#include <malloc.h>

#include <QRegularExpression>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/host/GameWindow.h"
#include "platform/host/QtApplication.h"
#include "platform/input/Screen.h"
#include "platform/render/ReadingPool.h"
#include "platform/services/NotificationService.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UiSystem.h"

namespace pt {
namespace {

using WallTime = std::chrono::duration<double>;

constexpr QSize HeadlessSize(540, 960);
constexpr auto ShortPoll = std::chrono::milliseconds(5);
constexpr auto MinimisedPoll = std::chrono::milliseconds(100);

volatile std::sig_atomic_t askedToEnd = 0;

// Unlike the steady clock this one runs on while the machine sleeps, and that time is time away too.
WallTime Now() {
  timespec time{};
  clock_gettime(CLOCK_BOOTTIME, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
  const auto match =
      QRegularExpression(QStringLiteral(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)")).match(QString::fromUtf8(text));
  if (!match.hasMatch()) throw std::invalid_argument("A size is written like 540x960.");
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

Host::Host(RuntimeOptions options, std::optional<WindowSize> size) : options(options) {
  options.window ? QtApplication::StartWithDisplay() : QtApplication::Ensure();
  window = std::make_unique<GameWindow>(size             ? QSize(size->width, size->height)
                                        : options.window ? GameWindow::ComfortableSize()
                                                         : HeadlessSize);
}

Host::~Host() { StopGame(); }

void Host::StartGame() {
  StopGame();
  runtime_ = std::make_unique<Runtime>(options);
  UiSystem::Start();
  Runtime::On(Phase::Drawing).Add(Unowned{[this] {
    if (drawsThisFrame) window->Draw();
  }});
}

void Host::StopGame() {
  if (!runtime_) return;
  // The reads under way may still use what the game is about to take down.
  FinishReading();
  runtime_.reset();
  // The game's scenes, models and pictures are back in the heap: its unused pages go back to the system, so
  // that the next game does not start on top of this one.
  malloc_trim(0);
}

void Host::Step(double seconds, bool draw) {
  QtApplication::Pump();
  drawsThisFrame = draw;
  runtime_->Step(seconds);
}

bool Host::WaitUntilShown(double seconds) {
  const WallTime deadline = Now() + WallTime(seconds);
  while (!window->isShown() && Now() < deadline) {
    std::this_thread::sleep_for(ShortPoll);
    QtApplication::Pump();
  }
  return window->isShown();
}

bool Host::ShouldQuit() const { return askedToEnd || window->isClosed() || Runtime::IsQuitRequested(); }

void Host::EndOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });
}

void Host::Run() {
  Stage::Get().PreloadLayouts();
  WallTime last = Now();
  WallTime due = last;
  while (!ShouldQuit()) {
    if (window->isMinimised()) {
      WaitWhileMinimised();
      last = Now();
      continue;
    }
    runtime_->SetFocused(window->isFocused());
    const WallTime now = Now();
    Step((now - std::exchange(last, now)).count(), true);
    // A late frame is not made up for: the next one is simply due at once.
    due = std::max(due + WallTime(1.0 / Screen::TargetFrameRate()), Now());
    std::this_thread::sleep_for(due - Now());
  }
  StopGame();
  // The compiling thread would crash if the process ended under it.
  while (Stage::Get().isPreloading()) {
    std::this_thread::sleep_for(ShortPoll);
    QtApplication::Pump();
  }
}

void Host::WaitWhileMinimised() {
  const WallTime left = Now();
  runtime_->SetFocused(false);
  runtime_->SetPaused(true);
  while (window->isMinimised() && !ShouldQuit()) {
    std::this_thread::sleep_for(MinimisedPoll);
    QtApplication::Pump();
    NotificationService::Instance().ShowDue(Clock::Now());
  }
  if (ShouldQuit()) return;
  runtime_->PassTime((Now() - left).count());
  NotificationService::Instance().ShowDue(Clock::Now());
  runtime_->SetPaused(false);
}

}  // namespace pt
