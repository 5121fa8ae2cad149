#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

namespace pt {

// The driver's copies of meshes and textures: made on first use, and dropped after their originals or once
// nothing has drawn them for a while.
class GpuStore {
 public:
  // A copy left undrawn for this long, and through this many frames, is dropped, to be made again if it is
  // drawn again. Counting frames too keeps a screen that covered the island for a while from costing the
  // first frame after it every copy.
  static constexpr double UnusedSeconds = 60;
  static constexpr int64_t UnusedFrames = 600;

  void Bind(const std::shared_ptr<const Mesh>& mesh);
  // To the picture unit; none is plain white.
  void Bind(const TexturePtr& texture);
  // Starts making the pixels of one that has no copy here yet.
  void Prepare(const TexturePtr& texture) const;
  // Binds the tiling pattern of water and clouds: ripple lines in red, swell in green, cloud in blue.
  void BindPattern();
  void PreparePattern();
  void DrawFullScreen();
  // At the start of a frame, with the game's unscaled time.
  void DropUnused(double now);

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> original;
    double drawnAt = 0;
    int64_t drawnFrame = 0;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
  };
  struct GpuTexture {
    std::weak_ptr<const Texture> original;
    double drawnAt = 0;
    int64_t drawnFrame = 0;
    GlTexture name;
  };

  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture*, GpuTexture> textures;
  double now = 0;
  int64_t frame = 0;
  TexturePtr white;
  TexturePtr pattern;
  std::shared_ptr<const Mesh> fullScreen;
};

// Draws a part of the bound mesh.
inline void DrawPart(Mesh::Part part) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                 BufferOffset(part.firstIndex * sizeof(uint32_t)));
}

}  // namespace pt
