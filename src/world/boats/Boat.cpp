#include "world/boats/Boat.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "world/boats/BoatManager.h"

namespace pt {
namespace {

constexpr float TurnSeconds = 1;
// The last stretch to a berth, and the first from it, run straight in and out between the boats beside it.
constexpr float DockingShare = 0.3f;
constexpr float SwingSeconds = 0.5f;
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
  const Ref<BoatManager> harbour = BoatManager::Instance();
  // Berths lie side by side with little room between them: a boat backs out of its berth before it turns,
  // and comes into one head first, so that it never swings into its neighbours.
  const std::optional<Vec3> from = harbour ? harbour->BerthMouth(transform().position()) : std::nullopt;
  const std::optional<Vec3> into = harbour ? harbour->BerthMouth(dest) : std::nullopt;
  float seconds = boatMovingDuration;
  if (from) {
    co_await transform().MoveTo(*from, boatMovingDuration * DockingShare).SetEase(Ease::InOutSine);
    if (!self) co_return;
    seconds -= boatMovingDuration * DockingShare;
  }
  // The whole crossing takes as long as a straight one would, the swing into line included.
  if (into) seconds -= boatMovingDuration * DockingShare + SwingSeconds;
  const Vec3 leg = into ? *into : dest;
  Rotate(leg, TurnSeconds);
  co_await Seconds(TurnSeconds);
  if (!self) co_return;
  if (into) {
    co_await transform().MoveTo(leg, seconds).SetEase(Ease::InOutSine);
    if (!self) co_return;
    Rotate(dest, SwingSeconds);
    co_await Seconds(SwingSeconds);
    if (!self) co_return;
    seconds = boatMovingDuration * DockingShare;
  }
  transform().MoveTo(dest, seconds).SetEase(Ease::OutSine);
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
