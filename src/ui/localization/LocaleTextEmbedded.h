#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Text.h"

namespace pt {

// Labels that carry their own translations, so that they work before the string table is there.

// One text in several languages, written as {"English": "...", "Korean": "..."}.
class StringData : public OrderedMap<SystemLanguage, std::string> {
 public:
  // A language without a text reads English. A broken format gives "key not found".
  std::string Get(SystemLanguage language, const std::vector<std::string>& parameters = {}) const;
};
using StringDataEmbedded = StringData;

// Fills the label on its own object in the current language. It does not follow later changes.
class LocaleTextLocal : public Component {
 public:
  std::vector<std::string> parameters;
  StringData stringData;

  RECORD_FIELDS(parameters, stringData);

  void UpdateText();
  void UpdateText(SystemLanguage language);

 protected:
  void OnEnable() override { UpdateText(); }

 private:
  Bound<Text> uiText{this, ""};
};

struct LocaleTextEmbeddedPair {
  std::string uiText;  // The label's name.
  StringDataEmbedded stringData;

  RECORD_FIELDS(uiText, stringData);
};

// Fills labels below its object in the device's language, when useLegacy is set.
class LocaleTextEmbedded : public Component {
 public:
  std::vector<LocaleTextEmbeddedPair> localeTextEmbeddedPairs;
  bool useLegacy = false;

  RECORD_FIELDS(localeTextEmbeddedPairs, useLegacy);

 protected:
  void OnEnable() override;
};

}  // namespace pt
