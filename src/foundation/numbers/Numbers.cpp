/*
 * Turns amounts into the text the player reads, by picking a NumberFormatter for a language and
 * handing it the value. The formatters live in a per-language map in process state, are built on
 * first use and serve later calls until Init empties the map. Short amounts pass through
 * CurrentFormatter, which chooses between the language's units and the letter units by the stored
 * mode. Percentages, counts and decimals skip the formatters and go from ToText to LocalDigits.
 */
#include "foundation/numbers/Numbers.h"

#include <map>

#include "foundation/numbers/NumberFormatter.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Strings.h"
#include "platform/services/Device.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

// The series has no "ai".
constexpr std::string_view UnitsAlphabet =
    "3,A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,aa,ab,ac,ad,ae,af,ag,ah,aj";
constexpr std::string_view IdeographicComma = "\u3001";

struct NumbersState {
  NumberFormatMode numberFormatMode = NumberFormatMode::Auto;
  std::map<SystemLanguage, NumberFormatter> languageUnitMap;
};

ProcessState<NumbersState> state;

std::vector<std::string> UnitsOf(SystemLanguage language) {
  // The letter list begins with "3", which NumberFormatter takes as the marker for steps of a
  // thousand, not as a unit.
  if (!Locale::IsSupported(language)) return Strings::Split(UnitsAlphabet, ',');
  // Spaces go and both kinds of comma become one, so that a single split serves lists written
  // either way.
  const std::string list = Strings::Replace(Locale::Get(language, "countUnit_local"), " ", "");
  return Strings::Split(Strings::Replace(list, IdeographicComma, ","), ',');
}

// Made on first use, so that only the languages in use have their strings read.
const NumberFormatter& FormatterOf(SystemLanguage language) {
  auto& formatters = state->languageUnitMap;
  const auto found = formatters.find(language);
  if (found != formatters.end()) return found->second;
  // A map does not move its elements, so the reference stays good while other languages are added,
  // but not past Init.
  return formatters.try_emplace(language, language, UnitsOf(language)).first->second;
}

// Rests on Unknown being an unsupported language, for which UnitsOf gives the letters.
const NumberFormatter& AlphabetFormatter() { return FormatterOf(SystemLanguage::Unknown); }

const NumberFormatter& CurrentFormatter() {
  const bool followsLanguage = state->numberFormatMode == NumberFormatMode::Auto;
  return followsLanguage ? FormatterOf(Locale::currentLanguage()) : AlphabetFormatter();
}

}  // namespace

// The chosen mode survives; the unit lists are read again on next use.
void Numbers::Init() { state->languageUnitMap.clear(); }

std::string Numbers::NumberFormat(double number, bool forceFormatMode) {
  if (forceFormatMode) return FormatterOf(Device::Language()).Format(number);
  return CurrentFormatter().Format(number);
}

std::string Numbers::NumberFormatShortOf(double held, double goal) {
  return CurrentFormatter().FormatShortOf(held, goal);
}

std::string Numbers::Percent(double share, std::string_view pattern) {
  return LocalDigits(Locale::currentLanguage(), ToText(share, pattern));
}

std::string Numbers::Count(double count) { return Decimal(count, "#,0"); }

std::string Numbers::Decimal(double number, std::string_view pattern) {
  return LocalDigits(Locale::currentLanguage(), ToText(number, pattern));
}

NumberFormatMode Numbers::numberFormatMode() { return state->numberFormatMode; }

void Numbers::SetNumberFormatMode(NumberFormatMode mode) {
  // Auto on a device with an unsupported language is stored as Alphabet, so the mode read back can
  // differ from the one set.
  const bool followsLanguage = mode == NumberFormatMode::Auto && Locale::IsSupported(Device::Language());
  state->numberFormatMode = followsLanguage ? NumberFormatMode::Auto : NumberFormatMode::Alphabet;
}

void Numbers::TestNumberFormat() {
  constexpr std::string_view Digits = "123456789012345678901234567890";
  std::vector<double> samples = {0};
  // Each length takes that many leading digits: 4 gives 1234 and 7 gives 1234567.
  for (const int length : {3, 4, 7, 8, 9, 11, 13, 15, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}) {
    samples.push_back(Strings::ParseDouble(Digits.substr(0, length)));
  }

  Log::Warning("!!!TestNumberFormat");
  using enum SystemLanguage;
  for (const SystemLanguage language :
       {Unknown, English, Korean, ChineseSimplified, ChineseTraditional, Japanese, Hungarian}) {
    Log::Info(Format("NumberFormatTest: {0}", language));
    std::string block;
    for (const double sample : samples)
      block += Format("{0} => {1}\n", sample, FormatterOf(language).Format(sample));
    Log::Info(block);
  }
}

}  // namespace pt
