#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace pt {

// Flat pictures to be drawn in the order they were added: particles, sprites, blob shadows and lines.
class QuadList {
 public:
  struct Vertex {
    Vec3 position;
    glm::u8vec4 color;
    Vec2 uv;
  };

  // Vertices that share a texture; none is plain white.
  struct Run {
    TexturePtr texture;
    int vertexCount = 0;
  };

  // `right` and `up` reach from the centre to the edges. An additive quad only brightens.
  void Add(const TexturePtr& texture, Vec3 centre, Vec3 right, Vec3 up, Color color, bool additive = false);

  std::vector<Vertex> vertices;
  std::vector<Run> runs;
};

}  // namespace pt
