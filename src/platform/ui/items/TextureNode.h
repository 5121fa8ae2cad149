#pragma once

#include <QImage>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <memory>
#include <span>

class QQuickWindow;

namespace pt {

// Draws an image, or a fan-shaped part of one. Labels and icons are both drawn through it, so that they share
// the texture atlas and end up in few batches.
class TextureNode : public QSGOpacityNode {
 public:
  TextureNode();
  ~TextureNode() override;

  // Texture pixels to the layout unit, at the window's present size.
  static qreal Density();
  static void SetPixelsPerUnit(qreal pixels);

  void SetImage(QQuickWindow& window, const QImage& image, bool shareAtlas = true);
  // Lays the image over `rect` and shows the polygon `fan`, whose points run from 0 to 1 across the image.
  void SetShape(const QRectF& rect, std::span<const QPointF> fan);
  void SetShape(const QRectF& rect);

  // For the item to note what the image was made from.
  QString contents;

 private:
  std::unique_ptr<QSGTexture> texture;
  QSGGeometry geometry;
  QSGTextureMaterial material;
  QSGGeometryNode shape;
};

}  // namespace pt
