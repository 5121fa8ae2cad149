/*
 * Keeps the placeholder itself out of sight from construction on.
 */
#include "platform/ui/items/PrototypeItem.h"

namespace pt {

PrototypeItem::PrototypeItem(QQuickItem* parent) : QQuickItem(parent) { setVisible(false); }

}  // namespace pt
