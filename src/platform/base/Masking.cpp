/*
 * Replaces each stretch of text that a regular expression matches with asterisks, working on a
 * UTF-16 copy and searching on after each replacement.
 */
#include "platform/base/Masking.h"

#include <QRegularExpression>
#include <QString>

namespace pt {

std::optional<std::string> MaskMatches(std::string_view text, std::string_view expression) {
  const QRegularExpression pattern(
      QString::fromUtf8(expression.data(), static_cast<qsizetype>(expression.size())),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  if (!pattern.isValid()) return std::nullopt;
  QString masked = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  qsizetype from = 0;
  for (QRegularExpressionMatch match = pattern.match(masked, from); match.hasMatch();
       match = pattern.match(masked, from)) {
    const QString found = match.captured();
    // A character such as an emoji can take two UTF-16 units but gets one asterisk, so the text
    // may shrink. The next search therefore starts after the asterisks written, not after the
    // captured length.
    const auto characters = static_cast<qsizetype>(found.toUcs4().size());
    masked.replace(match.capturedStart(), match.capturedLength(), QString(characters, u'*'));
    // An empty match moves on by one, so that the search ends.
    from = match.capturedStart() + std::max<qsizetype>(characters, 1);
    if (from > masked.size()) break;
  }
  return masked.toStdString();
}

}  // namespace pt
