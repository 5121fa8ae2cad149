/*
 * Passes taps on the sphere to the hairball and sets the sphere's size at the start.
 */
#include "cats/hairballs/HairBallCollider.h"

#include "cats/hairballs/HairBall.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {

REGISTER_COMPONENT(HairBallCollider);

void HairBallCollider::Init(HairBall& hairball) {
  ListenForTaps("Interactable", Priority, {&hairball, &HairBall::OnClick});
  // The sphere scales with the ball, so a giant starts from 0.75 instead of 1.5.
  object().RequireComponent<SphereCollider>()->radius =
      hairball.isGiant ? colliderRadius / 2 : colliderRadius;
}

}  // namespace pt
