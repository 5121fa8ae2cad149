#pragma once

#include <span>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace pt {

class MeshRenderer;
class View;

// The meshes that one view draws, each at the right level of detail and in a good order. It points into the
// scene, so it does not outlive the frame.
class DrawList {
 public:
  struct Draw {
    const std::shared_ptr<const Mesh>* mesh;
    Mesh::Part part;
    const Material* material;
    uint32_t firstRow;
    uint32_t rowCount;
    // How many joints move each vertex; zero without a skin.
    int influences;
    bool mirrored;
    // The ground and anything else as wide: it lies under the rest.
    bool underfoot;
    float distance;
  };

  DrawList(const View& view, float detailTolerance);

  // Adds the renderer if the view sees it.
  void Add(MeshRenderer& renderer);
  // Puts like with like, joins neighbours in a batch, and orders what is see-through from far to near.
  void Sort();

  std::vector<Draw> opaque;
  std::vector<Draw> sky;
  std::vector<Draw> blended;
  // Three rows for each matrix that a draw uses. The first matrix is the identity.
  std::vector<Vec4> rows;

 private:
  void AddMatrix(const Mat4& matrix);
  void AddParts(const MeshRenderer& renderer, std::span<const Mesh::Part> parts, Draw draw);
  void AddSky(MeshRenderer& renderer);

  const View& view;
  float detailTolerance;
};

}  // namespace pt
