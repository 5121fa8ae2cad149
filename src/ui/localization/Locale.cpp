/*
 * Keeps the process-wide current language and turns keys into finished texts. Init or InitUnstored
 * picks the language once, and Begin then installs the translator and sends the first change
 * event. Lookups fetch the raw text from LocaleData and fill in the arguments.
 */
#include "ui/localization/Locale.h"

#include <stdexcept>

#include "foundation/collections/Lists.h"
#include "foundation/preferences/PrefsHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Translator.h"
#include "ui/localization/FontData.h"
#include "ui/localization/LanguageHelper.h"
#include "ui/localization/LocaleData.h"

namespace pt {

namespace {

struct LocaleState {
  SystemLanguage currentLanguage{};
  Action<> languageChangeEvent;
  bool initialized = false;
};

ProcessState<LocaleState> state;

}  // namespace

void Locale::Init() {
  if (Initialized()) return;
  if (Preferences::HasKey(PrefsKeys::LANGUAGE)) {
    // The stored number is the enum value that SaveLanguageSetting wrote, so renumbering
    // SystemLanguage would change players' saved choices.
    state->currentLanguage = static_cast<SystemLanguage>(Preferences::GetInt(PrefsKeys::LANGUAGE));
  } else {
    SetLocale(Device::Language());
  }
  Begin();
}

void Locale::InitUnstored() {
  if (Initialized()) return;
  const SystemLanguage language = Device::Language();
  // The same choice as in SetLocale, but without the save, so the preferences stay untouched.
  state->currentLanguage = IsSupported(language) ? language : SystemLanguage::English;
  Begin();
}

void Locale::Begin() {
  // The flag and the translator come before the event, because its listeners look texts up at
  // once. Components enabled earlier skipped their first fill while the flag was false, and this
  // event makes up for it.
  state->initialized = true;
  Translator::Install([](const std::string& key) { return Get(key); });
  SendLanguageChangeEvent();
}

bool Locale::Initialized() { return state->initialized; }
SystemLanguage Locale::currentLanguage() { return state->currentLanguage; }
bool Locale::IsSupported(SystemLanguage language) { return Contains(availableLanguage, language); }
Action<>& Locale::languageChangeEvent() { return state->languageChangeEvent; }

void Locale::SetLocale(SystemLanguage language) {
  state->currentLanguage = IsSupported(language) ? language : SystemLanguage::English;
  SaveLanguageSetting();
}

void Locale::SaveLanguageSetting() { PrefsHelper::Set(PrefsKeys::LANGUAGE, Index()); }

void Locale::SendLanguageChangeEvent() {
  Translator::LanguageChanged(FontData::GetFont(currentLanguage(), false).family);
  languageChangeEvent()();
}

std::string Locale::Code() {
  return Strings::ToLower(LanguageHelper::Get2LetterISOCodeFromLanguage(currentLanguage()));
}

std::string Locale::GetWith(SystemLanguage language, std::string_view key,
                            std::span<const FormatArg> arguments) {
  const std::string* text = LocaleData::Instance().FindText(language, key);
  if (!text) {
    if (Runtime::IsDebugBuild()) Log::Error(Format("No exist locale key: {0}", key));
    return Format("[{0}]", key);
  }

  try {
    return FormatWith(*text, arguments);
  } catch (const std::invalid_argument& error) {
    // A slip in a translation must not stop the screen that shows it.
    Log::Error(Format("The text {0} does not fit its arguments: {1}", key, error.what()));
    // The player sees the raw text with its placeholders unfilled.
    return *text;
  }
}

bool Locale::IsExist(std::string_view key) {
  // English stands for all languages here. FindText also tries the built-in copy, so a key found
  // only there exists too, while one found only in another language's table does not.
  return LocaleData::Instance().FindText(SystemLanguage::English, key) != nullptr;
}

}  // namespace pt
