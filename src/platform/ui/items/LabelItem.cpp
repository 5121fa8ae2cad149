#include "platform/ui/items/LabelItem.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/Translator.h"
#include "platform/ui/items/RichText.h"
#include "platform/ui/items/TextureNode.h"

namespace pt {
namespace {

constexpr QColor Ink(0x5B, 0x46, 0x36);
constexpr qreal Unbounded = 1e6;
constexpr qreal LineHeight = 1.25;
constexpr qreal Baseline = 0.975;
constexpr qreal ShrinkStep = 0.93;
constexpr qreal SmallestShare = 0.3;
// Breaking inside a word looks worse than smaller letters, down to this share of the size.
constexpr qreal SmallestShareForWholeWords = 0.7;
constexpr qreal OutlineShare = 0.1;
constexpr int OutlineStamps = 14;

// Whether the text is a single word that the language gives no place to break, as "Künstlerbaskenmütze":
// Japanese, which may break between most of its letters, is not.
bool IsOneWord(const QString& text) {
  const QString word = text.trimmed();
  if (word.isEmpty()) return false;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
  for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < word.size(); at = breaks.toNextBoundary()) {
    if (breaks.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) return false;
  }
  return true;
}

// Breaks the text into lines, each at most `lineWidth` long (the whole width when 0) and the first at most
// `firstWidth` (when not 0), placed across the width, and returns the rectangle around them.
QRectF BreakLines(QTextLayout& layout, qreal width, qreal share, QTextOption::WrapMode wrap,
                  qreal lineWidth = 0, qreal firstWidth = 0) {
  QTextOption option;
  option.setWrapMode(wrap);
  option.setUseDesignMetrics(true);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);

  const qreal size = layout.font().pixelSize();
  qreal widest = 0;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(firstWidth > 0 && line.lineNumber() == 0 ? firstWidth
                      : lineWidth > 0                          ? lineWidth
                                                               : width);
    // Every script sits on the same baseline, however tall its fallback font claims to be.
    line.setPosition({(width - line.naturalTextWidth()) * share, y + size * Baseline - line.ascent()});
    widest = std::max(widest, line.naturalTextWidth());
    y += size * LineHeight;
  }
  layout.endLayout();
  return {(width - widest) * share, 0, widest, y};
}

bool IsKatakana(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0xFF66 && u <= 0xFF9F);
}

bool IsHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }

bool IsKanji(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF) ||
         u == 0x3005 || u == 0x3006;
}

bool IsJapaneseLetter(QChar c) { return IsHiragana(c) || IsKatakana(c) || IsKanji(c); }

// Only Japanese writes kana; Chinese, which breaks between any two characters, is left as it is.
bool HasKana(const QString& text) {
  return std::ranges::any_of(text, [](QChar c) { return IsHiragana(c) || IsKatakana(c); });
}

// Japanese sets no spaces between its words, so a line may break between any two letters, which cuts words
// ("ずっ / と", "選 / ぶ"). A phrase there runs from a word in kanji or katakana to the kana that end it, as
// in "ねこは / この子を / 選ぶ": the line breaks only where kana give way to the next word (or before the
// kana that belong to it: "お客さん", "この子"), after a mark, or round a word in another script, and a
// number stays with its counter ("10秒") and with the word that it counts ("レベル110").
bool MayBreakBefore(const QString& text, qsizetype i) {
  const QChar before = text[i - 1], after = text[i];
  // A closing mark goes with the phrase it closes, as a line may not start with it.
  if (QStringView(u"、。，．！？」』）】〉》…!?,.)").contains(after)) return false;
  if (after.isDigit() && (IsKatakana(before) || IsKanji(before))) return false;
  if (!IsJapaneseLetter(after)) return true;
  if (before.isDigit()) return false;
  if (!IsJapaneseLetter(before)) return true;
  const auto at = [&](qsizetype k) { return k >= 0 && k < text.size() ? text[k].unicode() : u'\0'; };
  const auto startsWord = [&](qsizetype k) {
    return k < text.size() && IsJapaneseLetter(text[k]) && !IsHiragana(text[k]);
  };
  // The kana from `k` on that belong to the word after them: the prefixes お and ご, and この, その, あの,
  // どの.
  const auto prefix = [&](qsizetype k) -> qsizetype {
    if ((at(k) == u'お' || at(k) == u'ご') && startsWord(k + 1)) return 1;
    if (QStringView(u"こそあど").contains(QChar(at(k))) && at(k + 1) == u'の' && at(k) != 0 &&
        startsWord(k + 2))
      return 2;
    return 0;
  };
  if (IsHiragana(before) && !IsHiragana(after)) return prefix(i - 1) != 1 && prefix(i - 2) != 2;
  // Within kana, only before such a prefix, where a particle ends the phrase before it.
  if (IsHiragana(before) && IsHiragana(after))
    return prefix(i) > 0 && QStringView(u"はがをにでもとへねよなのいや").contains(before);
  return false;
}

