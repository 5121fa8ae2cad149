#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

namespace pt {

// The driver's copies of meshes and textures: made on first use, and dropped after their originals or,
// where they are quickly made again, once nothing has drawn them for minutes.
class GpuStore {
 public:
  // Long enough that what a player looks at again soon, such as the far side of the island or a screen that
  // they open now and then, keeps its copy.
  static constexpr double IdleSecondsKept = 180;

  GpuStore();

  void Bind(const std::shared_ptr<const Mesh>& mesh);
  // Counts the mesh's copy as used now, as Bind does, for what was drawn from it earlier and is shown again.
  void Touch(const Mesh* mesh);
  // To the picture unit; none is plain white.
  void Bind(const TexturePtr& texture);
  // Starts making the pixels of one that has no copy here yet.
  void Prepare(const TexturePtr& texture) const;
  // Binds the tiling pattern of water and clouds: ripple lines in red, swell in green, cloud in blue.
  void BindPattern();
  void PreparePattern();
  // Draws a part of the mesh bound last.
  void DrawPart(Mesh::Part part) const;
  void DrawFullScreen();
  // Once a screen, before it is drawn, with the time that does not stand still in the background.
  void DropUnused(double time);
  size_t meshCount() const { return meshes.size(); }

 private:
  struct GpuMesh {
    std::weak_ptr<const Mesh> original;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GLenum indexType = GL_UNSIGNED_INT;
    size_t bytes = 0;
    double boundAt = 0;
  };
  struct GpuTexture {
    std::weak_ptr<const Texture> original;
    GlTexture name;
    size_t bytes = 0;
    double boundAt = 0;
  };
  // How much of the driver's copies may go before the heap's free pages are given back.
  static constexpr size_t TrimAfterBytes = size_t{4} << 20;

  // Whether the driver samples colour blocks: opaque pictures then take an eighth of their pixels' memory.
  bool samplesBlocks;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture*, GpuTexture> textures;
  TexturePtr white;
  TexturePtr pattern;
  std::shared_ptr<const Mesh> fullScreen;
  // The type of the indices of the mesh bound last, which its parts are drawn with.
  GLenum boundIndexType = GL_UNSIGNED_INT;
  size_t droppedBytes = 0;
  // How many meshes had ended, and the time, when the mesh copies were last looked over.
  uint64_t meshesEnded = 0;
  double meshesLookedAt = 0;
  // The time spent drawing, and the time of the last screen. A screen that comes later than this after the
  // last one follows a spell away.
  static constexpr double LongestScreenSeconds = 1;
  double now = 0;
  double lastTime = 0;
};

}  // namespace pt
