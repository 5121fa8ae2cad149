#pragma once

#include <optional>
#include <unordered_map>

#include "platform/render/Quality.h"
#include "platform/render/gl/Painter.h"

namespace pt {

class Camera;

// The sun's shadow map over the ground that a view looks at. What stands still is drawn into it only when the
// scenery or the covered ground changes, so a usual frame pays for reading it and no more. When a few things
// start or stop moving, only the patch of the map under them is drawn again.
class ShadowPass {
 public:
  // Binds the map to its unit and fills in the shadow fields of `frame`. Changes the bound framebuffer.
  void Prepare(Painter& painter, const Camera& camera, const View& view, const QualityPreset& quality,
               FrameUniforms& frame);
  // One, or two while what moves casts too; none before the first Prepare.
  int mapCount() const { return (still ? 1 : 0) + (withMovers ? 1 : 0); }
  // Moves whenever the map that the frame reads is drawn into.
  uint64_t drawings() const { return drawings_; }

 private:
  struct DepthMap {
    explicit DepthMap(int size);

    int size;
    GlTexture texture;
    GlFramebuffer framebuffer;
  };

  // A ball of the world that the map covers.
  struct Region {
    Vec3 centre{0};
    float radius = 0;
  };

  // A rectangle of texels, from its first corner up to but not including its second.
  using Patch = glm::ivec4;
  // Where a standing caster lay in the map, and what it looked like, when the map was drawn.
  struct Drawn {
    Patch patch;
    size_t look;
  };
  using DrawnCasters = std::unordered_map<uint64_t, Drawn>;

  bool FollowView(const View& view);
  DrawnCasters Survey(const View& sun, const std::vector<MeshRenderer*>& standing) const;

  std::optional<DepthMap> still;
  std::optional<DepthMap> withMovers;
  Region region;
  Vec3 drawnToSun{0};
  size_t drawnCasters = 0;
  DrawnCasters drawn;
  double drawnAt = 0;
  uint64_t drawings_ = 0;
};

}  // namespace pt