// Inside a phrase too long for a line, a break after the kana that join its parts ("出やすくなって / いま
// す" rather than anywhere): the て that ties a verb to the next, and the particle を.
bool MayBreakInLongPhrase(const QString& text, qsizetype i) {
  if (MayBreakBefore(text, i)) return true;
  const QChar before = text[i - 1], after = text[i];
  if (!IsHiragana(before) || !IsHiragana(after)) return false;
  if (QStringView(u"ぁぃぅぇぉっゃゅょゎんー").contains(after)) return false;
  return before == u'て' || before == u'を';
}

bool IsCyrillic(QChar c) { return c.isLetter() && c.script() == QChar::Script_Cyrillic; }

// Russian ends no line on a word of one or two letters, which reads as cut from the word it belongs to
// ("до / уровня 10", "на / кошку"): the space after such a word becomes one that does not break. Nor does it
// part a particle from its word at the hyphen ("какая- / нибудь", "кое- / что"), nor a word with a half too
// short to stand on a line ("Сок- / бар").
void KeepRussianWordsTogether(QString& plain, std::vector<bool>& mayBreak) {
  constexpr QChar NoBreakSpace(0x00A0);
  const auto wordAt = [&](qsizetype from, qsizetype to) { return QStringView(plain).mid(from, to - from); };
  for (qsizetype i = 1; i + 1 < plain.size(); ++i) {
    if (plain[i] == u' ' && IsCyrillic(plain[i - 1]) && !plain[i + 1].isSpace()) {
      qsizetype start = i - 1;
      while (start > 0 && IsCyrillic(plain[start - 1])) --start;
      const bool standsAlone = start == 0 || !plain[start - 1].isLetterOrNumber();
      if (standsAlone && i - start <= 2) plain[i] = NoBreakSpace;
    } else if (plain[i] == u'-' && IsCyrillic(plain[i - 1]) && IsCyrillic(plain[i + 1])) {
      qsizetype end = i + 1;
      while (end < plain.size() && IsCyrillic(plain[end])) ++end;
      qsizetype start = i - 1;
      while (start > 0 && IsCyrillic(plain[start - 1])) --start;
      const QString after = wordAt(i + 1, end).toString().toLower();
      const QString before = wordAt(start, i).toString().toLower();
      // The shorter particles, "-то", "-ка" and "кое-", are short halves too.
      const bool particle = after == u"нибудь" || after == u"либо" || after == u"таки";
      const bool halfIsShort = std::min(after.size(), before.size()) <= 3;
      if (particle || halfIsShort) mayBreak[i + 1] = false;
    }
  }
}

// A number, with its sign, brackets or a unit joined to it ("+471", "4,9млн", "10%"), as a word of its own.
bool IsNumber(QStringView word) {
  while (!word.isEmpty() && QStringView(u"+-\u2212~\u2248(\u00AB\u300C").contains(word.front()))
    word = word.mid(1);
  return !word.isEmpty() && word.front().isDigit();
}

bool HasCyrillic(const QString& text) { return std::ranges::any_of(text, IsCyrillic); }

