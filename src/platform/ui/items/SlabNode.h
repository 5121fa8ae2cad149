#pragma once

#include <private/qsgdefaultinternalrectanglenode_p.h>
#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>

namespace pt {

// A rounded rectangle of one colour, or of a colour that fades from the top to 70 % of the height, with edges
// smoothed as Qt Quick's own rectangles have them. Qt Quick cuts such a rectangle into bands as wide as the
// whole of it, a pixel or two high in the corners; a software driver pays for every 4x4 block of pixels that
// a band touches, which for the HUD's slabs was several times the pixels that they cover. Here the middle is
// filled with whole rectangles and the thin pieces are kept to the corners and the rim.
class SlabNode : public QSGGeometryNode {
 public:
  SlabNode();

  // With no radius the edges are left sharp.
  void Show(const QRectF& rect, qreal radius, const QColor& color, const QColor& topColor);
  // How many of the window's pixels a unit of the canvas takes, which tells how finely to cut the corners.
  static void SetPixelsPerUnit(qreal pixels);
  static qreal PixelsPerUnit();

 private:
  QSGGeometry shape;
  QSGSmoothColorMaterial material;
};

}  // namespace pt
