/*
 * Reads a shape's finishing options once, in the constructor, and applies them to any mesh through
 * Apply. Form comes first and colour after it, and each step works on what the one before left.
 * Recipe expressions are evaluated vertex by vertex through At, which writes into one shared
 * scope; so Apply is const but two calls must not run at the same time. The object keeps
 * references to the arguments and their expressions, which must outlive it.
 */
#include "shapes/ShapeFinish.h"

namespace pt {
namespace {

Mesh Facet(const Mesh& mesh) {
  Mesh faceted;
  // Every triangle gets three vertices of its own, so that no normal is shared across an edge.
  for (const uint32_t index : mesh.indices) faceted.indices.push_back(faceted.Add(mesh.vertices[index]));
  faceted.ComputeNormals(1);
  return faceted;
}

float HeightShare(const Vertex& vertex, const Bounds& bounds) {
  return (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
}

}  // namespace

ShapeFinish::ShapeFinish(Args& args)
    : args(args),
      scope(args.GetScope()->MakeChild()),
      flat(args.Flag("flat")),
      taper(args.Number("taper", 1)),
      rough(args.Number("rough", 0)),
      warp(args.GetExpression("warp")),
      paint(args.GetExpression("paint")),
      keep(args.GetExpression("keep")),
      fade(args.Get("fade")) {
  // The dice are rolled only for rough shapes, so other shapes don't use up a roll. One offset
  // serves all three axes.
  if (rough != 0) roughOrigin = Vec3(args.GetDice().Between(0, 500));
  // `bands` wins if both are given. Without either, `count` stays 0, which switches the stripes
  // off in Apply.
  stripes.axis = args.Has("bands") ? 1 : 0;
  if (const auto colors = args.Get(stripes.axis == 1 ? "bands" : "stripes")) {
    stripes.colors = colors->AsList();
    if (stripes.colors.empty()) args.Fail("the list of colours is empty");
    stripes.count = args.Int("count", stripes.axis == 1 ? 4 : 8);
  }
  while (const Expression* color = args.GetExpression("dip")) {
    dips.push_back({color, args.GetExpression("where")});
    if (!dips.back().where) args.Fail("each dip= needs a where=");
  }
}

Mesh ShapeFinish::Apply(Mesh mesh, Vec4 color) const {
  mesh.DropUnusedVertices();
  for (Vertex& vertex : mesh.vertices) vertex.color *= color;
  Deform(mesh);
  // Facets are made after the deformation, as their normals must fit the final faces.
  if (flat) mesh = Facet(mesh);
  if (keep) mesh = Cut(mesh, *keep).inside;
  if (stripes.count > 0) mesh = PaintStripes(mesh);
  if (fade) {
    // The bounds are measured after the cut, so the fade spans what is left of the shape.
    const Bounds bounds = mesh.GetBounds();
    for (Vertex& vertex : mesh.vertices)
      vertex.color = glm::mix(vertex.color, fade->AsColor(), HeightShare(vertex, bounds));
  }
  if (paint) Paint(mesh, *paint);
  for (const Dip& dip : dips) {
    // Paint alone would blend between vertices; the cut gives a dip a hard edge. Later dips also
    // cut what earlier ones painted, and see its colour as `c`.
    auto [inside, outside] = Cut(mesh, *dip.where);
    Paint(inside, *dip.color);
    mesh = std::move(outside);
    mesh.Append(inside);
  }
  return mesh;
}

Value ShapeFinish::At(const Expression& expression, const Vertex& vertex) const {
  scope->Set("p", vertex.position);
  scope->Set("n", vertex.normal);
  scope->Set("uv", vertex.uv);
  scope->Set("c", Value::FromColor(vertex.color));
  return args.Evaluate(expression, *scope);
}

MeshHalves ShapeFinish::Cut(const Mesh& mesh, const Expression& where) const {
  return Slice(mesh, [&](const Vertex& vertex) { return At(where, vertex).AsNumber(); });
}

void ShapeFinish::Deform(Mesh& mesh) const {
  if (taper == 1 && rough == 0 && !warp) return;
  // The bounds are taken before anything moves, so every vertex is measured against the same box.
  // With a taper of 0.5, a vertex halfway up is scaled by 0.75.
  const Bounds bounds = mesh.GetBounds();
  const float lumpSize = glm::length(bounds.Size()) / 4.5f;
  const auto move = [&](Vertex vertex) {
    const float narrowing = glm::mix(1.0f, taper, HeightShare(vertex, bounds));
    vertex.position *= Vec3(narrowing, 1, narrowing);
    if (rough != 0) {
      const Vec3 at = vertex.position / lumpSize + roughOrigin;
      // The three offsets sample the noise in different places; without them all axes would shift
      // by the same amount.
      vertex.position += Vec3(Noise(at), Noise(at + 31.7f), Noise(at + 67.3f)) * rough;
    }
    return warp ? At(*warp, vertex).AsVec3() : vertex.position;
  };
  // Normals follow the deformation itself, which keeps bevels and sharp corners as they were made.
  const float step = lumpSize / 16;
  for (Vertex& vertex : mesh.vertices) {
    const Quat frame = LookRotation(vertex.normal);
    const Vec3 moved = move(vertex);
    // Measures how a small step along the surface is changed by the deformation. The cross product
    // of two such slopes is the new normal, and the old one stays if they collapse.
    const auto slope = [&](Vec3 axis) {
      Vertex beside = vertex;
      beside.position += frame * axis * step;
      return (move(beside) - moved) / step;
    };
    vertex.normal = NormalizeOr(glm::cross(slope({1, 0, 0}), slope({0, 1, 0})), vertex.normal);
    // The position is written last because `slope` starts from the old one.
    vertex.position = moved;
  }
}

void ShapeFinish::Paint(Mesh& mesh, const Expression& color) const {
  for (Vertex& vertex : mesh.vertices) vertex.color = At(color, vertex).AsColor();
}

Mesh ShapeFinish::PaintStripes(const Mesh& mesh) const {
  const auto cut = [&](const Mesh& whole, int edge) {
    const float at = static_cast<float>(edge) / static_cast<float>(stripes.count);
    return Slice(whole, [&](const Vertex& vertex) { return vertex.uv[stripes.axis] - at; });
  };
  Mesh striped;
  for (int i = 0; i < stripes.count; ++i) {
    // Each stripe is cut from the whole mesh: cutting up what the last one left would multiply the slivers.
    Mesh stripe = i > 0 ? cut(mesh, i).outside : mesh;
    if (i + 1 < stripes.count) stripe = cut(stripe, i + 1).inside;
    stripe.Fill(stripes.colors[i % stripes.colors.size()].AsColor());
    striped.Append(stripe);
  }
  return striped;
}

}  // namespace pt