// A number never ends a line apart from the word it counts, whether that word follows it ("10 кошек", "за
// 10 с", "10% 増量") or comes before ("до уровня 40", "施設 3個", "スコア 100"): the space between them
// becomes one that does not break, where what is then kept together still fits on a line of `room`. It
// goes with the word after it where that is its noun or unit, and otherwise, or where that takes more than
// a line, with the word before. A Russian word of one or two letters after a number is its unit only at the
// end of a clause, or between two numbers ("3 ч 20 мин"); before further words it is a preposition that
// starts the next phrase ("уровня 40 / за 10 с").
void KeepNumbersWithTheirWords(QString& plain, const std::vector<bool>& mayBreak, const QFont& font,
                               qreal room) {
  constexpr QChar NoBreakSpace(0x00A0);
  // The space that sets thousands apart ("1 000") lies inside a number.
  const auto isGap = [&](qsizetype i) {
    return plain[i] == u' ' ||
           (plain[i] == NoBreakSpace &&
            !(i > 0 && i + 1 < plain.size() && plain[i - 1].isDigit() && plain[i + 1].isDigit()));
  };
  const auto wordEnd = [&](qsizetype from) {
    while (from < plain.size() && !isGap(from)) ++from;
    return from;
  };
  const auto numberAt = [&](qsizetype from) {
    return from < plain.size() && IsNumber(QStringView(plain).mid(from, wordEnd(from) - from));
  };
  const auto startsWord = [](QChar c) { return IsCyrillic(c) || IsJapaneseLetter(c); };
  // Where a line may still break inside a word, as between Japanese phrases.
  const auto breaksBefore = [&](qsizetype k) {
    return mayBreak[k] && (IsJapaneseLetter(plain[k - 1]) || IsJapaneseLetter(plain[k]));
  };
  // Joins at the space `at` if the piece it then makes, up to where a line may still break, fits.
  const auto join = [&](qsizetype at) {
    qsizetype from = at, to = at + 1;
    while (from > 0 && plain[from - 1] != u' ' && (from == at || !breaksBefore(from))) --from;
    while (to < plain.size() && plain[to] != u' ' && (to == at + 1 || !breaksBefore(to))) ++to;
    // Laid out as the label lays out its lines, with the fonts that other scripts fall back to.
    QTextLayout piece(plain.mid(from, to - from), font);
    const qreal width = BreakLines(piece, Unbounded, 0, QTextOption::NoWrap).width();
    if (width > room) return false;
    plain[at] = NoBreakSpace;
    return true;
  };
  for (qsizetype start = 0; start < plain.size();) {
    const qsizetype end = wordEnd(start);
    const bool spacedBefore = start >= 2 && plain[start - 1] == u' ' && !isGap(start - 2);
    const bool spacedAfter = end + 1 < plain.size() && plain[end] == u' ' && !isGap(end + 1);
    if (end > start && numberAt(start)) {
      bool forward = false;
      // A number that ends a clause ("до уровня 15. Немного") counts nothing after it.
      const bool open = plain[end - 1].isLetterOrNumber() || plain[end - 1] == u'%';
      if (spacedAfter && open && startsWord(plain[end + 1])) {
        const qsizetype next = end + 1, nextEnd = wordEnd(next);
        qsizetype letters = next;
        while (letters < nextEnd && IsCyrillic(plain[letters])) ++letters;
        const qsizetype length = letters - next;
        const bool last = nextEnd == plain.size();
        forward = !IsCyrillic(plain[next]) || length >= 3 || letters < nextEnd || last ||
                  (length == 1 && numberAt(nextEnd + 1));
      }
      const QChar before = spacedBefore ? plain[start - 2] : QChar();
      // Where the number and the word after it take more than a line, it stays with the word before.
      if (!(forward && join(end)) && spacedBefore &&
          (IsCyrillic(before) || IsKatakana(before) || IsKanji(before)))
        join(start - 1);
    }
    start = end + 1;
  }
}

