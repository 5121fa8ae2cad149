#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/QuadList.h"
#include "platform/render/gl/GpuStore.h"
#include "platform/render/gl/Programs.h"

namespace pt {

// Turns lists of meshes and quads into draw calls, into whatever framebuffer is bound.
class Painter {
 public:
  // The sky has the far end of the depth range to itself.
  static constexpr float SkyDepth = 0.999f;

  Painter();

  // Puts the context into the state that every pass starts from and returns to.
  void ResetState();

  // `shadowFeature` is zero without a shadow map.
  // Starts making the pictures that the list will bind and the driver lacks, side by side on worker threads.
  void PrepareTextures(const DrawList& list);
  void PaintOpaque(const DrawList& list, unsigned shadowFeature);
  // Only the solid draws whose entry in `still` is `which`, in the list's order.
  void PaintOpaque(const DrawList& list, unsigned shadowFeature, const std::vector<char>& still, char which);
  // Whether what a solid draw lays down depends only on the frame's values but its time, the shadow map, its
  // mesh part, matrix, colours and culling: the plain variant.
  static bool ShadedByFrameAlone(const DrawList::Draw& draw, unsigned shadowFeature);
  // The colour that a material's draws are given.
  static Color ShownColor(const Material& material);
  void PaintSky(const DrawList& list);
  void PaintBlended(const DrawList& list);
  void PaintShadowCasters(const DrawList& list);
  void Paint(const QuadList& quads);

  Programs programs;
  GpuStore store;
  int triangleCount = 0;
  int drawCount = 0;

 private:
  void Paint(const DrawList& list, const DrawList::Draw& draw, unsigned passFeatures);
  void UseMaterial(const DrawList::Draw& draw, unsigned features);

  GlVertexArray quadLayout;
  GlBuffer quadVertices;

  // What the last draw of this pass left in place.
  const Programs::Program* program = nullptr;
  const Material* material = nullptr;
  unsigned features = 0;
};

}  // namespace pt
