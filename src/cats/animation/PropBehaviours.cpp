// The behaviours through which an animation state hands a cat its props and takes them away again.

#include "cats/animation/CatAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Scenes.h"

namespace pt {
namespace {

// In a scene other than "main" this gives null, and both behaviours then do nothing.
Ref<CatAnimator> CatOnTheIsland(const Animator& animator) {
  return Scenes::current() == "main" ? animator.GetComponentInParent<CatAnimator>() : nullptr;
}

class AttachMeshBehaviour : public StateBehaviour {
 public:
  std::vector<std::string> attachedMeshKeyList;
  float preDelay = 0;

  RECORD_FIELDS(attachedMeshKeyList, preDelay)

  void OnStateEnter(Animator& animator) override {
    const Ref<CatAnimator> cat = CatOnTheIsland(animator);
    // An empty list attaches nothing, whereas an empty list in DetachMeshBehaviour takes off all
    // props.
    if (cat && !attachedMeshKeyList.empty()) cat->AttachObject(attachedMeshKeyList, preDelay);
  }
};

class DetachMeshBehaviour : public StateBehaviour {
 public:
  std::vector<std::string> detachMeshKeyList;
  float preDelay = 0;
  // Chooses the one moment of removal: true waits for the state's exit, false acts on its entry.
  // preDelay is counted from that moment.
  bool destroyOnExit = false;

  RECORD_FIELDS(detachMeshKeyList, preDelay, destroyOnExit)

  void OnStateEnter(Animator& animator) override {
    if (!destroyOnExit) Detach(animator);
  }
  void OnStateExit(Animator& animator) override {
    if (destroyOnExit) Detach(animator);
  }

 private:
  void Detach(const Animator& animator) const {
    // The list goes on unchecked, because DetachObject reads an empty one as a request to remove
    // all props and stop pending attachments.
    if (const Ref<CatAnimator> cat = CatOnTheIsland(animator)) cat->DetachObject(detachMeshKeyList, preDelay);
  }
};

}  // namespace

REGISTER_STATE_BEHAVIOUR(AttachMeshBehaviour);
REGISTER_STATE_BEHAVIOUR(DetachMeshBehaviour);

}  // namespace pt
