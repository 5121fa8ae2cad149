// The commands that make one shape each.
#include <algorithm>

#include "mesh/Curve.h"
#include "model/ModelBuilder.h"
#include "shapes/Primitives.h"

namespace pt {
namespace {

/// Below this detail, edges lose their bevels.
constexpr float BevelDetail = 0.72f;
/// A bevel narrower than this can't be seen, so it isn't worth its triangles.
constexpr float NarrowestBevel = 0.018f;

int Scaled(float count, float detail, int least) {
  // `least` wins over a count that rounds too low: 2.4 at detail 0.5 gives 1, and with a least of
  // 2 it gives 2.
  return std::max(least, static_cast<int>(std::lround(count * detail)));
}

float ReadBevel(Args& args, float thinnest) {
  // The default is a fifth of the thinnest side, at most 0.09: a side of 0.2 gets 0.04 and a side
  // of 1 gets 0.09. Whatever the recipe asks for stays just under half, so that opposite bevels
  // can't meet.
  return std::min(args.Number("bevel", std::min(thinnest * 0.2f, 0.09f)), thinnest * 0.499f);
}

float BevelAt(float bevel, float detail) {
  // At detail 0.5 a bevel of 0.09 is dropped but one of 0.2 stays, as it is part of the form.
  return (detail < BevelDetail && bevel < 0.15f) || bevel < NarrowestBevel ? 0 : bevel;
}

Mesh Moved(Mesh mesh, Vec3 offset, Quat rotation = NoRotation, Vec3 scale = Vec3(1)) {
  mesh.Transform(Compose(offset, rotation, scale));
  return mesh;
}

/// The sides of a round shape: as many as the recipe says, or as its size needs.
class Sides {
 public:
  Sides(Args& args, float radius) : fixed(args.Int("sides", 0)), radius(radius) {}
  // A count of 8 or less is taken as a polygon and kept at every detail, so a hexagon stays a
  // hexagon. Larger counts shrink with detail but don't grow: 12 gives 6 at detail 0.5 and still
  // 12 at 1.5. Zero means that the recipe gave none.
  int operator()(float detail) const {
    constexpr int MostInAPolygon = 8;
    if (fixed == 0) return SidesFor(radius, detail);
    return fixed <= MostInAPolygon ? std::max(fixed, 3)
                                   : Scaled(static_cast<float>(fixed), std::min(detail, 1.0f), 6);
  }

