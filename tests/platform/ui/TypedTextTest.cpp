// What a player types reaches other players' screens, in any language: every character of it must have a
// font that draws it, or it shows as an empty box.

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>

#include "platform/host/QtApplication.h"

namespace pt {
namespace {

TEST(TypedText, EveryScriptAndEmojiThatPlayersTypeHasAGlyph) {
  const char* samples[] = {"🐾🐱🐟😺❤️🎉", "Ünïcødé", "日本語のひらがな", "中文字", "한국어", "русский",
                           "ไทย",         "हिन्दी",   "Tiếng Việt"};
  QtApplication::Ensure();
  QFont font;
  font.setFamilies({QStringLiteral("Quicksand"), QStringLiteral("Noto Sans")});
  font.setPixelSize(36);
  for (const char* sample : samples) {
    QTextLayout layout(QString::fromUtf8(sample), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty()) << sample;
    for (const QGlyphRun& run : runs)
      for (const quint32 glyph : run.glyphIndexes())
        EXPECT_NE(glyph, 0u) << sample << " in " << run.rawFont().familyName().toStdString();
  }
}

}  // namespace
}  // namespace pt
