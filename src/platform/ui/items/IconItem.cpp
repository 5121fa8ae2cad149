/*
 * Shows a sprite as a textured node, drawing its pixels on the CPU only when needed. Both the icon
 * key and the file path end in `SetSprite`, whose change counter tells painting that the picture
 * is out of date. Painting picks a pixel size, compares a description of the wanted picture with
 * the one stored on the node, and redraws on a difference. Partial fill and opacity are applied to
 * the node, outside the picture.
 */
#include "platform/ui/items/IconItem.h"

#include <QCache>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "platform/base/Log.h"
#include "platform/ui/items/TextureNode.h"

namespace pt {
namespace {

// The pictures of the screen lately closed, for opening it again at once; the screens on show hold their own.
// A screen opened after a few others draws its pictures anew, up to 30 ms in its first frame for the list of
// cats, which a larger cache would spare at the cost of its whole size in memory for the rest of the play.
constexpr qsizetype CacheBytes = 4 * 1024 * 1024;
constexpr int LargestTexture = 2048;
constexpr QColor SilhouetteColor(0xB8, 0xA5, 0x8C);

// The part of the sprite stretched to `drawn` pixels.
QImage Rasterize(const Sprite& sprite, QSize drawn, QRect part) {
  if (sprite.SourcePicture()) return sprite.RasterizeForDisplay(drawn, part);
  static QCache<QString, QImage> cache(CacheBytes);
  const QString key = QString::asprintf("%s %d %d %d %d %d %d", sprite.Name().c_str(), drawn.width(),
                                        drawn.height(), part.x(), part.y(), part.width(), part.height());
  if (const QImage* known = cache.object(key)) return *known;
  const QImage image = sprite.RasterizeForDisplay(drawn, part);
  // The cache owns the copy and deletes it at once if it costs more than the whole limit, so the
  // local image is returned, not the cached one.
  cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
  return image;
}

// Works on premultiplied pixels of 32 bits. A flat tint starts from white at the pixel's own
// alpha: alpha 128 with a red of 184 gives 128 * 184 / 255 = 92. `bits()` detaches a shared image,
// so the cached picture keeps its colours.
void Tint(QImage& image, const QColor& tint, bool flat) {
  auto* first = reinterpret_cast<QRgb*>(image.bits());
  const QRgb by = tint.rgb();
  for (QRgb& pixel : std::span(first, static_cast<std::size_t>(image.width()) * image.height())) {
    const int alpha = qAlpha(pixel);
    const QRgb base = flat ? qRgb(alpha, alpha, alpha) : pixel;
    pixel = qRgba(qRed(base) * qRed(by) / 255, qGreen(base) * qGreen(by) / 255, qBlue(base) * qBlue(by) / 255,
                  alpha);
  }
}

QImage Rounded(const QImage& image, qreal radius) {
  QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawRoundedRect(rounded.rect(), radius, radius);
  return rounded;
}

// Corners of the visible polygon, in shares of the item with y running down. "round" makes a fan
// about the centre that must include each corner it passes, or its edge would cut across the
// square: a fill of 0.5 gives the centre, (0.5, 0), (1, 0), (1, 1) and (0.5, 1).
std::vector<QPointF> FilledPart(const QString& towards, qreal fill) {
  if (towards == u"up") return {{0, 1 - fill}, {1, 1 - fill}, {1, 1}, {0, 1}};
  if (towards != u"round") return {{0, 0}, {fill, 0}, {fill, 1}, {0, 1}};
  const auto onBorder = [](qreal turn) {
    const QPointF direction(std::sin(2 * std::numbers::pi * turn), -std::cos(2 * std::numbers::pi * turn));
    return QPointF(0.5, 0.5) + direction * 0.5 / std::max(std::abs(direction.x()), std::abs(direction.y()));
  };
  std::vector<QPointF> fan{{0.5, 0.5}, onBorder(0)};
  for (qreal corner = 0.125; corner < fill; corner += 0.25) fan.push_back(onBorder(corner));
  fan.push_back(onBorder(fill));
  return fan;
}

}  // namespace

IconItem::IconItem(QQuickItem* parent) : NodeItem(parent) {
  setFlag(ItemHasContents);
  SetColor(Qt::white);
  SetStretch(false);
  SetWidgets(QStringLiteral("Image"));
}

void IconItem::SetSprite(Sprite newSprite) {
  if (sprite == newSprite) return;
  sprite = std::move(newSprite);
  ++spriteChanges;
  Repaint();
}

void IconItem::LoadIcon() {
  SetSprite(Sprite::FromKey(icon().toStdString()));
  if (!sprite && !icon().isEmpty()) Log::Warning("A layout names the unknown icon " + icon().toStdString());
}

void IconItem::Arrange() { SetContentSize(size(), size()); }

QRectF IconItem::SpriteRect() const {
  if (fit() != u"contain") return boundingRect();
  // An aspect of 2 in an item of 96 by 96 gives 96 by 48, placed 24 down.
  const QSizeF fitted = QSizeF(sprite.Aspect(), 1).scaled(width(), height(), Qt::KeepAspectRatio);
  return {QPointF(width() - fitted.width(), height() - fitted.height()) / 2, fitted};
}

QImage IconItem::Paint(QSize pixels) const {
  QImage image;
  if (fit() == u"cover") {
    // For an aspect of 2 and 100 by 100 pixels, the whole is 200 by 100 and the part starts 50 in
    // from the left.
    const QSize whole = QSizeF(sprite.Aspect(), 1).scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize();
    const QSize cropped = (whole - pixels) / 2;
    image = Rasterize(sprite, whole, {QPoint(cropped.width(), cropped.height()), pixels});
  } else {
    image = Rasterize(sprite, pixels, {QPoint(), pixels});
  }
  if (silhouette() || color().rgb() != QColor(Qt::white).rgb()) {
    Tint(image, silhouette() ? SilhouetteColor : color(), silhouette());
  }
  return radius() > 0 ? Rounded(image, radius() * pixels.width() / SpriteRect().width()) : image;
}

QSGNode* IconItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  std::unique_ptr<TextureNode> node(static_cast<TextureNode*>(old));
  // Out of sight, the node is kept as it is; returning null below deletes it.
  if (IsOutOfSight()) return node.release();
  if (!sprite || !drawn() || fill() <= 0 || width() <= 0 || height() <= 0) return nullptr;

  const QRectF rect = SpriteRect();
  QSize pixels = (rect.size() * TextureNode::Density()).toSize().expandedTo({1, 1});
  pixels = pixels.boundedTo({LargestTexture, LargestTexture});
  // The graphics card enlarges a small picture for free.
  const Picture* picture = sprite.SourcePicture();
  // The limit applies to each side separately and may change the shape of `pixels`, from which
  // "cover" takes its crop. Rounded corners are cut into the picture itself, so they need its full
  // size.
  if (picture && radius() <= 0 && fit() != u"cover")
    pixels = pixels.boundedTo({picture->width, picture->height});

  // Fill and alpha are left out on purpose: they change only the node's shape and opacity, so a
  // moving bar does not redraw its picture.
  const QString contents = QString::asprintf("%d %d %d %x %d %g", spriteChanges, pixels.width(),
                                             pixels.height(), color().rgb(), silhouette(), radius());
  if (!node) node = std::make_unique<TextureNode>();
  if (std::exchange(node->contents, contents) != contents) node->SetImage(*window(), Paint(pixels), !picture);
  node->SetShape(rect, FilledPart(fillTowards(), std::min(fill(), 1.0)));
  node->setOpacity(color().alphaF());
  return node.release();
}

}  // namespace pt
