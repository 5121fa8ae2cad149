/*
 * Turns a requested state into routines timed by clip lengths, not by events from the animator.
 * StartAni runs PlayChain under the handle `chain`; PlayChain sleeps for the seconds that
 * CrossFade returns at each step and reports the end through aniFinished, which callers can poll.
 * Blinking runs as a routine of its own, which PlayChain stops and starts as the state changes.
 * MakeProp builds the props from catalogue rows, and they are kept in two separate lists, one for
 * attached objects and one for resources. Init has to set the animator before anything is played.
 */
#include "cats/animation/CatAnimator.h"

#include <algorithm>
#include <array>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"

namespace pt {
namespace {

constexpr float ShortestBlinkGap = 1;
constexpr float LongestBlinkGap = 5;

// States with one of these in their name move the eyes themselves.
constexpr std::array ActsWithTheEyes{"pose",      "minigame", "decoaction", "interaction",    "twopair",
                                     "sleep",     "yawn",     "sneeze",     "drinkshop",      "tube",
                                     "yogaBooth", "cave",     "event",      "butterflyField", "filmingSite"};

// The changes of stance that play another one's clip backwards.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> BackwardTransitions{{
    {"trans_stand-lie", "trans_lie-stand"},
    {"trans_lie-sit", "trans_sit-lie"},
    {"trans_sit-stand", "trans_stand-sit"},
}};

