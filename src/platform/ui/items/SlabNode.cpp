#include "platform/ui/items/SlabNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace pt {
namespace {

// How far the corners' straight pieces may stray inside the true arc, in the window's pixels.
constexpr double PixelError = 0.3;

// Where the fade from the top colour ends, as a share of the height.
constexpr float FadeEnd = 0.7f;

qreal pixelsPerUnit = 1;

// As Qt Quick's smoothed rectangles lay out their corners: an offset moves a point out (or in) by up to half
// a pixel, whatever the scale, which is what smooths the edge.
struct Vertex {
  float x, y;
  std::array<uchar, 4> color;
  float dx, dy;
};

const QSGGeometry::AttributeSet& SmoothAttributes() {
  static const QSGGeometry::Attribute attributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                      QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType,
                                                      QSGGeometry::ColorAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType,
                                                      QSGGeometry::TexCoordAttribute)};
  static const QSGGeometry::AttributeSet set = {3, sizeof(Vertex), attributes};
  return set;
}

std::array<float, 4> Premultiplied(const QColor& color) {
  float r = 0, g = 0, b = 0, a = 0;
  color.getRgbF(&r, &g, &b, &a);
  return {r * a, g * a, b * a, a};
}

class Builder {
 public:
  Builder(const QRectF& rect, const QColor& color, const QColor& topColor)
      : top(static_cast<float>(rect.top())),
        height(static_cast<float>(rect.height())),
        bottomColor(Premultiplied(color)),
        topColor(Premultiplied(topColor)),
        fades(color != topColor) {}

  uint16_t Add(float x, float y, float dx = 0, float dy = 0, bool fringe = false) {
    std::array<uchar, 4> color{};
    if (!fringe) {
      const float share = height > 0 ? std::clamp((y - top) / height / FadeEnd, 0.0f, 1.0f) : 1;
      for (int c = 0; c < 4; ++c) {
        color[c] =
            static_cast<uchar>(std::lround(255 * (topColor[c] + (bottomColor[c] - topColor[c]) * share)));
      }
    }
    vertices.push_back({x, y, color, dx, dy});
    return static_cast<uint16_t>(vertices.size() - 1);
  }

  void Triangle(uint16_t a, uint16_t b, uint16_t c) { indices.insert(indices.end(), {a, b, c}); }

  // Where the fade ends, or nowhere when there is none.
  std::optional<float> FadeLine() const {
    return fades ? std::optional(top + FadeEnd * height) : std::nullopt;
  }

  // Cuts every triangle that crosses the line, so that the colour bends there as it should. A cut edge of the
  // outline takes the point put on it beforehand; inside, a new point moves with nothing.
  void CutAt(float line, std::map<std::pair<int, int>, uint16_t>& cuts) {
    const auto side = [&](uint16_t index) {
      const float y = vertices[index].y;
      return y < line ? -1 : y > line ? 1 : 0;
    };
    const auto cut = [&](uint16_t a, uint16_t b) {
      const std::pair<int, int> key = std::minmax<int>(a, b);
      if (const auto found = cuts.find(key); found != cuts.end()) return found->second;
      const Vertex& from = vertices[a];
      const Vertex& to = vertices[b];
      const float t = (line - from.y) / (to.y - from.y);
      const uint16_t made = Add(from.x + (to.x - from.x) * t, line);
      cuts.emplace(key, made);
      return made;
    };
    std::vector<uint16_t> whole;
    for (size_t first = 0; first < indices.size(); first += 3) {
      std::array<uint16_t, 3> corner{indices[first], indices[first + 1], indices[first + 2]};
      std::array<int, 3> sides{side(corner[0]), side(corner[1]), side(corner[2])};
      if (std::ranges::min(sides) >= 0 || std::ranges::max(sides) <= 0) {
        whole.insert(whole.end(), corner.begin(), corner.end());
        continue;
      }
      // Turn the triangle so that its first corner lies on the line, or else alone on its side of it.
      const bool touches = std::ranges::find(sides, 0) != sides.end();
      while (touches ? sides[0] != 0 : sides[1] != sides[2]) {
        std::rotate(corner.begin(), corner.begin() + 1, corner.end());
        std::rotate(sides.begin(), sides.begin() + 1, sides.end());
      }
      const auto [a, b, c] = corner;
      if (touches) {
        const uint16_t m = cut(b, c);
        whole.insert(whole.end(), {a, b, m, a, m, c});
      } else {
        const uint16_t ab = cut(a, b), ac = cut(a, c);
        whole.insert(whole.end(), {a, ab, ac, ab, b, c, ab, c, ac});
      }
    }
    indices = std::move(whole);
  }

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;

 private:
  float top, height;
  std::array<float, 4> bottomColor, topColor;
  bool fades;
};

}  // namespace

SlabNode::SlabNode() : shape(SmoothAttributes(), 0, 0, QSGGeometry::UnsignedShortType) {
  shape.setDrawingMode(QSGGeometry::DrawTriangles);
  setGeometry(&shape);
  setMaterial(&material);
}

void SlabNode::SetPixelsPerUnit(qreal pixels) { pixelsPerUnit = pixels; }

qreal SlabNode::PixelsPerUnit() { return pixelsPerUnit; }