// Puts a word joiner between each two letters that the line must not break between: those of a katakana
// word and the kana that follow it ("カブトムシの", as a line may not start with a particle), and, when the
// label is that wide, those of a Japanese phrase (`phraseRoom`, the width of a line, 0 keeps no phrases nor
// numbers with their words), the Russian words and the numbers above.
// Formats keep to their letters.
void JoinWords(RichText& text, const QFont& font, qreal phraseRoom) {
  constexpr QChar WordJoiner(0x2060);
  QString& plain = text.plain;
  const QFontMetricsF metrics(font);
  // Where a line may break: before the letter of each index.
  std::vector<bool> mayBreak(plain.size() + 1, true);
  if (phraseRoom > 0 && HasKana(plain)) {
    // Marks the breaks inside [start, end) that `rule` allows, and keeps the pieces that fit whole; a piece
    // still too long for a line breaks anywhere.
    const auto keepWhole = [&](qsizetype start, qsizetype end, auto&& rule, auto&& inner) {
      for (qsizetype from = start; from < end;) {
        qsizetype to = from + 1;
        while (to < end && !rule(to)) ++to;
        if (metrics.horizontalAdvance(plain.mid(from, to - from)) <= phraseRoom) {
          for (qsizetype k = from + 1; k < to; ++k) mayBreak[k] = false;
        } else {
          inner(from, to);
        }
        from = to;
      }
    };
    const auto anywhere = [](qsizetype, qsizetype) {};
    keepWhole(
        0, plain.size(), [&](qsizetype i) { return MayBreakBefore(plain, i); },
        [&](qsizetype from, qsizetype to) {
          keepWhole(from, to, [&](qsizetype i) { return MayBreakInLongPhrase(plain, i); }, anywhere);
        });
  }
  KeepRussianWordsTogether(plain, mayBreak);
  if (phraseRoom > 0) KeepNumbersWithTheirWords(plain, mayBreak, font, phraseRoom);
  QString joined;
  joined.reserve(plain.size() * 2);
  std::vector<int> shifted(plain.size() + 1);
  for (qsizetype i = 0; i < plain.size(); ++i) {
    shifted[i] = static_cast<int>(joined.size());
    joined.append(plain[i]);
    if (i + 1 == plain.size()) continue;
    const bool katakana = IsKatakana(plain[i]) && (IsKatakana(plain[i + 1]) || IsHiragana(plain[i + 1]));
    if (katakana || !mayBreak[i + 1]) joined.append(WordJoiner);
  }
  shifted[plain.size()] = static_cast<int>(joined.size());
  for (QTextLayout::FormatRange& range : text.formats) {
    const int end = shifted[std::min<qsizetype>(range.start + range.length, plain.size())];
    range.start = shifted[std::min<qsizetype>(range.start, plain.size())];
    range.length = end - range.start;
  }
  text.plain = joined;
}

// A letter of a script that sets its words apart with spaces, so that a line starting right after another
// such letter starts inside a word.
bool IsSpacedLetter(QChar c) {
  if (!c.isLetterOrNumber()) return false;
  const QChar::Script script = c.script();
  return script != QChar::Script_Han && script != QChar::Script_Hiragana && script != QChar::Script_Katakana;
}

// How many times the lines break between two letters that were joined to stay together, at a space that
// does not break, or inside a word of a spaced script: a word too long for a line is cut all the same.
int CutWords(const QTextLayout& layout) {
  constexpr QChar WordJoiner(0x2060);
  const QString& laid = layout.text();
  int cuts = 0;
  for (int i = 1; i < layout.lineCount(); ++i) {
    const int start = layout.lineAt(i).textStart();
    if ((start > 0 && (laid[start - 1] == WordJoiner || laid[start - 1] == QChar(0x00A0))) ||
        (start < laid.size() && laid[start] == WordJoiner) ||
        (start > 0 && start < laid.size() && IsSpacedLetter(laid[start - 1]) && IsSpacedLetter(laid[start])))
      ++cuts;
  }
  return cuts;
}

// A comma or a stop inside a sentence, after which a line reads as a pause rather than a cut word.
bool IsPause(const QString& text, qsizetype i) {
  const char16_t u = text[i].unicode();
  if (u == u'\u3001' || u == u'\u3002' || u == u'\uFF0C' || u == u'\uFF01' || u == u'\uFF1F') return true;
  return (u == u',' || u == u'.' || u == u'!' || u == u'?') && i + 1 < text.size() && text[i + 1] == u' ';
}

