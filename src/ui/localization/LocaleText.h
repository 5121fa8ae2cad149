#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace pt {

// The base of components that fill labels from the string table, and again whenever the language changes.
class LanguageFollower : public Component {
 public:
  virtual void UpdateText() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Fills the label on its own object.
class LocaleText : public LanguageFollower {
 public:
  std::string key;
  std::vector<std::string> parameters;

  RECORD_FIELDS(key, parameters);

  void UpdateText() override;

 private:
  Bound<Text> uiText{this, ""};
};

// Fills the labels in and below its object, in tree order. An empty key skips its label.
class TextLocalizer : public LanguageFollower {
 public:
  std::vector<std::string> keys = {""};

  RECORD_FIELDS(keys);

  void UpdateText() override;
};

// Shows the logo of the current language.
class Logo_Locale : public Component {
 protected:
  void OnStart() override;

 private:
  Bound<SceneObject> logo_kr{this, "logo_kr"};
  Bound<SceneObject> logo_en{this, "logo_en"};
};

}  // namespace pt
