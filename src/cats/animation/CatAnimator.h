#pragma once

// Plays a cat's animations. It turns a CatAnimState into a timed chain of cross-fades (the change of stance,
// then start, loop and end), keeps the eyes blinking, feeds the walk its speed, and hangs props on the bones.

#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "platform/scene/Component.h"

namespace pt {

class Animator;
class NavAgent;
struct AttachedMeshData;
struct CatBaseData;

NAMED_ENUM(Stance, lie, sit, stand);

// The arguments of a StartAni that is still to come.
struct CatAnimation {
  CatAnimState state = CatAnimState::sit_idle_wait;
  bool forceSingleAni = false;
  bool withoutTransition = false;
  float forceLoopTime = -1;
  int loop = 1;
};

class CatAnimator : public Component {
 public:
  // The length of a cross-fade, by which each step of a chain also starts early.
  static constexpr float blendDuration = 0.25f;

  // The skin's own animator.
  Ref<Animator> animator;
  bool aniFinished = false;
  // Played when a StartAni chain next reaches its end.
  std::optional<CatAnimation> nextAni;

  // A kind that the catalogue lacks has no row.
  void Init(const CatBaseData* data, Ref<Animator> skinAnimator);

  // A state named "...start" goes on to its loop and its end, unless it is forced single. A positive
  // `forceLoopTime` is how long the state, or its loop, is held.
  void StartAni(CatAnimState state, bool forceSingleAni = false, bool withoutTransition = false,
                float forceLoopTime = -1, int loop = 1);
  // One state, with no change of stance before it, nor any noted for the next.
  void StartPoseAni(CatAnimState state, int loop, float blendTime);

  // The state that StartAni last reached; None for a new cat.
  CatAnimState currentState() const { return currentState_; }
  bool IsChangingStance() const { return changingStance; }
  // In seconds; -1, with an error, when there is no such clip.
  float GetAnimationLength(std::string clipName) const;
  float GetAnimationLength(CatAnimState state) const { return GetAnimationLength(EnumName(state)); }
  static Stance StanceOf(CatAnimState state);
  static bool IsEyeBlinkRequired(CatAnimState state);

  // A developer test: a sit and then the start of a drink at the stand, each to its end, timed since the
  // last run. It waits as long as an animation never reports its end.
  Routine TestAI();
  double savedTime = 0;

  // Props, by their keys in the catalogue. A delay of 0 still lasts a frame.
  void AttachObject(std::vector<std::string> keys, float preDelay);
  void AttachObjectImmediate(const std::vector<std::string>& keys);
  // No keys means every prop.
  void DetachObject(std::vector<std::string> keys, float preDelay);
  // At once, along with those that are still to be attached.
  void DetachAllObjects();
  const std::vector<Ref<SceneObject>>& attachedObjects() const { return attachedObjects_; }

  // What a cat shows off after a search.
  void AttachResource(const std::string& resourceKey, Layer layer);
  void DetachResource();

 protected:
  void OnUpdate() override;

 private:
  Routine PlayChain(CatAnimation request);
  Routine PlayPose(CatAnimState state, int loop, float blendTime);
  Routine Blink();
  // Gives the time until the next step.
  float CrossFade(const std::string& stateName, bool forceSingleAni, float forceLoopTime, int loop);
  Ref<SceneObject> MakeProp(const AttachedMeshData& row);

  Bound<NavAgent> navMeshAgent{this, ""};
  const CatBaseData* catBaseData = nullptr;
  CatAnimState currentState_ = CatAnimState::None;
  RoutineHandle chain;
  RoutineHandle blinking;
  std::vector<RoutineHandle> pendingAttachments;
  std::vector<Ref<SceneObject>> attachedObjects_;
  std::vector<Ref<SceneObject>> resourceObjects;
  float shownSpeed = 0;
  bool changingStance = false;
};

}  // namespace pt
