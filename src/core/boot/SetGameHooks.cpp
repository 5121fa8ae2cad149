// Fills in what the shared records ask of the game (GameHooks), once, before anything runs.

#include "cats/CatManager.h"
#include "cats/appearance/CatPortrait.h"
#include "core/admin/Admin.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "core/network/NetworkManager.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/utility/GameHooks.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "online/game_services/GameServiceManager.h"
#include "quests/QuestManager.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/ActionDecoItem.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

namespace {

// The lambda is called on the spot, so the hooks are filled while static objects are initialized,
// and the bool exists only to trigger that. The order between source files is not fixed by the
// language, so another static initializer can't count on these hooks. For the same reason the code
// here should only store functions and leave asking the managers to the later calls.
[[maybe_unused]] const bool hooked = [] {
  GameHooks::isMyData = &SNGManager::IsMyData;
  GameHooks::totalCatGoldBonus = &CatManager::GetTotalCatGoldBonus;
  GameHooks::goldBuffBonus = &GoldBuffManager::GetGoldBuffBonus;
  GameHooks::decoGoldBonusForCloud = &DecoManager::GoldBonusForCloud;
  GameHooks::icon = &ImageData::Get;
  // An empty string means that there is no season event with its own look. The instance is touched
  // only after that check.
  GameHooks::seasonEventPointIcon = [] {
    return SeasonEventManager::HasOwnLook() ? SeasonEventManager::Instance()->seasonEventPointKey()
                                            : std::string();
  };
  // Gives a pointer into the shop itself, or null without a shop. It is good only as long as that
  // shop lives, so callers should ask again and not keep it.
  GameHooks::costumeRotationInfo = []() -> const ShopCostumeRotationInfo* {
    const Ref<ShopManager> shop = ShopManager::Find();
    return shop ? &shop->costumeRotationInfo : nullptr;
  };
  GameHooks::isDeveloperView = &Admin::IsOn;
  // Answers false while there is no DBManager.
  GameHooks::isDevDatabase = [] { return DBManager::Instance() && DBManager::Instance()->isDevMode; };
  GameHooks::currentLanguage = &Locale::currentLanguage;
  GameHooks::isLanguageSupported = &Locale::IsSupported;
  GameHooks::text = [](SystemLanguage language, std::string_view key) { return Locale::Get(language, key); };
  // Needs a camera controller with a normal camera, since neither is checked. The address belongs
  // to that camera and should not be kept beyond it.
  GameHooks::normalCamera = [] { return &CameraController::Instance()->normalCam->transform(); };
  return true;
}();

// What the player's state and the save ask of the game.
[[maybe_unused]] const bool playerHooked = [] {
  GameHooks::serverTime = &NetworkManager::GetCurrentTime;
  GameHooks::isNetworkAvailable = &NetworkManager::IsNetworkAvailable;
  // The language is looked up at each call, so a change of language shows in the next text.
  GameHooks::formattedText = [](std::string_view key, std::span<const FormatArg> arguments) {
    return Locale::GetWith(Locale::currentLanguage(), key, arguments);
  };
  GameHooks::auditLog = &DBManager::WriteTyped;
  GameHooks::auditNote = &DBManager::WriteUntyped;
  // LogEvent has two overloads, and the lambda settles on the one with a parameter list. Events
  // from this hook therefore carry the user id once it is known, even when the list is empty.
  GameHooks::logEvent = [](const std::string& name, const std::vector<EventParam>& params,
                           bool sendAttribution) {
    AnalyticsManager::LogEvent(name, params, sendAttribution);
  };
  // Without a season event manager the change passes unheard here.
  GameHooks::seasonEventPointsChanged = [] {
    if (SeasonEventManager::Find()) SeasonEventManager::RefreshRewardPhase();
  };
  GameHooks::facilityAddOnsChanged = [] {
    if (const auto facilities = FacilityManager::Find()) facilities->UpdateSpecialAddons();
  };
  GameHooks::unlockDeco = &DecoManager::UnlockDeco;
  GameHooks::goldEarningWithoutBonus = &FacilityManager::GetElapseTimeGoldEarningWithoutBonus;
  GameHooks::awayGoldEarningPerSecondWithoutBonus = [] {
    return SNGManager::savedFacility_GoldEarningPerSecondWithoutTemporaryBonus();
  };
  // The question to ask before the account hooks below, from userId to saveToCloud: they use the
  // instance without a check.
  GameHooks::hasAccount = [] { return static_cast<bool>(AuthenticationManager::Instance()); };
  GameHooks::userId = [] { return AuthenticationManager::Instance()->UserId(); };
  GameHooks::loadedCloudSave = [] { return AuthenticationManager::Instance()->loadedData; };
  GameHooks::cloudSaveOffered = [] { AuthenticationManager::Instance()->ServerDataUseChecked(); };
  GameHooks::cloudSaveLoaded = [] { AuthenticationManager::Instance()->OnPlayDataLoaded(); };
  GameHooks::saveToCloud = [](const std::string& text, Action<> onSuccess) {
    AuthenticationManager::Instance()->SaveData(text, std::move(onSuccess));
  };
  // Without game services the result is an empty byte array, the same as for a save with no bytes.
  GameHooks::gameServicesSave = [] {
    const auto services = GameServiceManager::Instance();
    return services ? services->GetBytes() : Bytes();
  };
  GameHooks::resetAllData = &Admin::ResetAllData;
  return true;
}();

// What the saved records and the rows ask of the game.
[[maybe_unused]] const bool recordsHooked = [] {
  // The analytics event is tied to the announcement: without a chat manager neither goes out. The
  // key must be one that CostumeData knows, because the found row is dereferenced at once.
  GameHooks::announceWonCostume = [](const std::string& costumeKey) {
    const auto chat = UserChatManager::Instance();
    if (!chat) return;
    AnalyticsManager::LogEvent("announce_log_event", true);
    chat->AnnounceGetCostume(costumeKey, *CostumeData::Instance().Find(costumeKey));
  };
  GameHooks::actionDecoOf = [](const Ref<SceneObject>& object) {
    return object->GetComponentInChildren<ActionDecoItem>();
  };
  GameHooks::guideCompleteWatchAd = [] {
    if (const auto tutorial = TutorialManager::Find()) tutorial->GuideCompleteWatchAd();
  };
  // The span is a view of Locale's own list, not a copy.
  GameHooks::languages = [] { return std::span<const SystemLanguage>(Locale::availableLanguage); };
  GameHooks::catPortrait = &CatPortrait::Of;
  // Find is asked at each call, so a level-up in a scene without a quest manager is simply not
  // counted here.
  GameHooks::catLevelUp = [] {
    if (const auto quests = QuestManager::Find()) quests->onCatLevelUp();
  };
  GameHooks::costumeAdded = [] {
    if (const auto quests = QuestManager::Find()) quests->onAddCostume();
  };
  // Same rule as for a won costume: no chat, no event. The caller already has the row, so nothing
  // is looked up.
  GameHooks::announceAchieveMate = [](const CatBaseData& kind) {
    const auto chat = UserChatManager::Instance();
    if (!chat) return;
    AnalyticsManager::LogEvent("announce_achieve_mate", true);
    chat->AnnounceAchieveMate(kind);
  };
  GameHooks::allPoses = &CatManager::AllPoses;
  // The reward popup is skipped when no popup manager is there. Nothing is kept to show it later.
  GameHooks::showPoseReward = [](const PoseData& pose) {
    if (const auto popups = PopupManager::Find()) popups->ShowRewards(pose);
  };
  return true;
}();

}  // namespace

}  // namespace pt
