// What any shape may ask for beyond its form: deformation and paint. It is read once and applied to both
// levels.
#pragma once

#include "mesh/Mesh.h"
#include "recipe/Args.h"

namespace pt {

class ShapeFinish {
 public:
  explicit ShapeFinish(Args& args);

  Mesh Apply(Mesh mesh, Vec4 color) const;

 private:
  struct Stripes {
    int axis = 0;  ///< Of `uv`.
    std::vector<Value> colors;
    int count = 0;
  };

  struct Dip {
    const Expression* color;
    const Expression* where;
  };

  Value At(const Expression& expression, const Vertex& vertex) const;
  MeshHalves Cut(const Mesh& mesh, const Expression& where) const;
  void Deform(Mesh& mesh) const;
  void Paint(Mesh& mesh, const Expression& color) const;
  Mesh PaintStripes(const Mesh& mesh) const;

  Args& args;
  std::shared_ptr<Scope> scope;
  bool flat;
  float taper;
  float rough;
  Vec3 roughOrigin{0};
  const Expression* warp;
  const Expression* paint;
  const Expression* keep;
  std::optional<Value> fade;
  Stripes stripes;
  std::vector<Dip> dips;
};

}  // namespace pt
