#pragma once

#include "foundation/catalogue/Grade.h"
#include "foundation/collections/StringHash.h"
#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/base/Math.h"
#include "platform/base/RecordFields.h"
#include "platform/ui/Sprite.h"

namespace pt {

// The game's icons by key ("Price.Gold"), and the colours of the grades. An unknown key gives a placeholder,
// so a missing picture never breaks a screen.
class ImageData : public ScriptableSingleton<ImageData> {
 public:
  static constexpr std::string_view FileName = "ImageData";
  static constexpr std::string_view PlaceholderKey = "Etc.dummy";

  Color colorNormal{1};
  Color colorRare{1};
  Color colorSpecial{1};
  Color colorSuperSpecial{1};

  RECORD_FIELDS(colorNormal, colorRare, colorSpecial, colorSuperSpecial);

  bool Load();

  static Sprite Get(std::string_view key);
  // Empties the cache.
  static void Init();
  static void UnloadAll();
  // Black, with a warning, for anything but the four grades.
  static Color GetGradeColor(std::string_view grade);
  static Color GetGradeColor(Grade grade) { return GetGradeColor(EnumName(grade)); }

 private:
  // Empty for an unknown key.
  Sprite Find(std::string_view key);

  StringHashMap<Sprite> spriteDic;
};

}  // namespace pt
