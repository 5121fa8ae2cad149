#include "world/boats/Boat.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "world/boats/BoatManager.h"

namespace pt {
namespace {

constexpr float TurnSeconds = 1;
constexpr float WakeSeconds = 2;
constexpr float SinkDepth = 10;
constexpr float SinkSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(Boat);

Routine Boat::Go(Vec3 dest) {
  // A cat may run this, and the boat can sink or be removed under it.
  const Ref<Boat> self = this;
  boatState = BoatState::moving;
  waveFx.SetActive(false);
  waveFx.SetActive(true);
  destination = dest;
  Rotate(dest, TurnSeconds);
  co_await Seconds(TurnSeconds);
  if (!self) co_return;

  transform().MoveTo(dest, boatMovingDuration).SetEase(Ease::OutSine);
  co_await Until([self] { return !self || self->IsArrived(); });
  if (!self || isDestroyed) co_return;

  if (const auto wake = waveFx->GetComponentInChildren<ParticleSystem>()) wake->Stop();
  co_await Seconds(WakeSeconds);
  // Unless it has already set off again.
  if (self && destination == dest) waveFx.SetActive(false);
}

void Boat::Rotate(Vec3 dest, float duration) { transform().TurnTo(dest, duration); }

bool Boat::IsArrived() {
  if (isDestroyed) return true;
  if (glm::distance(transform().position(), destination) > stopDistance) return false;
  onArrived.InvokeOnce();
  return true;
}

void Boat::Submerge(float delay) { StartRoutine(Sink(delay)); }

Routine Boat::Sink(float delay) {
  co_await Seconds(delay);
  co_await transform().MoveTo(transform().position() - transform().up() * SinkDepth, SinkSeconds);
  BoatManager::Instance()->RemoveBoat(this);
  onArrived.Clear();
  isDestroyed = true;
  object().Destroy();
}

}  // namespace pt
