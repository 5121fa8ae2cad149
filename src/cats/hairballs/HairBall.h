#pragma once

// A ball of a cat's fur. A tap turns it into gold; left alone, it disappears.

#include "platform/scene/Component.h"

namespace pt {

class Cat;
class HairBallCollider;
class MeshRenderer;
class ParticleSystem;

class HairBall : public Component {
 public:
  // Multiplies its gold.
  float bonusMod = 1;
  bool isGiant = false;

  void SetTexture(const Cat& cat);
  // Makes it bigger and worth more. MakeGiant also keeps its tap area from growing as much.
  void Enlarge();
  void MakeGiant();
  void SetDestroyTime(float destroyTime) { object().Destroy(destroyTime); }
  void OnClick();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void PayAtHome();
  void PayAtFriends();

  Bound<MeshRenderer> meshRenderer{this, "meshRenderer"};
  Bound<ParticleSystem> hairParticle{this, "hairParticle"};
  Bound<HairBallCollider> hairballCollider{this, "hairballCollider"};
};

}  // namespace pt
