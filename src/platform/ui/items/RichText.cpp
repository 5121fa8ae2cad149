/*
 * Turns marked text into plain text plus format ranges in one pass over the tags, with a stack
 * that holds the formats open at each point.
 */
#include "platform/ui/items/RichText.h"

#include <QRegularExpression>
#include <vector>

namespace pt {

RichText RichText::Parse(const QString& marked) {
  static const QRegularExpression tags(QStringLiteral("<(/?)(b|i|color)(?:=\"?(#?\\w+)\"?)?>"));
  constexpr qsizetype LengthWithoutAlpha = 7;

  RichText result;
  // The first entry is the plain format and is never popped, so a stray closing tag changes
  // nothing.
  std::vector<QTextCharFormat> open(1);
  qsizetype next = 0;
  const auto takeUpTo = [&](qsizetype end) {
    if (open.size() > 1) {
      // The start is read before the text is appended: "a<b>bc</b>" gives start 1, length 2.
      result.formats.append(
          {static_cast<int>(result.plain.size()), static_cast<int>(end - next), open.back()});
    }
    result.plain += marked.mid(next, end - next);
  };
  for (const QRegularExpressionMatch& tag : tags.globalMatch(marked)) {
    takeUpTo(tag.capturedStart());
    next = tag.capturedEnd();
    if (tag.capturedLength(1) > 0) {
      // The innermost format closes, whichever tag name is written.
      if (open.size() > 1) open.pop_back();
      continue;
    }
    QTextCharFormat format = open.back();
    const QString color = tag.captured(3);
    if (tag.captured(2) == u"b") format.setFontWeight(QFont::Bold);
    if (tag.captured(2) == u"i") format.setFontItalic(true);
    if (!color.isEmpty())
      format.setForeground(QColor(color.startsWith(u'#') ? color.left(LengthWithoutAlpha) : color));
    open.push_back(format);
  }
  takeUpTo(marked.size());
  return result;
}

}  // namespace pt
