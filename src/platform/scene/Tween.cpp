/*
 * Plays tweens from one process-wide list. Tween::Over puts a TweenState in the list, and
 * Tweens::Advance adds the frame's time to each one and seeks it there. Seek turns the time into a
 * loop and a fraction, and Show eases the fraction and hands it to the apply function or, in a
 * sequence, to the steps. A tween inserted in a sequence leaves the list at the next Advance, and
 * its parent seeks it from then on. Handles share ownership of the state, so it can outlast its
 * time in the list.
 */
#include "platform/scene/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/scene/Time.h"

namespace pt {

struct TweenState {
  struct Step {
    double start = 0;
    std::shared_ptr<TweenState> tween;
  };

  // The delay counts once, not for each loop: delay 1, duration 2 and 3 loops make 7 seconds.
  double Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
  }
  bool IsPlayingAlone() const { return !killed && !inSequence; }

  void Seek(double time, bool forwards);
  void Show(double position);
  void ShowSteps(double position);
  void Kill();

  detail::Life target;
  // Empty for a sequence, which shows its steps instead.
  std::function<void(float)> apply;
  // Sorted by start; ShowSteps relies on this order.
  std::vector<Step> steps;
  Action<> onStart, onUpdate, onComplete, onKill;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;
  // Where the steps were last shown; ShowSteps compares with it to tell forwards from backwards.
  double stepsPosition = 0;
  double lastAppendedAt = 0;
  int loops = 1;
  int loop = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  bool inSequence = false;
  bool started = false;
  bool finished = false;
  bool killed = false;
};

namespace {

// Frame times that should add up to a duration may fall just short of it.
constexpr double TimeTolerance = 1e-5;

ProcessState<std::vector<std::shared_ptr<TweenState>>> playing;

// Killing a finished tween is what runs onKill after onComplete and lets Advance drop it from the
// list.
void Play(TweenState& tween, double time) {
  const bool sound = Guard("a tween", [&] { tween.Seek(time, true); });
  if (!sound || tween.finished || !tween.target.alive()) tween.Kill();
}

void CompleteNow(TweenState& tween) {
  if (tween.killed) return;
  // An endless tween has no end to seek, and Seek ignores a finished one, so both are just killed.
  tween.loops < 0 || tween.finished ? tween.Kill() : Play(tween, tween.Length());
}

// Tweens that the visitor makes are left for the next frame.
template <class Visit>
void ForEachPlaying(Visit visit) {
  // Goes by index because a visitor that makes a tween may reallocate the list. The states
  // themselves do not move.
  for (size_t i = 0, count = playing->size(); i < count; ++i) {
    TweenState& tween = *(*playing)[i];
    if (tween.IsPlayingAlone()) visit(tween);
  }
}

}  // namespace

// Puts the tween `time` seconds after its beginning. Callbacks run only on the way forwards.
void TweenState::Seek(double time, bool forwards) {
  if (killed || !target.alive() || (forwards && (finished || time + TimeTolerance < delay))) return;
  // A step that never started has changed nothing, so there is nothing to take back.
  if (!forwards && !started) return;
  if (!std::exchange(started, true)) onStart();

  // A seek backwards also clears the flag, which lets a step play again in the sequence's next
  // loop.
  finished = forwards && time + TimeTolerance >= Length();
  const double played = std::max(time - delay, 0.0);
  const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops - 1, 0);
  // With duration 2 and 3 loops, 5 seconds played give loop 2. At 6 seconds the division gives 3,
  // so the result is held to the last loop, 2.
  const int newLoop = finished ? lastLoop : (duration > 0 ? std::min<int>(played / duration, lastLoop) : 0);
  if (std::exchange(loop, newLoop) < newLoop && !steps.empty()) {
    // The steps that this frame skipped over still get their turn.
    if (loopType == LoopType::Restart || newLoop % 2 == 1) ShowSteps(duration);
    // Rewinds to before every step. Position 0 would not do: a callback at 0 has no length, so 0 +
    // 0 > 0 fails in ShowSteps and it would not run again.
    if (loopType == LoopType::Restart) ShowSteps(-1);
  }

  // With duration 2, 5 seconds played and loop 2, this is (5 - 4) / 2 = 0.5. Without a duration
  // the tween is at its end going forwards and at its start going backwards.
  const double inLoop = duration > 0 ? (played - duration * loop) / duration : (forwards ? 1 : 0);
  const double fraction = finished ? 1 : std::min(inLoop, 1.0);
  // Odd Yoyo loops run in reverse, so a Yoyo of 2 loops finishes at fraction 0, where it began.
  Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction);
  // The value's setter may have killed this tween, and then no more callbacks are due.
  if (!forwards || killed) return;
  onUpdate();
  if (finished) onComplete();
}

void TweenState::Show(double position) {
  if (killed || !target.alive()) return;
  const float eased = Eased(ease, static_cast<float>(position));
  apply ? apply(eased) : ShowSteps(eased * duration);
}

