/*
 * Fills labels from translations stored in the components themselves, without LocaleData.
 * LocaleTextLocal uses the game's current language, LocaleTextEmbedded the device's.
 */
#include "ui/localization/LocaleTextEmbedded.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/services/Device.h"
#include "ui/localization/Locale.h"
#include "ui/localization/TextExtensions.h"

namespace pt {

REGISTER_COMPONENT(LocaleTextLocal);
REGISTER_COMPONENT(LocaleTextEmbedded);

std::string StringData::Get(SystemLanguage language, const std::vector<std::string>& parameters) const {
  try {
    const std::vector<FormatArg> arguments(parameters.begin(), parameters.end());
    // The inner ValueOr supplies the English text, which the outer one returns when the asked
    // language has none.
    return FormatWith(ValueOr(language, ValueOr(SystemLanguage::English)), arguments);
  } catch (const std::invalid_argument&) {
    return "key not found";
  }
}

void LocaleTextLocal::UpdateText() { UpdateText(Locale::currentLanguage()); }

void LocaleTextLocal::UpdateText(SystemLanguage language) {
  TextExtensions::SetText(*uiText, stringData.Get(language, parameters));
}

void LocaleTextEmbedded::OnEnable() {
  if (!useLegacy) return;
  // The text is set directly, so unlike LocaleTextLocal this leaves the label's font alone.
  for (const auto& pair : localeTextEmbeddedPairs)
    Bind<Text>(pair.uiText)->SetText(pair.stringData.Get(Device::Language()));
}

}  // namespace pt
