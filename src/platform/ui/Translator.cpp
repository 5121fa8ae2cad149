#include "platform/ui/Translator.h"

#include <private/qfont_p.h>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/ui/Stage.h"
#include "platform/ui/items/LabelItem.h"

namespace pt {
namespace {

struct Translation {
  Translator::Lookup lookup;
  std::string fontFamily = "Noto Sans CJK SC";
};

ProcessState<Translation> translation;

void TranslateTree(QQuickItem& root) {
  if (auto* label = qobject_cast<LabelItem*>(&root)) label->Translate();
  for (QQuickItem* child : root.childItems()) TranslateTree(*child);
}

}  // namespace

void Translator::Install(Lookup lookup) {
  translation->lookup = std::move(lookup);
  LanguageChanged();
}

void Translator::LanguageChanged(std::string fontFamily) {
  if (!fontFamily.empty()) translation->fontFamily = std::move(fontFamily);
  // Every label is laid out again, so the fonts that the last language took up may go, and with them the
  // pages of their files that were read: for Chinese, Japanese or Korean, several megabytes.
  QFontCache::instance()->clear();
  if (Stage* stage = Stage::Existing()) TranslateTree(stage->canvas());
}

std::string Translator::Get(const std::string& key) {
  const Lookup& lookup = translation->lookup;
  std::string text = key;
  // Labels ask from inside Qt, which an exception must not cross.
  if (lookup) Guard("a label's text", [&] { text = lookup(key); });
  return text;
}

const std::string& Translator::FontFamily() { return translation->fontFamily; }

}  // namespace pt