// "a/b/Tail" gives "Tail". Without a slash, rfind returns npos, adding 1 wraps round to 0, and the
// whole path comes back.
std::string NameOfAsset(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

REGISTER_COMPONENT(CatAnimator);

void CatAnimator::Init(const CatBaseData* data, Ref<Animator> skinAnimator) {
  catBaseData = data;
  animator = skinAnimator;
  const GameData& game = GameData::Instance();
  const std::string* controller = &game.catAnimatorController;
  // A super special cat needs a controller whose asset name equals its key. Other cats, and those
  // without a row, share the common one.
  if (data && data->grade == Grade::SuperSpecial) {
    controller = FindRow(game.ssCatAnimatorControllers,
                         [data](const std::string& path) { return NameOfAsset(path) == data->key; });
    if (!controller) return Log::Error("SS Cat animator of " + data->key + " does not exist!");
  }
  if (animator->controllerName() != *controller) animator->SetController(*controller);
}

void CatAnimator::OnUpdate() {
  const float speed = glm::length(navMeshAgent->velocity());
  // The exchange runs only when there is an animator, so a speed reached before Init is not noted
  // as shown and is still sent afterwards.
  if (animator && std::exchange(shownSpeed, speed) != speed) animator->SetFloat("Velocity", speed);
}

void CatAnimator::StartAni(CatAnimState state, bool forceSingleAni, bool withoutTransition,
                           float forceLoopTime, int loop) {
  // Cleared here and not in the routine, so that a caller who starts to wait right after this call
  // does not see the end of the previous animation.
  aniFinished = false;
  // A chain that is cut off during its change of stance can't reset this itself.
  changingStance = false;
  StartRoutine(chain, PlayChain({state, forceSingleAni, withoutTransition, forceLoopTime, loop}));
}

// currentState_ stays as it was, so the next StartAni chooses its change of stance from the state
// before the pose. Blinking is not touched either.
void CatAnimator::StartPoseAni(CatAnimState state, int loop, float blendTime) {
  aniFinished = false;
  changingStance = false;
  StartRoutine(chain, PlayPose(state, loop, blendTime));
}

Routine CatAnimator::PlayChain(CatAnimation request) {
  if (currentState_ != CatAnimState::None && !request.withoutTransition) {
    const Stance from = StanceOf(currentState_);
    const Stance to = StanceOf(request.state);
    changingStance = from != to;
    // From a lying state to sit_idle_wait this plays "trans_lie-sit". A new cat, whose state is
    // None, has no stance to leave and skips the step.
    if (changingStance) co_await Seconds(CrossFade(Format("trans_{0}-{1}", from, to), false, -1, 1));
    changingStance = false;
  }

  // Set only after the change of stance, so a chain cut off before this point leaves the old state
  // as the start of the next one.
  currentState_ = request.state;
  blinking.Stop();
  if (IsEyeBlinkRequired(request.state)) StartRoutine(blinking, Blink());

  const std::string name = EnumName(request.state);
  if (request.forceSingleAni || !Strings::Contains(name, "start")) {
    co_await Seconds(CrossFade(name, request.forceSingleAni, request.forceLoopTime, request.loop));
  } else {
    // Only the loop is given forceLoopTime. With sit_facility_drinkshop_start and 10 s, the start
    // lasts its clip less 0.25 s, the loop 9.75 s, and then the end follows. The `loop` argument
    // of the request plays no part here.
    co_await Seconds(CrossFade(name, false, -1, 1));
    co_await Seconds(CrossFade(Strings::Replace(name, "start", "loop"), false, request.forceLoopTime, 1));
    co_await Seconds(CrossFade(Strings::Replace(name, "start", "end"), false, -1, 1));
  }

  aniFinished = true;
  // The exchange empties nextAni first, so the noted animation is played once. StartAni clears
  // aniFinished again in the same step, and must come last because it puts a new routine into the
  // handle this one runs under.
  if (const std::optional<CatAnimation> next = std::exchange(nextAni, std::nullopt)) {
    StartAni(next->state, next->forceSingleAni, next->withoutTransition, next->forceLoopTime, next->loop);
  }
}

Routine CatAnimator::PlayPose(CatAnimState state, int loop, float blendTime) {
  animator->CrossFade(EnumName(state), blendTime);
  co_await Seconds(GetAnimationLength(state) * loop - blendDuration);
  aniFinished = true;
}

// Has no end of its own; PlayChain stops it when the next state is reached.
Routine CatAnimator::Blink() {
  while (true) {
    co_await Seconds(Random::Visual().Range(ShortestBlinkGap, LongestBlinkGap));
    animator->SetTrigger("blink");
  }
}

float CatAnimator::CrossFade(const std::string& stateName, bool forceSingleAni, float forceLoopTime,
                             int loop) {
  animator->CrossFade(stateName, blendDuration);
  // A forced time wins over both the clip's length and the loop counts.
  if (forceLoopTime > 0) return forceLoopTime - blendDuration;
  const CatIdleAnimationData* idle = forceSingleAni ? nullptr : CatIdleAnimationData::Find(stateName);
  // A row of idle data overrides `loop`. The upper bound of the range is exclusive, hence the + 1:
  // loopMin 2 and loopMax 4 give 2, 3 or 4. A clip of 2 s played 3 times then returns 5.75 s.
  const int count = idle ? Random::Range(idle->loopMin, idle->loopMax + 1) : loop;
  return GetAnimationLength(stateName) * count - blendDuration;
}

float CatAnimator::GetAnimationLength(std::string clipName) const {
  for (const auto& [backward, forward] : BackwardTransitions) {
    // The search goes on with the rewritten name, so a forward name must not stand as the backward
    // name of a later row.
    if (clipName == backward) clipName = forward;
  }
  // A reversed state is measured by the clip it is named after, which lasts as long backwards as
  // forwards.
  clipName = Strings::Replace(clipName, "_reverse", "");
  if (const AnimationClip* clip = animator->FindClip(clipName)) return clip->length;

  if (!catBaseData || catBaseData->grade != Grade::SuperSpecial) {
    Log::Error("no matching AnimationClip : " + clipName);
    return -1;
  }
  const CatAnimState* standIn = GameData::Instance().ssAlterAnimMap.Find(catBaseData->key);
  const float length = standIn ? animator->ClipLength(EnumName(*standIn)) : -1;
  if (length < 0) Log::Error(Format("no matching AnimationClip of ssCat: {0}", clipName));
  return length;
}

Stance CatAnimator::StanceOf(CatAnimState state) {
  const std::string name = EnumName(state);
  // "stand" is tested first, so a name with both words counts as standing. A name with neither
  // counts as lying.
  if (Strings::Contains(name, "stand")) return Stance::stand;
  return Strings::Contains(name, "sit") ? Stance::sit : Stance::lie;
}

// lie_idle_sleep_loop contains "sleep" and gets no blinking; sit_idle_wait matches no word and
// does.
bool CatAnimator::IsEyeBlinkRequired(CatAnimState state) {
  const std::string name = EnumName(state);
  return std::ranges::none_of(ActsWithTheEyes,
                              [&](const char* word) { return Strings::Contains(name, word); });
}

void CatAnimator::AttachObject(std::vector<std::string> keys, float preDelay) {
  // Handles of attachments that are over are dropped here, so the list does not grow with each
  // call.
  std::erase_if(pendingAttachments, [](const RoutineHandle& handle) { return !handle; });
  pendingAttachments.push_back(
      After(preDelay, [this, keys = std::move(keys)] { AttachObjectImmediate(keys); }));
}

void CatAnimator::AttachObjectImmediate(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    const AttachedMeshData* row = AttachedMeshData::Get(key);
    if (!row) continue;
    // A row with a blank catName fits any cat. A cat without a catalogue row gets only such props.
    const bool fitsThisKind =
        Strings::IsBlank(row->catName) || (catBaseData && row->catName == catBaseData->key);
    const Ref<SceneObject> prop = fitsThisKind ? MakeProp(*row) : nullptr;
    if (!prop) continue;
    // DetachObject looks props up by this name, the last part of the template's path.
    prop->SetName(NameOfAsset(row->targetTemplate));
    prop->SetLayerRecursively(object().layer());
    attachedObjects_.push_back(prop);
  }
}

