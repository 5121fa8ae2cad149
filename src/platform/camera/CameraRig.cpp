/*
 * In the Cameras phase, asks the leading virtual camera for its shot and writes it to the object
 * and the Camera beside it, mixed with a stored starting shot while a blend runs down.
 */
#include "platform/camera/CameraRig.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"

namespace pt {

REGISTER_COMPONENT(CameraRig);

void CameraRig::OnEnable() { Runtime::On(Phase::Cameras).Add(this, &CameraRig::Film); }
void CameraRig::OnDisable() { Runtime::On(Phase::Cameras).Remove(this); }

void CameraRig::Film() {
  VirtualCamera* leader = VirtualCamera::Leader();
  if (!leader) return;
  if (leader != live.get()) {
    // From what is on screen now, so that a blend may interrupt another without a jump.
    blendFrom = {object().position(), object().rotation(), camera->fieldOfView};
    blend = defaultBlend;
    // With no earlier live camera there is nothing to blend from, so the first shot is taken at
    // once.
    blendLeft = live && blend != BlendStyle::Cut ? blendSeconds : 0;
    live = leader;
  }

  VirtualCamera::Shot shot = leader->Film(Time::UnscaledDelta());
  blendLeft -= std::min(blendLeft, Time::UnscaledDelta());
  if (isBlending()) {
    // With blendSeconds 2 and blendLeft 1.5, the blend is 1 - 0.75 = 0.25 done before easing.
    const float fraction =
        Eased(blend == BlendStyle::HardOut ? Ease::OutCubic : Ease::InOutSine, 1 - blendLeft / blendSeconds);
    shot = {Lerp(blendFrom.position, shot.position, fraction),
            Slerp(blendFrom.rotation, shot.rotation, fraction),
            Lerp(blendFrom.fieldOfView, shot.fieldOfView, fraction)};
  }
  object().SetPosition(shot.position);
  object().SetRotation(shot.rotation);
  camera->fieldOfView = shot.fieldOfView;
}

}  // namespace pt
