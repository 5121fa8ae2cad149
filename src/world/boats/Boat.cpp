#include "world/boats/Boat.h"

#include <algorithm>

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

// Two hulls side by side, with a little water between them.
constexpr float ClearWater = 3;

float PointToWay(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length = glm::dot(along, along);
  const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : 0.0f;
  return glm::distance(point, from + along * share);
}

// How near two straight ways come to each other: nowhere apart where they cross.
float WaysApart(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    const Vec2 u = q - p, v = r - p;
    return u.x * v.y - u.y * v.x;
  };
  if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return 0;
  return std::min({PointToWay(a, c, d), PointToWay(b, c, d), PointToWay(c, a, b), PointToWay(d, a, b)});
}

}  // namespace

REGISTER_COMPONENT(Boat);

Routine Boat::Go(Vec3 dest) {
  // A cat may run this, and the boat can sink or be removed under it.
  const Ref<Boat> self = this;
  boatState = BoatState::moving;
  destination = dest;
  const Ref<BoatManager> harbour = BoatManager::Instance();
  // Berths lie side by side with little room between them: a boat backs out of its berth before it turns,
  // and comes into one head first, so that it never swings into its neighbours.
  const std::optional<Vec3> from = harbour ? harbour->BerthMouth(transform().position()) : std::nullopt;
  const std::optional<Vec3> into = harbour ? harbour->BerthMouth(dest) : std::nullopt;
  float seconds = boatMovingDuration;
  // Boats coming in and going out share the open water, where their ways may cross. A boat bound for the
  // sea waits in its berth while another's way across passes near its own; a boat coming in waits out at
  // sea while a boat going out is on such a way. Boats coming in may sail together: from the one sea mark to
  // their own berths, their ways part.
  const bool leaving = from.has_value() || !into;
  const Vec3 wayStart = from ? *from : transform().position();
  const Vec3 wayEnd = into ? *into : dest;
  wayFrom = {wayStart.x, wayStart.z};
  wayTo = {wayEnd.x, wayEnd.z};
  const auto inTheWay = [harbour, self, leaving] {
    return harbour && std::ranges::any_of(harbour->allBoats, [&](const Ref<Boat>& other) {
             if (!other || other == self || other->crossing == Crossing::none) return false;
             if (!leaving && other->crossing != Crossing::out) return false;
             return WaysApart(self->wayFrom, self->wayTo, other->wayFrom, other->wayTo) < ClearWater;
           });
  };
  if (inTheWay()) {
    co_await Until([&] { return !self || !inTheWay(); });
    if (!self) co_return;
  }
  crossing = leaving ? Crossing::out : Crossing::in;
  waveFx.SetActive(false);
  waveFx.SetActive(true);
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
    crossing = Crossing::none;
    Rotate(dest, SwingSeconds);
    co_await Seconds(SwingSeconds);
    if (!self) co_return;
    seconds = boatMovingDuration * DockingShare;
  }
  transform().MoveTo(dest, seconds).SetEase(Ease::OutSine);
  co_await Until([self] { return !self || self->IsArrived(); });
  if (!self) co_return;
  crossing = Crossing::none;
  if (isDestroyed) co_return;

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
