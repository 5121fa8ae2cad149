// `blend`: simple shapes melted into one smooth skin, like lumps of clay pressed together.
#include <algorithm>

#include "mesh/Field.h"
#include "model/ModelBuilder.h"

namespace pt {
namespace {

// One shape of the blend. The lumps are applied in the order in which they were added.
struct Lump {
  Field distance;  ///< In the blend's space.
  Vec4 color;
  float softness;
  bool cuts;
  bool paints;  ///< A cut leaves the colours alone unless it has one of its own.
};

class Blend {
 public:
  explicit Blend(float softness) : softness(softness) {}

  void Add(ModelBuilder& builder, Args& args, Vec3 centre, Vec3 reach, Field shape) {
    const bool cuts = args.Flag("cut");
    const ModelBuilder::Pen pen = builder.PenFor(args);
    const glm::mat3 axes(pen.transform);
    // Distances are measured in the shape's own space and must be scaled back. With uneven scaling
    // the smallest factor is used, so that the distance isn't overstated: axes of length 1, 2 and
    // 3 give 1.
    const float scale = std::min({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    // Captures by value, because the lump keeps this function after Add has returned.
    const auto placed = [shape, centre, scale, toShape = glm::inverse(pen.transform)](Vec3 point) {
      return shape(TransformPoint(toShape, point) - centre) * scale;
    };
    lumps.push_back(
        {placed, pen.color, args.Number("k", softness), cuts, !cuts || pen.color != builder.pen.color});
    // A cut only takes material away, so it doesn't widen the bounds. All eight corners are
    // transformed since a rotation can make any of them the outermost. The bits of `corner` choose
    // the signs: 5 is binary 101 and gives 1,-1,1.
    for (int corner = 0; corner < 8 && !cuts; ++corner) {
      const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0f - 1.0f;
      bounds.Add(TransformPoint(pen.transform, centre + side * (reach + softness / 2)));
    }
  }

  // Starts far outside everything and applies the lumps in turn, so a cut affects only what was
  // added before it. Leaving the smoothing aside, a point 1 deep in the clay (-1) and 0.5 deep in
  // a cut (-0.5) gives -min(1, -0.5) = 0.5, which is outside.
  float Distance(Vec3 point) const {
    float distance = 1e6f;
    for (const Lump& lump : lumps) {
      distance = lump.cuts ? -SmoothMin(-distance, lump.distance(point), lump.softness)
                           : SmoothMin(distance, lump.distance(point), lump.softness);
    }
    return distance;
  }

  Vec4 Color(Vec3 point) const {
    Vec4 sum(0);
    float total = 0;
    for (const Lump& lump : lumps) {
      if (!lump.paints) continue;
      // Near lumps dominate: with a softness of 0.1 the offset is 0.03, so a lump at distance 0
      // weighs 16 times as much as one at 0.03. The offset also keeps the weight finite on a
      // lump's own surface.
      const float weight = std::pow(std::abs(lump.distance(point)) + lump.softness / 4 + 0.005f, -4.0f);
      sum += lump.color * weight;
      total += weight;
    }
    // Every lump that isn't a cut paints, so `total` is above zero once there is something to
    // blend.
    return sum / total;
  }

  Bounds bounds;

 private:
  float softness;
  std::vector<Lump> lumps;
};

// The commands hold a reference to the blend, so the table mustn't outlive it. The distance
// functions they add copy their measurements.
CommandTable LumpCommands(Blend& blend) {
  const auto ball = [&blend](ModelBuilder& builder, Args& args) {
    const Vec3 radii = args.Next("the radius").AsVec3();
    blend.Add(builder, args, Vec3(0), radii, [=](Vec3 p) { return EllipsoidDistance(p, radii); });
  };
  const auto box = [&blend](ModelBuilder& builder, Args& args) {
    const bool centred = args.Flag("mid"), cushion = args.Flag("round");
    const Vec3 half = args.Next("the size").AsVec3() / 2.0f;
    const float rounding =
        args.Number("bevel", std::min({half.x, half.y, half.z}) * (cushion ? 0.95f : 0.4f));
    // Without `mid` the box stands on y = 0, so its centre is half its height up.
    blend.Add(builder, args, {0, centred ? 0 : half.y, 0}, half,
              [=](Vec3 p) { return RoundBoxDistance(p, half, rounding); });
  };
  const auto rod = [&blend](ModelBuilder& builder, Args& args) {
    const Vec3 a = args.Next("the start").AsVec3(), b = args.Next("the end").AsVec3(), half = (b - a) / 2.0f;
    const float radius = args.Next("the radius").AsNumber(), end = args.Number("r2", radius);
    // The rod is described around its midpoint, from -half to half. The reach needs the absolute
    // value, as the end may lie below or before the start.
    blend.Add(builder, args, a + half, glm::abs(half) + std::max(radius, end),
              [=](Vec3 p) { return RodDistance(p, -half, half, radius, end); });
  };
  const auto cylinder = [&blend](ModelBuilder& builder, Args& args) {
    const bool centred = args.Flag("mid");
    const float radius = args.Next("the radius").AsNumber(), half = args.Next("the height").AsNumber() / 2;
    const float rounding = args.Number("bevel", std::min(radius, half) * 0.4f);
    // Turning the point about the axis into (distance from axis, height) makes this a flat rounded
    // rectangle. The huge third extent keeps the faces in that direction from ever being the
    // nearest.
    blend.Add(builder, args, {0, centred ? 0 : half, 0}, {radius, half, radius}, [=](Vec3 p) {
      return RoundBoxDistance({std::hypot(p.x, p.z), p.y, 0}, {radius, half, 1e3f}, rounding);
    });
  };
  const auto torus = [&blend](ModelBuilder& builder, Args& args) {
    const float radius = args.Next("the ring's radius").AsNumber(),
                tube = args.Next("the tube's radius").AsNumber();
    blend.Add(builder, args, Vec3(0), Vec3(radius, 0, radius) + tube,
              [=](Vec3 p) { return std::hypot(std::hypot(p.x, p.z) - radius, p.y) - tube; });
  };
  return {{"ball", ball}, {"box", box}, {"rod", rod}, {"cyl", cylinder}, {"torus", torus}};
}

void RunBlend(ModelBuilder& builder, Args& args) {
  Blend blend(args.Next("the blending width").AsNumber());
  const float triangles = args.Number("tris", 300);
  const ModelBuilder::Pen outer = builder.pen;
  // Lumps are placed relative to the blend itself. The outer pen comes back before AddShape, with
  // only its colour changed.
  builder.pen.transform = Mat4(1);
  builder.pen.color = args.NextIf(Value::Kind::Color).value_or(Value::FromColor(outer.color)).AsColor();
  builder.RunWith(LumpCommands(blend), args.Body());
  builder.pen = outer;
  if (blend.bounds.Empty()) args.Fail("there is nothing to blend");

  const Vec3 size = blend.bounds.Size();
  // Sizes the cells by the area of the bounds, finer than the final mesh needs so that Simplify
  // has detail to choose from. A 1 by 1 by 1 box with 300 triangles gives sqrt(3 / 1200) = 0.05;
  // asking for fewer doesn't make the cells coarser.
  const float cell =
      std::sqrt((size.x * size.y + size.y * size.z + size.z * size.x) / std::max(triangles * 4, 1200.0f));
  Mesh fine = WrapField([&](Vec3 point) { return blend.Distance(point); }, blend.bounds, cell);
  for (Vertex& vertex : fine.vertices) {
    vertex.color = blend.Color(vertex.position);
    vertex.uv = (vertex.position - blend.bounds.min) / size;
  }
  // The lumps have their colours already, so the pen must not tint them again.
  builder.pen.color = Vec4(1);
  // Each level of detail reuses the fine vertices and simplifies only the triangles. Their number
  // falls with the square of `detail`: 300 at 0.5 becomes 75, and the target is never below 24.
  builder.AddShape(args, [&](float detail) {
    return Mesh{
        fine.vertices, Simplify(fine, static_cast<size_t>(std::max(triangles * detail * detail, 24.0f))), {}};
  });
  builder.pen = outer;
}

const CommandSet Commands{{"blend", RunBlend}};

}  // namespace
}  // namespace pt
