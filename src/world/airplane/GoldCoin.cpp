/*
 * Tosses a coin, waits, then credits it through the caller's pay action and replaces it with a
 * reward display and a pop effect.
 */
#include "world/airplane/GoldCoin.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "ui/sound/SoundManager.h"
#include "world/drops/DropRewardUI.h"

namespace pt {
namespace {

constexpr float PopSeconds = 2;

}  // namespace

REGISTER_COMPONENT(GoldCoin);

void GoldCoin::Init(double gold, float destroyTime, Vec3 startRandomSpeed, const Action<>& pay) {
  rb->velocity = startRandomSpeed;
  // The spin axis lies level and square to the flight: a speed of (3, 0, 0) gives (0, 0, -3).
  rb->angularVelocity = glm::cross(WorldUp, startRandomSpeed);
  rb->onCollisionEnter.Add(this, &GoldCoin::Ring);
  After(destroyTime, [this, gold, pay] {
    pay();
    DropRewardUI::Instance()->DisplayDropReward(transform().position(), gold);
    Templates::Instantiate("Effects/coinPop", nullptr, [this](SceneObject& pop) {
      pop.SetPosition(transform().position());
    })->Destroy(PopSeconds);
    // Comes last, since the steps above still read the coin's position.
    object().Destroy();
  });
}

void GoldCoin::Ring() {
  if (!std::exchange(*onFloor, true)) SoundManager::PlaySfx3D(SfxClip::goldCoinDrop, transform().position());
}

}  // namespace pt
