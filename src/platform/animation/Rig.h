#pragma once

#include <span>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/SceneObject.h"

namespace pt {

// The scene objects that an Animator moves, matched to the nodes of its clips by name. A clip is applied as a
// change from its own rest pose to the objects', so one library of clips serves bodies of every build.
class Rig {
 public:
  // One entry for each bone.
  using Pose = std::vector<NodePose>;

  Rig(SceneObject& root, PoseDriver& driver, std::span<const std::shared_ptr<const Skeleton>> skeletons);
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;
  ~Rig();

  // For the rig of a clone, whose bones did not stand at rest when it was made.
  void TakeRestFrom(const Rig& original);

  // The root has no rest pose: it stays where it is unless a clip moves it.
  Pose RestPose() const;
  // Overwrites the channels that the clip has keys for.
  void Sample(const AnimationClip& clip, float time, Pose& pose) const;
  static void Blend(Pose& pose, const Pose& towards, float weight);
  void Apply(const Pose& pose) const;
  // Tells the scene that the bones' world poses are out of date.
  void Invalidate() const;

 private:
  struct Bone {
    Ref<SceneObject> object;
    NodePose rest;
    bool movesPosition = false;
    bool movesRotation = false;
    bool movesScale = false;
  };

  // A skeleton node's bone, and what turns the node's keys into the bone's.
  struct Match {
    int bone = -1;
    NodePose offset;
  };

  void Bind(const Skeleton& skeleton);
  Match MatchNode(const Skeleton::Node& node, Ref<SceneObject> object);

  SceneObject& root;
  std::vector<Bone> bones;
  std::vector<Ref<SceneObject>> topmost;
  std::vector<std::pair<const Skeleton*, std::vector<Match>>> matches;
};

}  // namespace pt
