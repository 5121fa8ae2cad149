#pragma once

#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace pt {

class MeshRenderer;
class SceneObject;

// Keeps a focused cat's face in sight: scenery and other cats that stand between the camera and any part of
// the face, such as an arch, a parasol or a pole, are drawn see-through until they no longer do.
class SightLine {
 public:
  // Call each frame that the camera looks at the cat. The face is a disc of that radius round the target;
  // what crosses the lines to the points of its `body` too, such as a post before its chest or across its
  // hips, is drawn see-through as well. So is what crosses the short lines from the eye to the points
  // `beforeLens`: a palm's leaves or a post right before the lens, which would fill the picture. Of what
  // crosses the longer lines to the points `foreground`, only what stands up from the island is, such as a
  // roof or a tree halfway to the cat; not the land itself, its bridges and stairs, nor what grows all over
  // it.
  void Update(Vec3 eye, Vec3 target, const SceneObject& cat, float faceRadius = 0,
              const std::vector<Vec3>& body = {}, const std::vector<Vec3>& beforeLens = {},
              const std::vector<Vec3>& foreground = {});
  // How near the cat, along the way from it to the eye, the camera would have to come to leave behind what
  // `Update` would draw see-through, of all that lies no nearer the cat than `nearest`; none where nothing of
  // the kind stands in the way. It changes nothing that is drawn.
  std::optional<float> ReachBefore(Vec3 eye, Vec3 target, const SceneObject& cat, float nearest,
                                   float faceRadius = 0, const std::vector<Vec3>& body = {},
                                   const std::vector<Vec3>& beforeLens = {},
                                   const std::vector<Vec3>& foreground = {}) const;
  // Whether scenery or another cat stands between the eye and the cat's face or body, which `Update` would
  // draw see-through. It changes nothing that is drawn.
  bool Hides(Vec3 eye, Vec3 target, const SceneObject& cat, float faceRadius = 0,
             const std::vector<Vec3>& body = {}) const;
  // Everything see-through becomes solid again.
  void Clear();
  bool IsSeeThrough(const MeshRenderer& renderer) const;
  // Whether the line from `from` to `to`, a point of the sea, meets nothing solid on the way: no land, no
  // pier, nothing that stands on them. Cats and what is see-through don't count.
  static bool ReachesSea(Vec3 from, Vec3 to);
  // Whether the line from `from` to `to` meets the renderer: its triangles, or for a posed skin its box.
  static bool Crosses(const MeshRenderer& renderer, Vec3 from, Vec3 to);
  // How near the cat the camera has to come to be out of what it is inside of, such as a roof or an awning
  // that stands in the way; none while it is inside nothing of the kind. What holds the cat too is left out.
  std::optional<float> ReachOutside(Vec3 eye, Vec3 target) const;
  // The same for a place that the camera is about to take: how near the cat it has to come to be out of any
  // scenery that would hold it, such as a roof or an awning; none where it stands in the open.
  static std::optional<float> ReachOutside(Vec3 eye, Vec3 target, const SceneObject& cat);

  // A line of sight, from the eye; across the foreground, or to the cat and right before the lens.
  struct Segment {
    Vec3 from;
    Vec3 to;
    bool foreground = false;
  };

 private:
  static std::vector<Segment> Sights(Vec3 eye, Vec3 target, float faceRadius, const std::vector<Vec3>& body,
                                     const std::vector<Vec3>& beforeLens,
                                     const std::vector<Vec3>& foreground);
  // What the lines meet and may be drawn see-through, other cats whole.
  std::vector<Ref<MeshRenderer>> Blocking(const std::vector<Segment>& sights, const SceneObject& cat) const;

  std::vector<Ref<MeshRenderer>> seeThrough;
};

}  // namespace pt
