#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace pt {

// A text with its `<b>`, `<i>` and `<color=#rrggbb>` tags turned into formats. Anything else stays as
// written.
struct RichText {
  QString plain;
  QList<QTextLayout::FormatRange> formats;

  static RichText Parse(const QString& marked);
};

}  // namespace pt