void SlabNode::Show(const QRectF& rect, qreal radius, const QColor& color, const QColor& topColor) {
  // A face that its rim has squeezed away shows nothing.
  if (!(rect.width() > 0 && rect.height() > 0)) {
    shape.allocate(0, 0);
    markDirty(DirtyGeometry);
    return;
  }
  Builder slab(rect, color, topColor);
  std::map<std::pair<int, int>, uint16_t> cuts;
  const auto [left, top, right, bottom] =
      std::array{static_cast<float>(rect.left()), static_cast<float>(rect.top()),
                 static_cast<float>(rect.right()), static_cast<float>(rect.bottom())};
  const auto round = static_cast<float>(std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2));
  if (round <= 0) {
    const uint16_t a = slab.Add(left, top), b = slab.Add(right, top), c = slab.Add(right, bottom),
                   d = slab.Add(left, bottom);
    slab.Triangle(a, b, c);
    slab.Triangle(a, c, d);
  } else {
    // The outline: four quarter circles, each from the side before to the side after, clockwise from the
    // left, in straight pieces that stray inside the true arc by no more than a fraction of a pixel.
    const double pixels = round * pixelsPerUnit;
    const double piece = 2 * std::acos(1 - std::min(PixelError, pixels) / pixels);
    const int segments = std::clamp(static_cast<int>(std::ceil(std::numbers::pi / 2 / piece - 1e-6)), 2, 18);
    const float reach = static_cast<float>(std::min(rect.width(), rect.height()) / 2);
    const std::array<QPointF, 4> centres{
        QPointF(left + round, top + round), QPointF(right - round, top + round),
        QPointF(right - round, bottom - round), QPointF(left + round, bottom - round)};
    struct Point {
      float x, y, nx, ny;
    };
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
      for (int step = 0; step <= segments; ++step) {
        const double angle = std::numbers::pi * (1 + corner / 2.0 + step / (2.0 * segments));
        const auto nx = static_cast<float>(std::cos(angle)), ny = static_cast<float>(std::sin(angle));
        outline.push_back({static_cast<float>(centres[corner].x()) + round * nx,
                           static_cast<float>(centres[corner].y()) + round * ny, nx, ny});
      }
    }
    const auto count = static_cast<int>(outline.size());
    const auto at = [&](int corner, int step) {
      return static_cast<uint16_t>(corner * (segments + 1) + step);
    };
    for (const Point& point : outline) slab.Add(point.x, point.y, -point.nx * reach, -point.ny * reach);
    std::array<uint16_t, 4> middle{};
    for (int corner = 0; corner < 4; ++corner) {
      middle[corner] =
          slab.Add(static_cast<float>(centres[corner].x()), static_cast<float>(centres[corner].y()));
      for (int step = 0; step < segments; ++step)
        slab.Triangle(middle[corner], at(corner, step), at(corner, step + 1));
    }
    // Whole rectangles between the corners: the middle from top to bottom, and the two sides.
    slab.Triangle(at(0, segments), at(1, 0), at(2, segments));
    slab.Triangle(at(0, segments), at(2, segments), at(3, 0));
    slab.Triangle(at(3, segments), at(0, 0), middle[0]);
    slab.Triangle(at(3, segments), middle[0], middle[3]);
    slab.Triangle(at(1, segments), at(2, 0), middle[2]);
    slab.Triangle(at(1, segments), middle[2], middle[1]);

    // The rim: each point of the outline once moved in, with the colour, and once moved out, with none. Where
    // the fade ends on the outline, a point is put in.
    std::vector<std::pair<uint16_t, uint16_t>> rim;
    const std::optional<float> line = slab.FadeLine();
    for (int index = 0; index < count; ++index) {
      const Point& point = outline[index];
      rim.emplace_back(static_cast<uint16_t>(index),
                       slab.Add(point.x, point.y, point.nx * reach, point.ny * reach, true));
      const Point& next = outline[(index + 1) % count];
      if (line && (point.y - *line) * (next.y - *line) < 0) {
        const float t = (*line - point.y) / (next.y - point.y);
        float nx = point.nx + (next.nx - point.nx) * t, ny = point.ny + (next.ny - point.ny) * t;
        const float length = std::hypot(nx, ny);
        nx /= length;
        ny /= length;
        const float x = point.x + (next.x - point.x) * t;
        const uint16_t inner = slab.Add(x, *line, -nx * reach, -ny * reach);
        cuts.emplace(std::pair<int, int>(std::minmax(index, (index + 1) % count)), inner);
        rim.emplace_back(inner, slab.Add(x, *line, nx * reach, ny * reach, true));
      }
    }
    if (line) slab.CutAt(*line, cuts);
    for (size_t index = 0; index < rim.size(); ++index) {
      const auto [inner, outer] = rim[index];
      const auto [nextInner, nextOuter] = rim[(index + 1) % rim.size()];
      slab.Triangle(inner, outer, nextOuter);
      slab.Triangle(inner, nextOuter, nextInner);
    }
  }
  if (round <= 0) {
    if (const std::optional<float> line = slab.FadeLine()) slab.CutAt(*line, cuts);
  }

  shape.allocate(static_cast<int>(slab.vertices.size()), static_cast<int>(slab.indices.size()));
  std::ranges::copy(slab.vertices, static_cast<Vertex*>(shape.vertexData()));
  std::ranges::copy(slab.indices, shape.indexDataAsUShort());
  markDirty(DirtyGeometry);
}

}  // namespace pt
