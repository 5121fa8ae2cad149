#include "platform/ui/items/SlabNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pt {
namespace {

struct Corner {
  float x, y;
  uchar r, g, b, a;
  float dx, dy;
};

struct Case {
  const char* name;
  QRectF rect;
  qreal radius;
  bool fades;
};

const QColor Bottom(200, 120, 40);
const QColor Top(250, 230, 200);

// Drawn one unit to a pixel, whatever window the tests before left behind.
class OneToOne {
 public:
  OneToOne() { SlabNode::SetPixelsPerUnit(1); }
  ~OneToOne() { SlabNode::SetPixelsPerUnit(before); }
  OneToOne(const OneToOne&) = delete;
  OneToOne& operator=(const OneToOne&) = delete;

 private:
  qreal before = SlabNode::PixelsPerUnit();
};

class SlabNodeTest : public testing::TestWithParam<Case> {
  OneToOne scale;
};

TEST_P(SlabNodeTest, FillsTheRoundedRectangleOnceAndFadesWhereItShould) {
  const Case& slab = GetParam();
  SlabNode node;
  node.Show(slab.rect, slab.radius, Bottom, slab.fades ? Top : Bottom);
  const QSGGeometry& shape = *node.geometry();
  ASSERT_EQ(shape.sizeOfVertex(), static_cast<int>(sizeof(Corner)));
  const auto* corners = static_cast<const Corner*>(shape.vertexData());
  const quint16* indices = shape.indexDataAsUShort();

  const float fadeLine = static_cast<float>(slab.rect.top() + 0.7 * slab.rect.height());
  double filled = 0;
  for (int first = 0; first < shape.indexCount(); first += 3) {
    const Corner& a = corners[indices[first]];
    const Corner& b = corners[indices[first + 1]];
    const Corner& c = corners[indices[first + 2]];
    // The colour bends at the end of the fade, so no triangle may reach across it.
    if (slab.fades) {
      const float low = std::min({a.y, b.y, c.y}), high = std::max({a.y, b.y, c.y});
      EXPECT_FALSE(low < fadeLine - 1e-3f && high > fadeLine + 1e-3f) << "triangle " << first / 3;
    }
    // The rim is a pixel-wide band that the driver moves out of the shape; the rest must tile it.
    if (a.a == 0 || b.a == 0 || c.a == 0) continue;
    filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  const double round = std::min({slab.radius, slab.rect.width() / 2, slab.rect.height() / 2});
  const double exact = slab.rect.width() * slab.rect.height() - (4 - std::numbers::pi) * round * round;
  EXPECT_LE(filled, exact + 1e-3);
  // The corners' straight pieces cut inside the arcs by up to a third of a pixel (a unit here).
  EXPECT_GE(filled, exact - 2 * std::numbers::pi * round * 0.3 - 1e-3);

  for (int index = 0; index < shape.vertexCount(); ++index) {
    const Corner& corner = corners[index];
    if (corner.a == 0) continue;
    const double share = std::clamp((corner.y - slab.rect.top()) / slab.rect.height() / 0.7, 0.0, 1.0);
    const double green = slab.fades ? Top.green() + (Bottom.green() - Top.green()) * share : Bottom.green();
    EXPECT_NEAR(corner.g, green, 1.0) << "at " << corner.x << ", " << corner.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlabNodeTest,
                         testing::Values(Case{"Square", {0, 0, 40, 30}, 0, false},
                                         Case{"SquareFading", {0, 0, 40, 30}, 0, true},
                                         Case{"Card", {10, 20, 300, 120}, 24, false},
                                         Case{"CardFading", {10, 20, 300, 120}, 24, true},
                                         Case{"PillFading", {0, 0, 200, 44}, 100, true},
                                         Case{"CircleFading", {5, 5, 60, 60}, 30, true},
                                         Case{"TinyPill", {0, 0, 12, 3}, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each straight piece of a corner keeps within a third of a pixel of the true arc at the size it is drawn,
// however large the corner, so that no facet shows.
TEST(SlabNode, CutsItsCornersFinelyEnoughForTheirDrawnSize) {
  const OneToOne restored;
  for (const qreal scale : {0.5, 1.0, 2.0}) {
    SlabNode::SetPixelsPerUnit(scale);
    for (const qreal radius : {3.0, 12.0, 30.0, 54.0, 100.0}) {
      const QRectF rect(0, 0, 4 * radius + 10, 2 * radius + 20);
      SlabNode node;
      node.Show(rect, radius, Bottom, Bottom);
      const QSGGeometry& shape = *node.geometry();
      const auto* corners = static_cast<const Corner*>(shape.vertexData());
      // The top left corner's points of the outline: coloured, and moved by the driver.
      const QPointF centre(radius, radius);
      std::vector<double> angles;
      for (int index = 0; index < shape.vertexCount(); ++index) {
        const Corner& corner = corners[index];
        if (corner.a == 0 || (corner.dx == 0 && corner.dy == 0)) continue;
        if (corner.x > centre.x() + 1e-3 || corner.y > centre.y() + 1e-3) continue;
        const QPointF away = QPointF(corner.x, corner.y) - centre;
        EXPECT_NEAR(std::hypot(away.x(), away.y()), radius, 1e-3);
        // From the left, at -pi, round to the top, at -pi/2.
        const double angle = std::atan2(away.y(), away.x());
        angles.push_back(angle > 0 ? angle - 2 * std::numbers::pi : angle);
      }
      std::ranges::sort(angles);
      ASSERT_GE(angles.size(), 3u) << radius << " at " << scale;
      EXPECT_NEAR(angles.front(), -std::numbers::pi, 1e-4);
      EXPECT_NEAR(angles.back(), -std::numbers::pi / 2, 1e-4);
      double widest = 0;
      for (size_t index = 1; index < angles.size(); ++index)
        widest = std::max(widest, angles[index] - angles[index - 1]);
      const double stray = radius * (1 - std::cos(widest / 2)) * scale;
      EXPECT_LE(stray, 0.3 + 1e-6) << radius << " at " << scale;
    }
  }
}

TEST(SlabNode, DrawsNothingWhereTheRimLeavesNoRoom) {
  SlabNode node;
  for (const QRectF& squeezed : {QRectF(10, 10, -4, 20), QRectF(10, 10, 20, -2), QRectF(0, 0, 0, 0)}) {
    node.Show(QRectF(0, 0, 40, 30), 8, Bottom, Bottom);
    node.Show(squeezed, 8, Bottom, Top);
    EXPECT_EQ(node.geometry()->indexCount(), 0) << squeezed.width() << " by " << squeezed.height();
  }
}

}  // namespace
}  // namespace pt