void CatAnimator::DetachObject(std::vector<std::string> keys, float preDelay) {
  After(preDelay, [this, keys = std::move(keys)] {
    // Tested after the delay, so the props and pending attachments that go are those of that
    // moment.
    if (keys.empty()) return DetachAllObjects();
    for (const std::string& key : keys) {
      const Ref<SceneObject> prop =
          FindFirst(attachedObjects_, [&](const SceneObject& attached) { return attached.name() == key; });
      // Destroyed at once, so that EraseMissing drops it before the next key is searched. One key
      // removes one prop, even if several share the name.
      if (prop) prop->DestroyImmediately();
      EraseMissing(attachedObjects_);
    }
  });
}

void CatAnimator::DetachAllObjects() {
  // Pending attachments are stopped first; otherwise a delayed one could still add a prop after
  // the list was emptied.
  for (const RoutineHandle& pending : std::exchange(pendingAttachments, {})) pending.Stop();
  for (const Ref<SceneObject>& prop : std::exchange(attachedObjects_, {})) prop->Destroy();
}

void CatAnimator::AttachResource(const std::string& resourceKey, Layer layer) {
  const AttachedMeshData* row = AttachedMeshData::Get(resourceKey);
  const Ref<SceneObject> trophy = row ? MakeProp(*row) : nullptr;
  if (!trophy) return;
  trophy->SetLayerRecursively(layer);
  // Kept apart from attachedObjects_, so DetachAllObjects leaves it in place.
  resourceObjects.push_back(trophy);
}

void CatAnimator::DetachResource() {
  for (const Ref<SceneObject>& trophy : std::exchange(resourceObjects, {})) trophy->Destroy();
}

Ref<SceneObject> CatAnimator::MakeProp(const AttachedMeshData& row) {
  // A row names the cat's root by the reference template's name. The root is then used directly,
  // without a search among its descendants.
  const bool onRoot = row.targetTransformName == NameOfAsset(GameData::Instance().equipRefCatTemplate);
  const Ref<SceneObject> bone = onRoot ? &object() : object().FindDescendant(row.targetTransformName);
  if (!bone) {
    Log::Error("Can't find attached bone. :" + row.targetTransformName + ", " + row.key);
    return nullptr;
  }
  return Templates::Instantiate(row.targetTemplate, bone, [&](SceneObject& prop) {
    prop.SetLocalPose(row.targetPosition, row.targetRotation, row.targetScale);
  });
}

}  // namespace pt

namespace pt {

Routine CatAnimator::TestAI() {
  co_await Seconds(1);
  StartAni(CatAnimState::sit_idle_wait);
  co_await Until([this] { return aniFinished; });
  // Forced single, so aniFinished comes after the start clip, without the loop and the end.
  StartAni(CatAnimState::sit_facility_drinkshop_start, true);
  co_await Until([this] { return aniFinished; });
  Log::Info(Format("{0}  TestAI Finished", Time::SinceSceneLoad() - savedTime));
  savedTime = Time::SinceSceneLoad();
}

}  // namespace pt
