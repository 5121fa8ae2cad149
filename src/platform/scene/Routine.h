#pragma once

// A sequence that spans frames, written as a coroutine and owned by the component that starts it.
//
//   Routine Boat::BringAshore(Ref<Cat> guest) {
//     co_await transform().MoveTo(parkingPlace, SailSeconds).SetEase(Ease::OutSine);
//     co_await Seconds(0.5f);
//     if (guest) guest->Disembark();
//   }
//   StartRoutine(BringAshore(cat));
//
// - Take arguments by value, and never write a routine as a lambda with captures: they die before it does.
// - Calling the function runs nothing. Starting it, or awaiting it from another routine, runs it at once up
// to
//   its first wait. When an awaited routine ends, its caller goes on in the same frame.
// - Every wait but EndOfFrame lasts at least until the next frame, even if it is already satisfied.
// - A routine may stop itself or destroy its owner: it runs on to its next wait and ends there.
// - It ends when its owner's object is deactivated or destroyed. An exception ends it and is logged.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace pt {

struct RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  // An empty routine ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(frame); }

  bool await_ready() const { return !frame || frame.done(); }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineRunner;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

// The base of everything that a routine can wait for.
class [[nodiscard]] Wait {
 public:
  virtual ~Wait() = default;

  // Asked once a frame, from the next frame on.
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

struct NextFrame final : Wait {
  bool IsOver() override { return true; }
};

// Goes on after this frame has been drawn.
struct EndOfFrame final : Wait {
  bool IsOver() override { return true; }
  void await_suspend(Routine::Frame frame);
};

class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds) : left(seconds) {}
  bool IsOver() override;

 private:
  double left;
};

class UnscaledSeconds final : public Wait {
 public:
  explicit UnscaledSeconds(double seconds) : left(seconds) {}
  bool IsOver() override;

 private:
  double left;
};

// Goes on in the frame in which the condition is first found true, before anything else can change it.
class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool IsOver() override { return condition(); }

 private:
  std::function<bool()> condition;
};

// Refers to a started routine. Awaiting it waits for that routine to end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool isRunning() const;
  explicit operator bool() const { return isRunning(); }
  // Also stops the routines that it is awaiting. Harmless when it has ended.
  void Stop() const;

  Until operator co_await() const;

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  std::weak_ptr<RoutineRun> run;
};

// The engine's side; game code uses Component::StartRoutine.
class RoutineRunner {
 public:
  // The handle is given out before the first step, so that the step can already stop the routine.
  static void Start(Routine routine, const std::function<void(const RoutineHandle&)>& takeHandle);
  static void ResumeWaiting();
  static void ResumeAtEndOfFrame();
};

}  // namespace pt
