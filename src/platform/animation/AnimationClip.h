#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"

namespace pt {

// Where a node stands relative to its parent.
struct NodePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
};

// A named moment of a clip.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::string argument;

  RECORD_FIELDS(time, name, argument)
};

// The nodes that a model's clips move, as they stand at rest. The first is the root.
struct Skeleton {
  struct Node {
    std::string name;
    int parent = -1;
    int siblingIndex = 0;
    NodePose rest;
    bool movesPosition = false;
    bool movesRotation = false;
    bool movesScale = false;
  };

  std::vector<Node> nodes;
};

// Keyed motion of the nodes of a skeleton.
struct AnimationClip {
  enum class Channel { Position, Rotation, Scale };

  struct Track {
    int node = 0;
    Channel channel = Channel::Position;
    bool stepped = false;
    std::shared_ptr<const std::vector<float>> times;
    std::vector<Vec4> values;

    Vec4 Sample(float time) const;
  };

  std::string name;
  float length = 0;
  bool loops = false;
  // The farthest that any node strays from its rest position.
  float reach = 0;
  std::vector<ClipEvent> events;
  // Whatever else the artist noted on the clip.
  Json extras;
  std::vector<Track> tracks;
  std::shared_ptr<const Skeleton> skeleton;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace pt
