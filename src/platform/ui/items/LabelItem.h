#pragma once

#include <QTextLayout>

#include "platform/ui/items/NodeItem.h"

namespace pt {

// `Label` in a layout: text that wraps at its width, and shrinks when `lines` or its own height would not
// hold it. It is literal unless marked `rich`.
class LabelItem : public NodeItem {
  Q_OBJECT

  ITEM_PROPERTY(QString, text, SetText, {}, Reshape())
  // A string key, which supplies the text in the player's language.
  ITEM_PROPERTY(QString, key, SetKey, {}, Translate())
  ITEM_PROPERTY(qreal, size, SetTextSize, 40, Reshape())
  ITEM_PROPERTY(bool, bold, SetBold, true, Reshape())
  ITEM_PROPERTY(bool, rich, SetRich, false, Reshape())
  // The font for what Quicksand lacks. Empty follows the language.
  ITEM_PROPERTY(QString, family, SetFamily, {}, Reshape())
  // The most lines it may take; 0 is any number.
  ITEM_PROPERTY(int, lines, SetLines, 0, Reshape())
  // "start", "center" or "end".
  ITEM_PROPERTY(QString, align, SetAlign, QStringLiteral("center"), Reshape())
  ITEM_PROPERTY(QColor, outline, SetOutline, Qt::transparent, Repaint())
  // For a name: while it may still shrink, a word in katakana, which Japanese writes without spaces, stays
  // whole on its line.
  ITEM_PROPERTY(bool, wholeWords, SetWholeWords, false, Reshape())
  // Once a text takes more than one line, its lines are made as even as the same number of lines allows, and
  // Japanese words stay whole, so that no line is left holding a word or two and the closing mark alone.
  // Every label that a player reads has it; a layout turns it off only to show the plain breaking.
  ITEM_PROPERTY(bool, balanced, SetBalanced, true, Reshape())
  // Labels in sight that share a group shrink together, to the size that the longest of them needs, so that
  // sibling cards write their names alike.
  ITEM_PROPERTY(QString, sizeGroup, SetSizeGroup, {}, JoinGroup())
  // The share of `size` below which the group pulls none of its members: one very long text in sight then
  // shrinks alone, and the others stay legible.
  ITEM_PROPERTY(qreal, groupFloor, SetGroupFloor, 0, Reshape())

 public:
  explicit LabelItem(QQuickItem* parent = nullptr);
  ~LabelItem() override;

  // Reads the key's text and the language's font again.
  void Translate();
  // The text as it is drawn, without tags.
  QString PlainText() const;
  // The size that the text is drawn at, once it has been fitted.
  qreal shownSize() const { return fittedSize; }
  // Where the words are drawn, in the item's own coordinates.
  QRectF InkedArea() const { return inked.translated(0, (height() - inked.height()) / 2); }
  // How many lines a text would take at this label's width and full size.
  int CountLines(const QString& candidate) const;
  // Each line as it is laid out now, without the marks that keep words together.
  QStringList Lines() const;

 protected:
  void Arrange() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void Reshape();
  void Fill(QTextLayout& target, const QString& marked, qreal fontSize, bool joinWords = false,
            qreal phraseRoom = 0) const;
  void Fit(const QSizeF& room);
  void LayOutAt(qreal trial, const QSizeF& room);
  void JoinGroup();
  void LeaveGroup();
  // Brings every label of the group in sight to the smallest size that one of them fits at alone.
  void MatchGroup();
  QImage Paint(const QRectF& area) const;

  QTextLayout layout;
  QRectF inked;  // Where the laid-out lines lie, before they are centred vertically.
  qreal naturalWidth = -1;
  QSizeF fittedTo;
  qreal fittedSize = 0;
  // Whether the fitting keeps katakana words whole, and whether the laid-out text does.
  bool joiningWords = false;
  bool wordsJoined = false;
  qreal phrasesJoinedAt = 0;  // The width that Japanese phrases and numbers were kept whole within, or 0.
  // The text is one word with nowhere to break it, as a long German name is.
  bool oneWord = false;
  // What Fit arrived at, before the group had its say.
  qreal ownSize = 0;
  QString joinedGroup;
  int fits = 0;
};

}  // namespace pt
