/*
 * Turns a component's flags into hook calls and ties its routines and named parts to its life.
 * Enabling, activation and destruction meet in RefreshEnabled, which compares what should run with
 * what does and calls the hook for the difference. Routines started here are remembered by handle,
 * so that destruction can stop them before the last hooks run.
 */
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace pt {
namespace {

Routine CallAfter(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

// Waits before the first call too: Every(2, f) calls f at about 2, 4 and 6 seconds.
Routine CallEvery(double seconds, std::function<void()> call) {
  while (true) {
    co_await Seconds(seconds);
    Guard("a repeated call", call);
  }
}

std::string MissingPart(const Component& owner, std::string_view path) {
  return fmt::format("{} on \"{}\" has no item \"{}\"", TypeName(typeid(owner)), owner.object().path(), path);
}

}  // namespace

Binding::Binding(Component* owner, const char* path, Need need) : path(path), need(need) {
  owner->bindings.push_back(this);
}

// Before the component has an object only the flag is kept, and no hook runs.
void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) RefreshEnabled();
}

void Component::DestroyComponent() { World::Instance().Doom(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle;
  StartRoutine(handle, std::move(routine));
  return handle;
}

void Component::StartRoutine(RoutineHandle& slot, Routine routine) {
  // Emptied first, so the slot holds no stale handle if the next line returns without starting
  // anything.
  std::exchange(slot, {}).Stop();
  if (destroyed || !object_->activeInHierarchy()) return;
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.isRunning(); });
  RoutineRunner::Start(std::move(routine), [&](const RoutineHandle& handle) {
    slot = handle;
    routines.push_back(handle);
  });
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

RoutineHandle Component::After(double seconds, std::function<void()> call) {
  return StartRoutine(CallAfter(seconds, std::move(call)));
}

RoutineHandle Component::Every(double seconds, std::function<void()> call) {
  return StartRoutine(CallEvery(seconds, std::move(call)));
}

Ref<SceneObject> Component::FindRequired(std::string_view path) const {
  const Ref<SceneObject> found = object_->FindNearest(path);
  if (!found) throw MissingReference(MissingPart(*this, path));
  return found;
}

// A std::exception ends here in the log, so a component whose OnCreate threw still counts as
// created and goes on to OnEnable.
void Component::CallHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Exception(fmt::format("{} on \"{}\"", TypeName(typeid(*this)), name()), error);
  }
}

void Component::ResolveBindings() {
  // Taking the list out leaves it empty, so each binding is looked up once.
  for (Binding* binding : std::exchange(bindings, {})) {
    binding->found = object_->FindNearest(binding->path);
    if (!binding->found && binding->need == Need::Required) Log::Error(MissingPart(*this, binding->path));
  }
}

// Brings the hooks up to date with the flags. Any hook may change the flags again and so come back in here.
void Component::RefreshEnabled() {
  if (!created && !destroyed && object_->activeInHierarchy()) {
    created = true;
    World::Instance().AddCreated(*this);
    CallHook(&Component::OnCreate);
  }
  // Read after OnCreate, which may have disabled or destroyed this component.
  const bool shouldRun = created && !destroyed && isActiveAndEnabled();
  if (running == shouldRun) return;
  // Set before the hook, so that a nested call sees the new state and doesn't repeat it.
  running = shouldRun;
  if (running && !started) World::Instance().QueueStart(*this);
  CallHook(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::BeginDestruction() {
  if (std::exchange(destroyed, true)) return;
  StopAllRoutines();
  // With `destroyed` set this can only switch off: a running component gets OnDisable before
  // OnDestroy, and neither can start a routine.
  RefreshEnabled();
  if (created) CallHook(&Component::OnDestroy);
}

}  // namespace pt
