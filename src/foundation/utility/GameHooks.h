#pragma once

#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Sprite.h"

namespace pt {

class ActionDecoItem;
class SaveData;
class SceneObject;
class Transform;
struct ShopCostumeRotationInfo;

// What the catalogue and the other shared records need to know of the game above them: the island's bonuses,
// the icons, the texts, who is looking. The game fills these in before its first frame
// (core/boot/SetGameHooks.cpp); until then each gives what a bare island would, so that the records can be
// read and tested on their own.
struct GameHooks {
  // Whether the own island is shown, rather than a friend's.
  static inline bool (*isMyData)() = [] { return true; };
  // The gold bonus of every cat on the island, together.
  static inline float (*totalCatGoldBonus)() = [] { return 0.0f; };
  // The running gold buff's factor for one facility.
  static inline float (*goldBuffBonus)(const std::string& facilityKey) = [](const std::string&) {
    return 1.0f;
  };
  // The decorations' gold bonus in a save that is not on the island.
  static inline float (*decoGoldBonusForCloud)(const SaveData& save) = [](const SaveData&) { return 0.0f; };
  // The icon of a key ("Price.Gold"); the season's own point icon's key, or nothing outside a season with
  // one.
  static inline Sprite (*icon)(std::string_view key) = [](std::string_view) { return Sprite{}; };
  static inline std::string (*seasonEventPointIcon)() = [] { return std::string(); };
  // The server's settings of the shop's costume rotation, or none while there is no shop.
  static inline const ShopCostumeRotationInfo* (*costumeRotationInfo)() = [] {
    return static_cast<const ShopCostumeRotationInfo*>(nullptr);
  };
  // The developer switches, and whether the developer database is in use.
  static inline bool (*isDeveloperView)() = [] { return false; };
  static inline bool (*isDevDatabase)() = [] { return false; };
  // The language of the texts, whether the game has texts of a language, and one text of a language.
  static inline SystemLanguage (*currentLanguage)() = [] { return SystemLanguage::English; };
  static inline bool (*isLanguageSupported)(SystemLanguage language) = [](SystemLanguage) { return false; };
  static inline std::string (*text)(SystemLanguage language, std::string_view key) =
      [](SystemLanguage, std::string_view) { return std::string(); };
  // The island's normal camera; there is none to give without an island.
  static inline Transform* (*normalCamera)() = [] { return static_cast<Transform*>(nullptr); };

  // ---- What the saved records and the rows ask of the game.

  // Tells the public chat of a super-special costume part that the player has won.
  static inline void (*announceWonCostume)(const std::string& costumeKey) = [](const std::string&) {};
  // The action decoration component of a placed decoration's object, if it has one.
  static inline Ref<ActionDecoItem> (*actionDecoOf)(const Ref<SceneObject>& object) =
      [](const Ref<SceneObject>&) { return Ref<ActionDecoItem>(); };
  // Ends the running guide when it is the one that asks for an ad to be watched.
  static inline void (*guideCompleteWatchAd)() = [] {};
};

}  // namespace pt