// Items live on the one UI thread. Never destroyed, as labels may outlive the statics at the exit.
QHash<QString, QList<LabelItem*>>& SizeGroups() {
  static auto* const groups = new QHash<QString, QList<LabelItem*>>;
  return *groups;
}

}  // namespace

LabelItem::LabelItem(QQuickItem* parent) : NodeItem(parent) {
  setFlag(ItemHasContents);
  SetColor(Ink);
  SetWidgets(QStringLiteral("Text"));
  layout.setCacheEnabled(true);
}

LabelItem::~LabelItem() { LeaveGroup(); }

void LabelItem::LeaveGroup() {
  if (joinedGroup.isEmpty()) return;
  QList<LabelItem*>& members = SizeGroups()[joinedGroup];
  members.removeAll(this);
  if (members.isEmpty()) SizeGroups().remove(joinedGroup);
  joinedGroup.clear();
}

void LabelItem::JoinGroup() {
  LeaveGroup();
  joinedGroup = sizeGroup();
  if (!joinedGroup.isEmpty()) SizeGroups()[joinedGroup].append(this);
  Reshape();
}

void LabelItem::MatchGroup() {
  if (joinedGroup.isEmpty()) return;
  const QList<LabelItem*>& members = SizeGroups().value(joinedGroup);
  qreal shared = 0;
  for (const LabelItem* member : members) {
    if (member->isVisible() && member->ownSize > 0 && (shared == 0 || member->ownSize < shared))
      shared = member->ownSize;
  }
  for (LabelItem* member : members) {
    if (member->ownSize <= 0 || member->fittedTo.width() <= 0) continue;
    const qreal pull = std::max(shared, member->size() * member->groupFloor());
    const qreal wanted = member->isVisible() ? std::min(member->ownSize, pull) : member->ownSize;
    if (member->fittedSize == wanted) continue;
    member->LayOutAt(wanted, member->fittedTo);
    ++member->fits;
    member->Invalidate();
    member->Repaint();
  }
}

void LabelItem::Translate() {
  if (!key().isEmpty()) SetText(QString::fromStdString(Translator::Get(key().toStdString())));
  Reshape();
}

QString LabelItem::PlainText() const { return rich() ? RichText::Parse(text()).plain : text(); }

int LabelItem::CountLines(const QString& candidate) const {
  QTextLayout trial;
  Fill(trial, candidate, size());
  BreakLines(trial, widthValid() ? width() : maxWidth(), 0, QTextOption::WrapAtWordBoundaryOrAnywhere);
  return trial.lineCount();
}

QStringList LabelItem::Lines() const {
  QStringList lines;
  const QString laid = layout.text();
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    lines.append(laid.mid(line.textStart(), line.textLength())
                     .remove(QChar(0x2060))
                     .replace(QChar(0x00A0), u' ')
                     .trimmed());
  }
  return lines;
}

void LabelItem::Reshape() {
  naturalWidth = -1;
  Invalidate();
}

void LabelItem::Fill(QTextLayout& target, const QString& marked, qreal fontSize, bool joinWords,
                     qreal phraseRoom) const {
  QFont font;
  font.setFamilies({QStringLiteral("Quicksand"), QStringLiteral("Noto Sans"),
                    family().isEmpty() ? QString::fromStdString(Translator::FontFamily()) : family()});
  font.setPixelSize(std::max(1, qRound(fontSize)));
  font.setWeight(bold() ? QFont::Bold : QFont::Medium);
  font.setHintingPreference(QFont::PreferNoHinting);
  RichText parsed = rich() ? RichText::Parse(marked) : RichText{marked, {}};
  if (joinWords) JoinWords(parsed, font, phraseRoom);
  target.setFont(font);
  target.setText(parsed.plain.replace(u'\n', QChar::LineSeparator));
  target.setFormats(parsed.formats);
}

