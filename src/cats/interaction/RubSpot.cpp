#include "cats/interaction/RubSpot.h"

#include "cats/Cat.h"
#include "cats/appearance/CatRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "ui/sound/SoundManager.h"

namespace pt {
namespace {

constexpr float RayLength = 30;
// The gauge follows the distance alone, whatever the frame rate: a fifth of a unit per unit of the finger's
// way and second, at sixty frames a second. Three or four short strokes fill it.
constexpr float FullRubDistance = 300;
constexpr float EffectThreshold = 1.0f / 15;

}  // namespace

REGISTER_COMPONENT(RubSpot);

Ref<RubSpot> RubSpot::Create(Cat& cat, std::string_view bone) {
  const Ref<RubSpot> spot = Templates::Instantiate<RubSpot>("RubSpot", cat.Bind(bone));
  spot->hairParticle->tint = cat.catRenderer->CoatColor();
  return spot;
}

std::optional<Vec3> RubSpot::Feel(Vec2 screenPosition) const {
  const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
  const auto hit = Physics::Raycast(ray, RayLength, LayerMask::Of({"CatInteraction"}));
  return hit ? std::optional(hit->point) : std::nullopt;
}

void RubSpot::Rub(Vec3 point, float movement) {
  const float gain = movement / FullRubDistance;
  rubGauge = Clamp01(rubGauge + gain);
  effectGauge += gain;
  hairParticle.object().SetPosition(point);
  if (effectGauge <= EffectThreshold) return;

  effectGauge = 0;
  hairParticle->Emit(2);
  // Hearts rise whichever way up the cat lies.
  catLoveParticle.object().SetRotation(NoRotation);
  catLoveParticle->Emit(1);
  SoundManager::PlayRubSound();
}

}  // namespace pt
