/*
 * Fills labels from the string table and picks the logo. The two followers share OnEnable, which
 * subscribes to the language event and fills at once if the language is already chosen; otherwise
 * the event from Locale's start does it.
 */
#include "ui/localization/LocaleText.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"

namespace pt {

REGISTER_COMPONENT(LocaleText);
REGISTER_COMPONENT(TextLocalizer);
REGISTER_COMPONENT(Logo_Locale);

void LanguageFollower::OnEnable() {
  Locale::languageChangeEvent().Add(this, &LanguageFollower::UpdateText);
  if (Locale::Initialized()) UpdateText();
}

void LanguageFollower::OnDisable() { Locale::languageChangeEvent().Remove(this); }

void LocaleText::UpdateText() {
  const std::vector<FormatArg> arguments(parameters.begin(), parameters.end());
  TextExtensions::SetText(*uiText, Locale::GetWith(Locale::currentLanguage(), key, arguments));
}

void TextLocalizer::UpdateText() {
  const std::vector<Ref<Text>> uiTexts = GetComponentsInChildren<Text>(Search::All);
  const auto complain = [this] {
    Log::Error(
        Format("Invalid TextLocalizer: {0}/{1}", object().parent() ? object().parent()->name() : "", name()));
  };

  if (keys.size() != uiTexts.size()) complain();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With 3 keys and 2 labels, the first two are filled and the loop ends at i = 2. With fewer
    // keys than labels, the extra labels keep their text.
    if (i == uiTexts.size()) return complain();
    if (!keys[i].empty()) TextExtensions::SetText(*uiTexts[i], Locale::Get(keys[i]));
  }
}

void Logo_Locale::OnStart() {
  // Read once at the start, so a later language change leaves the logo as it is.
  const bool korean = Locale::currentLanguage() == SystemLanguage::Korean;
  logo_kr.SetActive(korean);
  logo_en.SetActive(!korean);
}

}  // namespace pt
