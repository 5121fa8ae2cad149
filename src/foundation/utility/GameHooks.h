#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/player/DBLogEventType.h"
#include "platform/base/Action.h"
#include "platform/base/Bytes.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/base/Ref.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Sprite.h"

namespace pt {

class ActionDecoItem;
class CatData;
struct CatBaseData;
struct PoseData;
class SaveData;
class SceneObject;
class Transform;
struct EventParam;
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

  // ---- What the player's state and the save ask of the game: the clock, the logs, the account, and what
  // the island does when the player's things change.

  // The server's clock, and whether the network can be reached.
  static inline DateTime (*serverTime)() = [] { return Clock::UtcNow(); };
  static inline bool (*isNetworkAvailable)() = [] { return false; };
  // A text of the current language with its arguments.
  static inline std::string (*formattedText)(std::string_view key, std::span<const FormatArg> arguments) =
      [](std::string_view, std::span<const FormatArg>) { return std::string(); };
  // An entry of the audit log, with its kind or without; and an analytics event.
  static inline void (*auditLog)(DBLogEventType type, std::initializer_list<Json> params) =
      [](DBLogEventType, std::initializer_list<Json>) {};
  static inline void (*auditNote)(std::initializer_list<Json> params) = [](std::initializer_list<Json>) {};
  static inline void (*logEvent)(const std::string& name, const std::vector<EventParam>& params,
                                 bool sendAttribution) = [](const std::string&,
                                                            const std::vector<EventParam>&, bool) {};
  // The season event's points changed; an add-on of the facilities was granted; a recipe was given.
  static inline void (*seasonEventPointsChanged)() = [] {};
  static inline void (*facilityAddOnsChanged)() = [] {};
  static inline void (*unlockDeco)(const std::string& name) = [](const std::string&) {};
  // What the own island's facilities earn in that many seconds without a bonus; on a friend's island, what
  // the own island earned a second as the player left it.
  static inline double (*goldEarningWithoutBonus)(double seconds) = [](double) { return 0.0; };
  static inline double (*awayGoldEarningPerSecondWithoutBonus)() = [] { return 0.0; };
  // The signed-in account: whether there is one, its uid, the cloud's save as the sign-in read it (empty
  // when there is none), that it was weighed against the device's and that the load is done with it, and
  // writing the save to the cloud.
  static inline bool (*hasAccount)() = [] { return false; };
  static inline std::string (*userId)() = [] { return std::string(); };
  static inline std::string (*loadedCloudSave)() = [] { return std::string(); };
  static inline void (*cloudSaveOffered)() = [] {};
  static inline void (*cloudSaveLoaded)() = [] {};
  static inline void (*saveToCloud)(const std::string& text, Action<> onSuccess) = [](const std::string&,
                                                                                      Action<>) {};
  // The save that the platform's game services keep; empty when there is none.
  static inline Bytes (*gameServicesSave)() = [] { return Bytes(); };
  // A developer's save of an old version begins again.
  static inline void (*resetAllData)() = [] {};

  // ---- What the saved records and the rows ask of the game.

  // A text of the current language, with its arguments.
  template <class... Args>
  static std::string Text(std::string_view key, const Args&... arguments) {
    return formattedText(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
  }

  // Tells the public chat of a super-special costume part that the player has won.
  static inline void (*announceWonCostume)(const std::string& costumeKey) = [](const std::string&) {};
  // The action decoration component of a placed decoration's object, if it has one.
  static inline Ref<ActionDecoItem> (*actionDecoOf)(const Ref<SceneObject>& object) =
      [](const Ref<SceneObject>&) { return Ref<ActionDecoItem>(); };
  // Ends the running guide when it is the one that asks for an ad to be watched.
  static inline void (*guideCompleteWatchAd)() = [] {};

  // The languages that the game has texts of.
  static inline std::span<const SystemLanguage> (*languages)() = [] {
    return std::span<const SystemLanguage>();
  };
  // A cat's portrait.
  static inline Sprite (*catPortrait)(const CatData& cat) = [](const CatData&) { return Sprite{}; };
  // A cat went up a level; a cat got a costume part. The quests count both.
  static inline void (*catLevelUp)() = [] {};
  static inline void (*costumeAdded)() = [] {};
  // Tells the public chat that the player's cat of a special kind became a mate.
  static inline void (*announceAchieveMate)(const CatBaseData& kind) = [](const CatBaseData&) {};
  // Every pose a cat can have; and shows a pose that a cat has just got.
  static inline std::vector<CatAnimState> (*allPoses)() = [] { return std::vector<CatAnimState>(); };
  static inline void (*showPoseReward)(const PoseData& pose) = [](const PoseData&) {};
};

}  // namespace pt