 private:
  int fixed;
  float radius;
};

void Box(ModelBuilder& builder, Args& args) {
  const bool centred = args.Flag("mid"), cushion = args.Flag("round");
  const Vec3 size = args.Next("the size").AsVec3();
  const float thinnest = std::min({size.x, size.y, size.z});
  const float bevel = cushion ? thinnest * 0.46f : ReadBevel(args, thinnest);
  builder.AddShape(args, [=](float detail) {
    // Zero steps make MakeBox ignore the bevel it is given, so a dropped bevel needs no other
    // handling. At detail 1 a bevel of 0.09 gives 1 step and one of 0.46 gives 3.
    const int steps = BevelAt(bevel, detail) == 0 ? 0 : Scaled(std::min(0.9f + bevel * 5, 3.4f), detail, 1);
    // MakeBox centres its box, so it is raised by half its height to stand on y = 0.
    return Moved(MakeBox(size, bevel, steps), {0, centred ? 0 : size.y / 2, 0});
  });
}

// `topShare` sets only the default for `top`: 1 makes a cylinder and 0 a cone, and a recipe that
// gives `top` overrides either.
void Cylinder(ModelBuilder& builder, Args& args, float topShare) {
  const bool centred = args.Flag("mid");
  const float radius = args.Next("the radius").AsNumber(), height = args.Next("the height").AsNumber();
  const float top = args.Number("top", radius * topShare), widest = std::max(radius, top);
  const float bevel = ReadBevel(args, std::min(widest * 1.2f, height));
  const Sides sides(args, widest);
  builder.AddShape(args, [=](float detail) {
    // The profile already stands on y = 0, so here it is the centred form that has to move.
    return Moved(MakeLathe(CylinderProfile(radius, top, height, BevelAt(bevel, detail)), sides(detail)),
                 {0, centred ? -height / 2 : 0, 0});
  });
}

void Ball(ModelBuilder& builder, Args& args, float fromDegrees) {
  const Vec3 radii = args.Next("the radius").AsVec3();
  const Sides sides(args, (radii.x + radii.y + radii.z) / 3);
  builder.AddShape(args, [=](float detail) {
    // Rings follow the sides by the share of the arc: 16 sides give 8 rings for a ball and 4 for a
    // dome.
    const int rings =
        Scaled(static_cast<float>(sides(detail)), (90 - fromDegrees) / 340, fromDegrees < 0 ? 3 : 2);
    Profile profile = ArcProfile({0, 0}, {1, 1}, fromDegrees, 90, rings);
    // A dome starts at the equator and would be open below. These two points add a base that faces
    // down, and the repeated rim point keeps its edge sharp.
    if (fromDegrees == 0) profile.insert(profile.begin(), {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}});
    // The shape is made with radius 1 and stretched afterwards, which allows three different
    // radii.
    return Moved(MakeLathe(profile, std::max(sides(detail), 5)), Vec3(0), NoRotation, radii);
  });
}

void Rod(ModelBuilder& builder, Args& args) {
  const std::array path{args.Next("the start").AsVec3(), args.Next("the end").AsVec3()};
  const float radius = args.Next("the radius").AsNumber();
  const std::array radii{radius, args.Number("r2", radius)};
  const Sides sides(args, std::max(radii[0], radii[1]));
  // Two path points with two radii give each end exactly its own radius.
  builder.AddShape(args, [=](float detail) { return MakeTube(path, radii, sides(detail), false); });
}

void Torus(ModelBuilder& builder, Args& args) {
  const float radius = args.Next("the ring's radius").AsNumber(),
              thickness = args.Next("the tube's radius").AsNumber();
  const float arc = args.Number("arc", 360);
  const Sides sides(args, radius + thickness);
  builder.AddShape(args, [=](float detail) {
    // The section starts and ends on the inner side of the ring, so its seam is hidden in the
    // hole. It passes the bottom first, which turns the faces outwards.
    const Profile section =
        ArcProfile({radius, 0}, Vec2(thickness), -180, 180, SidesFor(thickness, detail * 0.9f));
    // Part of a ring gets the same share of the sides: 16 sides over 90 degrees become 4.
    // MakeLathe adds no caps, so the ends of an arc stay open.
    return MakeLathe(section, Scaled(static_cast<float>(std::max(sides(detail), 6)), arc / 360, 3), arc);
  });
}

void Lathe(ModelBuilder& builder, Args& args) {
  const bool smooth = args.Flag("smooth");
  const std::vector<Vec2> points = args.Next("the profile").AsOutline();
  const float arc = args.Number("arc", 360);
  // The widest point sets the number of sides for the whole shape, as all rows must have the same
  // width.
  const Sides sides(args, std::ranges::max(points, {}, [](Vec2 point) { return point.x; }).x);
  builder.AddShape(args, [=](float detail) {
    // The curve is refined before the normals are made, so a corner that smoothing has spread over
    // several points can be shaded as round.
    return MakeLathe(MakeProfile(SmoothCurve(points, smooth ? Scaled(2.4f, detail, 1) : 1, false)),
                     sides(detail), arc);
  });
}

void Tube(ModelBuilder& builder, Args& args) {
  const bool closed = args.Flag("closed"), sharp = args.Flag("sharp");
  const std::vector<Vec3> points = args.Next("the path").AsPoints();
  const Value radius = args.Next("the radius");
  std::vector<float> radii;
  // A single number is wrapped in a list, so one radius and many take the same path from here on.
  for (const Value& each : radius.Is(Value::Kind::List) ? radius.AsList() : std::vector{radius})
    radii.push_back(each.AsNumber());
  // Both the search for the largest radius below and RadiusAt need at least one entry.
  if (radii.empty()) args.Fail("the list of radii is empty");
  const float steps = args.Number("steps", 3), squash = args.Number("squash", 1);
  const Sides sides(args, std::ranges::max(radii));
  builder.AddShape(args, [=](float detail) {
    // The radii are spread over the refined points by their number, not by distance, so a long
    // span doesn't take a larger share of them.
    return MakeTube(SmoothCurve(points, sharp ? 1 : Scaled(steps, detail * 0.95f, 1), closed), radii,
                    sides(detail), closed, squash);
  });
}

void Extrude(ModelBuilder& builder, Args& args, bool lying) {
  const bool smooth = args.Flag("smooth");
  const std::vector<Vec2> outline = args.Next("the outline").AsOutline();
  if (outline.size() < 3) args.Fail("an outline needs three points or more");
  const float depth = args.Next("the thickness").AsNumber(), bevel = ReadBevel(args, depth);
  builder.AddShape(args, [=](float detail) {
    const Mesh mesh = MakeExtrusion(SmoothCurve(outline, smooth ? Scaled(2.8f, detail, 1) : 1, true), depth,
                                    BevelAt(bevel, detail));
    // The extrusion is thick along z and centred. A quarter turn makes that the height, and half
    // the depth lifts it onto y = 0.
    return lying ? Moved(mesh, {0, depth / 2, 0}, FromEuler({90, 0, 0})) : mesh;
  });
}

void Leaf(ModelBuilder& builder, Args& args) {
  const float length = args.Next("the length").AsNumber(), width = args.Next("the width").AsNumber();
  // The small addition keeps a bend of 0 from dividing by zero below: the leaf then lies on an arc
  // of 1000 times its length and looks straight.
  const float bend = glm::radians(args.Number("bend", 30)) + 1e-3f, fold = args.Number("fold", 0.25f);
  builder.AddShape(args, [=](float detail) {
    // Two columns put vertices on one edge, the midrib and the other edge, which is enough for a
    // fold.
    Mesh mesh = MakeSheet(2, Scaled(2.5f + length, detail, 2), [=](Vec2 uv) {
      const float angle = bend * uv.y,
                  across = (uv.x - 0.5f) * width * std::sqrt(std::max(std::sin(Pi * uv.y), 0.0f));
      // The midrib is an arc of radius `length / bend`, which keeps its length whatever the bend.
      // Less radius away from the midrib lowers the edges: at full width and a fold of 0.25 they
      // drop by a quarter of the width.
      const float radius = length / bend - std::abs(across) * fold * 2;
      return Vec3(across, std::cos(angle) * radius - length / bend, std::sin(angle) * radius);
    });
    AddBackFaces(mesh);
    return mesh;
  });
}

void Sheet(ModelBuilder& builder, Args& args) {
  const bool both = args.Flag("both");
  const Expression& point = args.NextExpression("the point");
  const float columns = args.Next("the count along u").AsNumber(),
              rows = args.Next("the count along v").AsNumber();
  const auto scope = args.GetScope()->MakeChild();
  // The lambda borrows `args`, `point` and the locals, so it must not outlive this call.
  builder.AddShape(args, [&](float detail) {
    const auto count = [detail](float wanted) {
      // Counts up to 3 are kept at every detail, and larger ones only shrink: 10 gives 5 at detail
      // 0.5 and 10 at 1.5.
      return Scaled(wanted, wanted > 3 ? std::min(detail, 1.0f) : 1, 1);
    };
    Mesh mesh = MakeSheet(count(columns), count(rows), [&](Vec2 uv) {
      // `u` and `v` are set afresh before each evaluation, in a child scope instead of the
      // recipe's own.
      scope->Set("u", uv.x);
      scope->Set("v", uv.y);
      return args.Evaluate(point, *scope).AsVec3();
    });
    if (both) AddBackFaces(mesh);
    return mesh;
  });
}

void Disc(ModelBuilder& builder, Args& args) {
  const Vec2 radii = args.Next("the radius").AsVec2();
  const Sides sides(args, std::max(radii.x, radii.y));
  builder.AddShape(args, [=](float detail) {
    // Going from the rim to the centre makes the faces point up, to match the normals. The profile
    // is flat, so v comes from the row: 0 at the rim and 1 in the centre.
    return Moved(MakeLathe({{{1, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, std::max(sides(detail), 6)), Vec3(0),
                 NoRotation, {radii.x, 1, radii.y});
  });
}

const CommandSet Shapes{
    {"box", Box},
    {"cyl", [](ModelBuilder& builder, Args& args) { Cylinder(builder, args, 1); }},
    {"cone", [](ModelBuilder& builder, Args& args) { Cylinder(builder, args, 0); }},
    {"ball", [](ModelBuilder& builder, Args& args) { Ball(builder, args, -90); }},
    {"dome", [](ModelBuilder& builder, Args& args) { Ball(builder, args, 0); }},
    {"rod", Rod},
    {"torus", Torus},
    {"lathe", Lathe},
    {"tube", Tube},
    {"extrude", [](ModelBuilder& builder, Args& args) { Extrude(builder, args, false); }},
    {"slab", [](ModelBuilder& builder, Args& args) { Extrude(builder, args, true); }},
    {"leaf", Leaf},
    {"sheet", Sheet},
    {"disc", Disc},
};

}  // namespace
}  // namespace pt
