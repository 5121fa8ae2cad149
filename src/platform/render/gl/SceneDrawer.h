#pragma once

#include <list>

#include "platform/render/Lighting.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/SeaPass.h"
#include "platform/render/gl/ShadowPass.h"
#include "platform/render/gl/StillWorld.h"

namespace pt {

class PostEffects;

// The order of a frame: shadows, solid meshes, sea, sky, blobs, see-through meshes, quads, and the copy to
// the screen. Everything the driver holds for the game hangs from here.
class SceneDrawer {
 public:
  SceneDrawer();

  // Both draw into the bound framebuffer and leave it bound. The screen goes to the rectangle of that size
  // whose lower left corner is `corner`.
  Renderer::Statistics DrawScreen(glm::ivec2 size, glm::ivec2 corner, float scale,
                                  const QualityPreset& quality);
  void DrawAlone(const Camera& camera, glm::ivec2 size, const QualityPreset& quality);
  // The size of the picture behind the last screen, or zero once it is gone.
  glm::ivec2 lastScreenSize() const;
  // Finishes that picture again, with the main camera's effects, into the bound framebuffer at this size.
  void RedrawLastScreen(glm::ivec2 size);

  // What the driver holds, to look at.
  const Programs& programs() const { return painter.programs; }
  const ShadowPass& shadowPass() const { return shadows; }
  const GpuStore& store() const { return painter.store; }
  size_t targetCount() const { return targets.size(); }
  const StillWorld& stillWorld() const { return still; }

 private:
  const RenderTarget& TargetFor(glm::ivec2 size, int samples);
  // Once for each screen.
  void DropIdleTargets();
  // Lets go of what a change of quality leaves unused. Only between passes.
  void FollowQuality(const QualityPreset& quality);
  // With `still`, what stands still may come from its picture.
  void DrawCamera(const Camera& camera, const RenderTarget& target, glm::ivec2 size,
                  const QualityPreset& quality, StillWorld* still = nullptr);
  void DrawSky(const DrawList& list, const Light& light);
  void DrawBlobs(const Camera& camera, const View& view, Color color);
  void DrawQuads(const Camera& camera, const View& view);
  // Smoothing is cheaper where each pixel of the picture becomes one on the screen.
  void Finish(GLuint picture, glm::ivec2 size, bool smoothEdges, const PostEffects* effects,
              bool pixelForPixel = false);

  Painter painter;
  ShadowPass shadows;
  SeaPass seaPass;
  StillWorld still;
  TexturePtr blob;
  struct KeptTarget {
    RenderTarget target;
    // The count of screens when it was last drawn into.
    uint64_t usedAt;
  };
  // Most recently used first.
  std::list<KeptTarget> targets;
  uint64_t screens = 0;
  // The one that holds the last screen's picture, while it is kept.
  const RenderTarget* screenTarget = nullptr;
  // How it was finished.
  bool screenSmoothed = false;
  bool screenPixelForPixel = false;
  // How the outdoor variants of the mesh shader read the shadow map at the quality in use.
  unsigned shadowTaps = 0;
  int samplesOffered = 0;
  bool softwareDriver = false;
};

}  // namespace pt