void TweenState::ShowSteps(double position) {
  const double previous = std::exchange(stepsPosition, position);
  if (position >= previous) {
    // In order of start, so that where two steps set one property the later one has the last word.
    for (size_t i = 0; i < steps.size() && !killed; ++i)
      steps[i].tween->Seek(position - steps[i].start, true);
    return;
  }
  // In reverse order, so the earliest step writes last and restores the oldest value. Steps
  // already over at the new position stay as they are: going from 4 back to 2, a step from 1 to 3
  // is sought at 1, and one that ended at 1.5 is skipped.
  for (size_t i = steps.size(); i-- > 0;) {
    const auto& [start, step] = steps[i];
    if (start <= previous && start + step->Length() > position) step->Seek(position - start, false);
  }
}

void TweenState::Kill() {
  // The flag is set before the callbacks run, so a Kill from inside onKill does nothing.
  if (!std::exchange(killed, true)) Guard("a tween's end", [this] { onKill(); });
}

Tween Tween::Over(const Object* target, float seconds, std::function<void(float)> apply) {
  if (!target) detail::ThrowMissingReference();
  auto state = std::make_shared<TweenState>();
  state->target = target->life();
  state->duration = std::max(seconds, 0.0f);
  state->apply = std::move(apply);
  playing->push_back(state);
  return Tween(std::move(state));
}

Tween Tween::Sequence(const Object* target) { return Over(target, 0, nullptr).SetEase(Ease::Linear); }

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state) return *this;
  state->loops = count;
  state->loopType = type;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (state) state->unscaled = true;
  return *this;
}

Tween Tween::OnStart(const Action<>& action) const {
  if (state) state->onStart.Add(action);
  return *this;
}

Tween Tween::OnUpdate(const Action<>& action) const {
  if (state) state->onUpdate.Add(action);
  return *this;
}

Tween Tween::OnComplete(const Action<>& action) const {
  if (state) state->onComplete.Add(action);
  return *this;
}

Tween Tween::OnKill(const Action<>& action) const {
  if (state) state->onKill.Add(action);
  return *this;
}

Tween Tween::Append(const Tween& step) const {
  if (!state) return *this;
  // Insert can lengthen a sequence without moving lastAppendedAt, so Append starts after whatever
  // ends last, while Join goes back to the last appended start.
  state->lastAppendedAt = state->duration;
  return Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return state ? Insert(static_cast<float>(state->lastAppendedAt), step) : *this;
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  if (!state || !step.state) return *this;
  if (step.state->loops < 0) throw std::logic_error("an endless tween cannot be part of a sequence");
  step.state->inSequence = true;
  // Among equal starts the new step goes last, and so wins over the earlier ones.
  const auto later = std::ranges::upper_bound(state->steps, atSeconds, {}, &TweenState::Step::start);
  state->steps.insert(later, {atSeconds, step.state});
  // The step's length is read here, so set its delay and loops before adding it.
  state->duration = std::max(state->duration, atSeconds + step.state->Length());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (!state) return *this;
  state->lastAppendedAt = state->duration;
  state->duration += seconds;
  return *this;
}

// The step has no duration and is never in the playing list; it finishes, and so runs the action,
// as soon as the sequence reaches it.
Tween Tween::AppendCallback(const Action<>& action) const {
  if (!state) return *this;
  auto call = std::make_shared<TweenState>();
  call->target = state->target;
  call->onComplete = action;
  return Append(Tween(std::move(call)));
}

bool Tween::isActive() const { return state && !state->killed && !state->finished && state->target.alive(); }

void Tween::Kill() const {
  // The local copy keeps the state alive even if a callback clears the handle.
  if (const auto tween = state) tween->Kill();
}

void Tween::Complete() const {
  if (const auto tween = state) CompleteNow(*tween);
}

// The wait also ends when the tween is killed or its target is gone, and an empty handle does not
// wait.
Until Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.isActive(); });
}

void Tweens::Kill(const Object* target) {
  ForEachPlaying([target](TweenState& tween) {
    if (target && tween.target == target->life()) tween.Kill();
  });
}

void Tweens::Complete(const Object* target) {
  ForEachPlaying([target](TweenState& tween) {
    if (target && tween.target == target->life()) CompleteNow(tween);
  });
}

bool Tweens::IsTweening(const Object* target) {
  return target && std::ranges::any_of(*playing, [target](const auto& tween) {
           return tween->IsPlayingAlone() && tween->target == target->life();
         });
}

void Tweens::KillAll() {
  ForEachPlaying([](TweenState& tween) { tween.Kill(); });
}

void Tweens::Advance() {
  ForEachPlaying([](TweenState& tween) {
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    Play(tween, tween.elapsed);
  });
  // Dropped only after the pass, so that indices hold while callbacks run.
  std::erase_if(*playing, [](const auto& tween) { return !tween->IsPlayingAlone(); });
}

}  // namespace pt
