/*
 * Draws an image as textured triangles under an opacity node. SetImage has to come before
 * SetShape, which asks the texture where its pixels lie. A new image can lie elsewhere in the
 * atlas, so the shape has to be set again after it.
 */
#include "platform/ui/items/TextureNode.h"

#include <QQuickWindow>
#include <algorithm>
#include <array>

namespace pt {
namespace {

qreal density = 1;

}  // namespace

TextureNode::TextureNode() : geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0) {
  geometry.setDrawingMode(QSGGeometry::DrawTriangles);
  material.setFiltering(QSGTexture::Linear);
  // The shape is a member, so the scene graph must not delete it along with its parent.
  shape.setFlag(OwnedByParent, false);
  shape.setGeometry(&geometry);
  shape.setMaterial(&material);
  appendChildNode(&shape);
}

// Detached here, before the members are destroyed.
TextureNode::~TextureNode() { removeChildNode(&shape); }

qreal TextureNode::Density() { return density; }

void TextureNode::SetPixelsPerUnit(qreal pixels) {
  // In a small window, twice the pixels keep text crisp wherever it falls between them.
  constexpr qreal EnoughDensity = 1.25;
  // 0.5 gives 1, 1 gives 1.25, and from 1.25 up the value stays as it is.
  density = std::max(pixels, std::min(2 * pixels, EnoughDensity));
}

void TextureNode::SetImage(QQuickWindow& window, const QImage& image, bool shareAtlas) {
  QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasAlphaChannel;
  options.setFlag(QQuickWindow::TextureCanUseAtlas, shareAtlas);
  texture.reset(window.createTextureFromImage(image, options));
  material.setTexture(texture.get());
  material.setFlag(QSGMaterial::Blending);
  shape.markDirty(DirtyMaterial);
}

void TextureNode::SetShape(const QRectF& rect, std::span<const QPointF> fan) {
  // In an atlas the image fills only part of the texture, so the fan's 0 to 1 is mapped into that
  // part.
  const QRectF source = texture->normalizedTextureSubRect();
  const auto within = [](const QRectF& area, QPointF point) {
    return QVector2D(area.topLeft() + QPointF(point.x() * area.width(), point.y() * area.height()));
  };
  // Needs at least three points to show anything; four make two triangles, six vertices.
  geometry.allocate(3 * static_cast<int>(fan.size() - 2));
  QSGGeometry::TexturedPoint2D* vertex = geometry.vertexDataAsTexturedPoint2D();
  for (std::size_t corner = 2; corner < fan.size(); ++corner) {
    for (const QPointF point : {fan[0], fan[corner - 1], fan[corner]}) {
      const QVector2D position = within(rect, point);
      const QVector2D texel = within(source, point);
      (vertex++)->set(position.x(), position.y(), texel.x(), texel.y());
    }
  }
  shape.markDirty(DirtyGeometry);
}

void TextureNode::SetShape(const QRectF& rect) {
  static constexpr std::array<QPointF, 4> Whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  SetShape(rect, Whole);
}

}  // namespace pt
