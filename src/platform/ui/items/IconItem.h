#pragma once

#include "platform/ui/Sprite.h"
#include "platform/ui/items/NodeItem.h"

namespace pt {

// `Icon` in a layout: shows a sprite, multiplied by `color`.
class IconItem : public NodeItem {
  Q_OBJECT

  // A sprite key, such as "Price.Gold".
  ITEM_PROPERTY(QString, icon, SetIcon, {}, LoadIcon())
  // A path below the asset root, for art that has no key.
  ITEM_PROPERTY(QString, source, SetSource, {}, SetSprite(Sprite::FromFile(newValue.toStdString())))
  ITEM_PROPERTY(qreal, size, SetIconSize, 96, Arrange())
  // "contain" keeps the whole sprite in view, "cover" crops it to fill the item, "stretch" distorts it.
  ITEM_PROPERTY(QString, fit, SetFit, QStringLiteral("contain"), Repaint())
  // Which way `fill` runs: "right", "up", or "round" (clockwise from the top).
  ITEM_PROPERTY(QString, fillTowards, SetFillTowards, QStringLiteral("right"), Repaint())
  ITEM_PROPERTY(bool, silhouette, SetSilhouette, false, Repaint())
  ITEM_PROPERTY(qreal, radius, SetRadius, 0, Repaint())

 public:
  explicit IconItem(QQuickItem* parent = nullptr);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite newSprite);

 protected:
  void Arrange() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void LoadIcon();
  QRectF SpriteRect() const;
  QImage Paint(QSize pixels) const;

  Sprite sprite;
  int spriteChanges = 0;
};

}  // namespace pt