void LabelItem::Arrange() {
  if (naturalWidth < 0) {
    Fill(layout, text(), size());
    naturalWidth = std::ceil(BreakLines(layout, Unbounded, 0, QTextOption::WordWrap).width()) + 1;
    oneWord = !rich() && IsOneWord(text());
    fittedSize = size();
    wordsJoined = false;
    phrasesJoinedAt = 0;
    fittedTo = {};
  }
  const QSizeF room(widthValid() ? width() : std::clamp(naturalWidth, minWidth(), maxWidth()),
                    HasOwnHeight() ? height() : Unbounded);
  if (room != fittedTo && room.width() > 0) Fit(room);
  SetContentSize(naturalWidth, lines() == 1 ? size() * LineHeight : inked.height());
}

void LabelItem::Fit(const QSizeF& room) {
  const bool mayShrink = lines() > 0 || HasOwnHeight();
  const qreal smallest = size() * SmallestShare;
  const qreal first = std::clamp(
      lines() == 1 ? std::floor(size() * room.width() / naturalWidth + 0.01) : size(), smallest, size());
  // A name first keeps its katakana words whole; if it cannot while it may still keep words, it starts again
  // from the top with the lines broken as the language allows.
  joiningWords = mayShrink && wholeWords() && !rich();
  for (qreal trial = first;; trial *= ShrinkStep) {
    LayOutAt(trial, room);
    const bool across = inked.width() <= room.width() + 1;
    const bool holds =
        across && inked.height() <= room.height() + 1 && (lines() == 0 || layout.lineCount() <= lines());
    // A label that grows with its text takes smaller letters only for a word wider than its room, which it
    // would otherwise cut in two.
    if (holds || (!mayShrink && across)) break;
    if (joiningWords && trial * ShrinkStep <= size() * SmallestShareForWholeWords) {
      joiningWords = false;
      trial = first / ShrinkStep;
      continue;
    }
    if (trial <= smallest) break;
  }
  fittedTo = room;
  ownSize = fittedSize;
  ++fits;
  Repaint();
  MatchGroup();
}

void LabelItem::LayOutAt(qreal trial, const QSizeF& room) {
  const qreal share = align() == u"center" ? 0.5 : align() == u"end" ? 1 : 0;
  // A lone word takes letters as small as any label's before it is cut: two halves of it read as two words.
  const bool keepWords = trial > size() * (oneWord ? SmallestShare : SmallestShareForWholeWords);
  // A name keeps its own rule for its words; other labels keep katakana words whole at every size.
  const bool joinWords = wholeWords() ? keepWords && joiningWords : balanced();
  // Japanese phrases are kept whole where each fits on a line; a longer one breaks as the language allows.
  // So are numbers with the words they count, in Russian too.
  const qreal phraseRoom =
      !wholeWords() && balanced() && (HasKana(text()) || HasCyrillic(text())) ? room.width() : 0;
  const bool resized = std::exchange(fittedSize, trial) != trial;
  const bool rejoined = std::exchange(wordsJoined, joinWords) != joinWords;
  if (std::exchange(phrasesJoinedAt, phraseRoom) != phraseRoom || resized || rejoined)
    Fill(layout, text(), trial, joinWords, phraseRoom);
  const QTextOption::WrapMode wrap =
      keepWords ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
  inked = BreakLines(layout, room.width(), share, wrap);
  const int count = layout.lineCount();
  if (!balanced() || count < 2) return;
  // Even lines may not cut more words than the full width does.
  const int cuts = CutWords(layout);
  const auto worse = [&] { return layout.lineCount() > count || CutWords(layout) > cuts; };
  // The narrowest lines that still give the same number of them.
  qreal narrow = room.width() / count, wide = room.width();
  while (wide - narrow > 1) {
    const qreal middle = (narrow + wide) / 2;
    BreakLines(layout, room.width(), share, wrap, middle);
    (worse() ? narrow : wide) = middle;
  }
  inked = BreakLines(layout, room.width(), share, wrap, wide);
  // The first line ends at a pause inside the sentence, when one is far enough from the start and the lines
  // after it, as even as they can be, still fit in as many: "モカちゃん、/ きれいな毛並みだね！" rather than
  // a cut through "きれい", and "これはねこの日記。/ お客さんがメッセージや / ハートを残していくよ。" rather
  // than a lone "よ。" or a cut through "お客さん".
  BreakLines(layout, Unbounded, 0, wrap);
  std::vector<qreal> pauses;
  const QTextLine whole = layout.lineAt(0);
  const QString laid = layout.text();
  // Only within the first line that the text itself starts.
  const qsizetype firstEnd = std::min<qsizetype>(laid.size(), whole.textStart() + whole.textLength());
  for (qsizetype i = 0; i + 1 < firstEnd; ++i) {
    if (!IsPause(laid, i)) continue;
    const qreal x = whole.cursorToX(static_cast<int>(i) + 1) + 0.5;
    if (x >= whole.naturalTextWidth() / (2 * count) && x <= room.width()) pauses.push_back(x);
  }
  qreal head = 0, rest = 0, narrowest = room.width() + 1;
  for (const qreal pause : pauses) {
    qreal tight = 0, loose = room.width();
    BreakLines(layout, room.width(), share, wrap, loose, pause);
    if (layout.lineCount() != count || worse()) continue;
    while (loose - tight > 1) {
      const qreal middle = (tight + loose) / 2;
      BreakLines(layout, room.width(), share, wrap, middle, pause);
      (worse() ? tight : loose) = middle;
    }
    const QRectF tried = BreakLines(layout, room.width(), share, wrap, loose, pause);
    if (layout.lineCount() == count && !worse() && tried.width() <= room.width() + 1 &&
        tried.width() < narrowest)
      head = pause, rest = loose, narrowest = tried.width();
  }
  inked = head > 0 ? BreakLines(layout, room.width(), share, wrap, rest, head)
                   : BreakLines(layout, room.width(), share, wrap, wide);
}

