// The commands that run a block once or many times in other places.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "mesh/Curve.h"
#include "model/ModelBuilder.h"

namespace pt {
namespace {

using Pen = ModelBuilder::Pen;

// A single copy has no steps between copies, so it gets 0 in place of a division by zero.
float Share(int index, int steps) {
  return steps > 0 ? static_cast<float>(index) / static_cast<float>(steps) : 0;
}

// Each copy gets a child scope with its own i and u, and since the pen is passed by value, each
// placement starts from the same transform and not from the last copy's.
void RunCopy(ModelBuilder& builder, const Args& args, Pen pen, const Mat4& placement, int index, float u) {
  const auto scope = args.GetScope()->MakeChild();
  scope->Set("i", static_cast<float>(index));
  scope->Set("u", u);
  pen.transform *= placement;
  builder.RunWith(pen, args.Body(), scope);
}

void Mirror(ModelBuilder& builder, Args& args) {
  // Every named axis doubles the list. For x and z it ends as (1,1,1), (-1,1,1), (1,1,-1),
  // (-1,1,-1).
  std::vector<Vec3> images{Vec3(1)};
  for (int axis = 0; axis < 3; ++axis) {
    if (!args.Flag(std::string_view("xyz").substr(axis, 1))) continue;
    // Walks a copy, because push_back may move the vector's elements during the loop.
    for (Vec3 image : std::vector(images)) {
      image[axis] = -1;
      images.push_back(image);
    }
  }
  if (images.size() == 1) args.Fail("the axis is missing: x, y or z");
  const Pen base = builder.PenFor(args);
  for (const Vec3& image : images) {
    const auto scope = args.GetScope()->MakeChild();
    // The sign is -1 after an odd number of flips, so an image flipped in two axes has side 1
    // again.
    scope->Set("side", image.x * image.y * image.z);
    Pen pen = base;
    pen.transform = glm::scale(pen.transform, image);
    builder.RunWith(pen, args.Body(), scope);
  }
}

void Ring(ModelBuilder& builder, Args& args) {
  const int count = args.Next("the count").AsInt();
  const float radius = args.Number("r", 0), arc = args.Number("arc", 360);
  const Pen pen = builder.PenFor(args);
  for (int i = 0; i < count; ++i) {
    // A full circle is divided by count, so that the last copy doesn't land on the first: four
    // copies stand at 0, 90, 180 and 270 degrees. A shorter arc reaches both ends: with arc 180
    // they stand at 0, 60, 120 and 180.
    const float u = Share(i, arc == 360 ? count : count - 1);
    const Quat turn = FromEuler({0, arc * u, 0});
    RunCopy(builder, args, pen, Compose(turn * Vec3(0, 0, radius), turn, Vec3(1)), i, u);
  }
}

void Row(ModelBuilder& builder, Args& args) {
  const int count = args.Next("the count").AsInt();
  const Vec3 step = args.Next("the step").AsVec3();
  const Pen pen = builder.PenFor(args);
  for (int i = 0; i < count; ++i) {
    // Centres the row on the pen: four copies lie at -1.5, -0.5, 0.5 and 1.5 steps.
    RunCopy(builder, args, pen, glm::translate(Mat4(1), step * Share(2 * i - count + 1, 2)), i,
            Share(i, count - 1));
  }
}

void Scatter(ModelBuilder& builder, Args& args) {
  constexpr int TriesEach = 40;
  const int count = args.Next("the count").AsInt();
  const Vec2 radii = args.Next("the radius").AsVec2(), sizes = args.Get("size").value_or(1).AsVec2();
  // Inner becomes a share of the larger radius, to match reach, which runs up to 1.
  const float gap = args.Number("gap", 0), inner = args.Number("inner", 0) / std::max(radii.x, radii.y);
  const Expression* where = args.GetExpression("where");
  const Pen pen = builder.PenFor(args);
  const auto probe = args.GetScope()->MakeChild();
  Dice& dice = builder.GetDice();
  std::vector<Vec3> places;
  // Stops after 40 tries for each wanted copy, so a wide gap or a strict condition may leave fewer
  // copies than count.
  for (int tries = 0; tries < count * TriesEach && std::ssize(places) < count; ++tries) {
    // The square root spreads places evenly over the area and not crowded at the middle. With
    // inner at 0.5 the draw runs from 0.25 to 1 and reach from 0.5 to 1.
    const float angle = dice.Between(0, Tau), reach = std::sqrt(dice.Between(inner * inner, 1));
    const Vec3 place = Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y) * reach;
    if (std::ranges::any_of(places, [&](Vec3 other) { return glm::distance(place, other) < gap; })) continue;
    probe->Set("p", place);
    // A place is kept where the expression is negative. It is evaluated anew for each candidate,
    // with p set in the probe scope.
    if (!where || args.Evaluate(*where, *probe).AsNumber() < 0) places.push_back(place);
  }
  for (int i = 0; i < std::ssize(places); ++i) {
    const Quat turn = FromEuler({0, dice.Between(0, 360), 0});
    RunCopy(builder, args, pen, Compose(places[i], turn, Vec3(dice.Between(sizes.x, sizes.y))), i,
            Share(i, count - 1));
  }
}

void Follow(ModelBuilder& builder, Args& args) {
  constexpr float Glance = 0.002f;
  const bool closed = args.Flag("closed");
  const std::vector<Vec3> points = args.Next("the path").AsPoints();
  const int count = args.Next("the count").AsInt();
  const Pen pen = builder.PenFor(args);
  for (int i = 0; i < count; ++i) {
    const float u = Share(i, closed ? count : count - 1);
    // The direction is taken between two points just before and just after u, so it follows the
    // curve itself.
    const Vec3 heading = CurvePoint(points, u + Glance, closed) - CurvePoint(points, u - Glance, closed);
    RunCopy(builder, args, pen, Compose(CurvePoint(points, u, closed), LookRotation(heading), Vec3(1)), i, u);
  }
}

const CommandSet Layouts{
    {"group", [](ModelBuilder& builder, Args& args) { builder.RunWith(builder.PenFor(args), args.Body()); }},
    {"mirror", Mirror},
    {"ring", Ring},
    {"row", Row},
    {"scatter", Scatter},
    {"follow", Follow},
};

}  // namespace
}  // namespace pt