QImage LabelItem::Paint(const QRectF& area) const {
  const QSize pixels = (area.size() * TextureNode::Density()).toSize().expandedTo({1, 1});
  QImage letters(pixels, QImage::Format_ARGB32_Premultiplied);
  letters.fill(Qt::transparent);
  {
    QPainter painter(&letters);
    painter.scale(TextureNode::Density(), TextureNode::Density());
    painter.setPen(QColor(color().rgb()));
    layout.draw(&painter, -area.topLeft());
  }
  if (outline().alpha() == 0) return letters;

  // The outline is the letters stamped in a ring, a little low so that they seem to stand on it.
  QImage outlined(pixels, QImage::Format_ARGB32_Premultiplied);
  outlined.fill(Qt::transparent);
  QPainter painter(&outlined);
  const qreal reach = fittedSize * OutlineShare * TextureNode::Density();
  for (int stamp = 0; stamp < OutlineStamps; ++stamp) {
    const qreal angle = 2 * std::numbers::pi * stamp / OutlineStamps;
    painter.drawImage((QPointF(std::cos(angle), 1.15 * std::sin(angle) + 0.25) * reach).toPoint(), letters);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(outlined.rect(), outline());
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(0, 0, letters);
  return outlined;
}

QSGNode* LabelItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  std::unique_ptr<TextureNode> node(static_cast<TextureNode*>(old));
  if (IsOutOfSight()) return node.release();
  if (text().isEmpty() || !drawn() || inked.isEmpty()) return nullptr;

  // Room for the outline, and for the marks that Thai and Devanagari stack above and below a line.
  const qreal margin = fittedSize / 4;
  const QRectF area = inked.adjusted(-margin, -margin, margin, margin);
  const QString contents =
      QString::asprintf("%d %x %x %g", fits, color().rgb(), outline().rgba(), TextureNode::Density());
  if (!node) node = std::make_unique<TextureNode>();
  if (std::exchange(node->contents, contents) != contents) node->SetImage(*window(), Paint(area));
  node->SetShape(area.translated(0, (height() - inked.height()) / 2));
  node->setOpacity(color().alphaF());
  return node.release();
}

}  // namespace pt
