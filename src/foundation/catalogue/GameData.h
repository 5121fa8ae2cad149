/*
 * Holds the whole catalogue in one process-wide object: the tables and settings are plain public
 * fields with defaults, and the row queries hand out pointers into those tables. RECORD_FIELDS
 * lists the fields that make up the record, while the masks, the short-key maps and the private
 * indexes are derived by Initialize. The keyed lookups answer from those indexes, so the rows must
 * be in place before Initialize runs. The static lookups go through Instance(), and a few figures
 * also depend on the player's save or on a remote setting.
 */
#pragma once

#include <array>

#include "foundation/catalogue/CamTransformInfo.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/catalogue/FacilityBaseData.h"
#include "foundation/catalogue/GameRemoteConfig.h"
#include "foundation/catalogue/ItemRows.h"
#include "foundation/catalogue/MiniGameRewardData.h"
#include "foundation/catalogue/QuestData.h"
#include "foundation/catalogue/RandomBoxData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/catalogue/SeasonEventLevelData.h"
#include "foundation/catalogue/ShopProductData.h"
#include "foundation/catalogue/SocialRows.h"
#include "foundation/singletons/ScriptableSingleton.h"

namespace pt {

using AnimIntMap = OrderedMap<CatAnimState, int>;
using CatAnimMap = OrderedMap<std::string, CatAnimState>;
using DecoSetMap = OrderedMap<std::string, std::vector<DecoItem*>>;

// The game's catalogue: every balance table, tuning value and switch, read from assets/catalogue/GameData.
// Its fixed constants are in GameConstants, and its remote settings in GameRemoteConfig.
class GameData : public ScriptableSingleton<GameData>, public GameRemoteConfig {
 public:
  static constexpr std::string_view FileName = "GameData";

  // Each entry pairs two animation states. The outer braces belong to std::array and the inner
  // ones to the array inside it. The size is written out, so a sixth pair does not compile until
  // the 5 is raised.
  static constexpr std::array<CatPairAnimation, 5> catPairAnimationDatas = {{
      {CatAnimState::stand_twopair_play01, CatAnimState::stand_twopair_play02},
      {CatAnimState::lie_idle_sleep_start, CatAnimState::sit_twopair02_play01_start},
      {CatAnimState::sit_twopair_watchFly_play01, CatAnimState::sit_twopair_watchFly_play02},
      {CatAnimState::sit_twopair_punch_play01, CatAnimState::sit_twopair_punch_play02},
      {CatAnimState::sit_twopair_bothering_play01, CatAnimState::sit_twopair_bothering_play02},
  }};

  GameData();
  ~GameData();

  bool Load();
  // Builds the keyed tables, the area masks and the short-key maps. Start-up calls it once.
  void Initialize();
  void InitArea();
  int GetZoneAreaMask(int index) const;
  // Closes every row that the server opens, ahead of a new reading of its configuration.
  void InitDBOpenDatas();

  // A debug build with the developer panel shown. The "All" views then include closed rows.
  static bool IsDeveloperView();

  // The prefixes differ in what they do with closed rows: Dev keeps them, Open drops them, and All
  // decides by IsDeveloperView at each call. With 10 rows of which 7 are open, Dev gives 10, Open
  // gives 7, and All gives 7 or, in the developer view, 10. The vector is new each time, but its
  // pointers lead to the live rows, so writing through them changes the catalogue.
  std::vector<CatBaseData*> DevCatBaseDatas();
  std::vector<CatBaseData*> OpenCatBaseDatas();
  std::vector<CatBaseData*> AllCatBaseDatas();
  std::vector<InvenItemInfo*> DevInvenItems();
  std::vector<InvenItemInfo*> OpenInvenItems();
  std::vector<InvenItemInfo*> AllInvenItems();
  // Starts from AllInvenItems and drops the rows without isRandomBox, so closed items appear only
  // in the developer view. isHidden is not consulted: a hidden item can still be in the result.
  std::vector<InvenItemInfo*> RandomBoxItems();
  std::vector<DecoSetData*> DevDecoSetDatas();
  std::vector<DecoSetData*> OpenDecoSetDatas();
  std::vector<DecoSetData*> AllDecoSetDatas();
  // Goes by isOpen alone, even in the developer view; GetOpenDecos is wider there.
  std::vector<DecoItem*> OpenDecoItems();
  std::vector<DecoItem*> AllDecoItems();
  // Takes its names from DevDecoSetDatas, so closed sets are included.
  std::vector<std::string> DecoSetNames();
  std::vector<std::string> OpenDecoSetNames();
  std::vector<std::string> AllDecoSetNames();
  // Every decoration, open or not, by set.
  const DecoSetMap& DecoSetItems() const { return decoSetItems; }
  // The whole of each set that has an open decoration.
  DecoSetMap GetDecoSetsToShow() const;
  // Filters the set's list with the same test as FindDecoItem, so closed decorations are returned
  // too in the developer view. The caller gets its own vector and may reorder it.
  std::vector<DecoItem*> GetOpenDecos(const std::string& setId) const;

  // The lookups give null for an unknown key. Closed decorations count as unknown; closed items do not.
  static InvenItemInfo* FindItem(std::string_view itemKey);
  // A key can resolve in the developer view and give null without it, so the answer for a closed
  // decoration holds only as long as that view does.
  static DecoItem* FindDecoItem(std::string_view itemKey);
  // Also takes the name of a placed copy, such as "bench (2)".
  static DecoItem* FindDecoItemByTemplateName(std::string_view objectName);
  // The returned pointer shares ownership, so a product stays alive as long as a caller holds it.
  static std::shared_ptr<ShopProductData> FindShopProduct(std::string_view id);
  static const QuestData* FindQuest(std::string_view id);
  // The quest's position in the main line, or -1.
  static int MainQuestIndex(std::string_view id);
  // Scans itemEffectDatas instead of using an index, and logs an error when no row matches, so it
  // suits items that are expected to have an effect.
  const ItemEffectData* GetCatEffectFromItem(std::string_view itemKey) const;
  // These throw for a grade that is not traded.
  static int GetCatItemTradePrice(Grade grade, TradeMode mode);
  static int GetCostumeTradePrice(Grade grade, TradeMode mode);

  // The player's mileage level picks an entry of MaxMileageLimits: with 10, 20 and 30, level 0
  // gives 10, level 1 gives 20, and level 2 or more gives 30.
  int CurrentMaxMileage() const;
  int CurrentMaxCostumeMileage() const;
  // The last island's number, counted from 1, unlike the save's index.
  int LastIslandIndex() const;
  // The score for the next repeat reward, counted on from the last row of miniGameRewardDatas,
  // which must not be empty.
  int NextRepeatScore() const;

  // The next two figures derive from this one: 4 hours give 240 minutes and 14,400 seconds. Change
  // only the hours, and the others follow at compile time.
  static constexpr int OfflineRewardMaxHours() { return 4; }
  static constexpr int RewardFullTimeMinutes() { return OfflineRewardMaxHours() * MINS_PER_HOUR; }
  static constexpr int RewardFullTimeSeconds() { return RewardFullTimeMinutes() * SECS_PER_MIN; }

  static std::string GetVersionInfo();
  static std::string Publisher();
  static std::string ReviewURL();
  // The one-line getters from here on return copies of fixed constants. FirebaseCouponURL is the
  // one that chooses, by the kind of build and a developer setting.
  static std::string iOSAppID() { return iOSAppIDPlovertide; }
  static std::string DynamicLink() { return DynamicLinkPlovertide; }
  static std::string iOSLink() { return iOSLinkPlovertide; }
  static std::string AndroidLink() { return AndroidLinkPlovertide; }
  static std::string FirebaseURL() { return FirebaseURLPlovertide; }
  static std::string FirebaseLogDBURL() { return FirebaseLogDBPlovertide; }
  static std::string FirebaseDevDBURL() { return FirebaseDevDBPlovertide; }
  static std::string FirebaseChatDBURL() { return FirebaseChatDBPlovertide; }
  static std::string FirebaseCouponURL();
  static std::string BugMailTo() { return BugMail_kr; }
  static std::string PrivacyURL() { return PrivacyURLPlovertide; }
  static std::string TermsOfServiceURL() { return TermsOfServiceURLPlovertide; }

  // Gathering cats with a double tap.
  float doubleTouchSpan = 0.5f;   // Seconds.
  float doubleTouchDistance = 1;  // Centimetres of screen.
  float collectGroundDistance = 5;
  float collectRunDistance = 20;
  float collectMarginDistance = 3;
  CatAnimState animAfterCollect = CatAnimState::sit_idle_wait;
  int animAfterCollectMinLoopCount = 1;
  int animAfterCollectMaxLoopCount = 3;

  double initialGolds = 0;
  float goldEarningCoefficient = 1;

  // Art, by asset path. Skins and super-special controllers are found by the last segment: the cat's key.
  std::string catTemplate;
  std::string equipRefCatTemplate;
  std::string worldDropTemplate;
  std::string hairBallTemplate;
  std::string catAnimatorController;
  std::vector<std::string> ssCatAnimatorControllers;
  std::vector<CatAnimState> ssChangeBaseAnimList;
  CatAnimMap ssAlterAnimMap;
  std::vector<std::string> catSkins;
  std::vector<Vec3> waypoints;

  // Navigation areas.
  std::string walkableAreaName = "Walkable";
  std::string facilityAreaName = "Facility";
  std::string pairAniSafeAreaName = "pairAniSafe";
  std::string zoneAreaPrefix = "Zone";

  // The tables. Rows never move, so pointers to them stay good for the whole process.
  std::vector<IslandBaseData> islands;
  CatCommonData catCommonData;
  std::vector<CatBaseData> catBaseDatas;
  std::vector<CatGradeStatData> catGradeStatDatas;  // By base grade.
  std::vector<FacilityBaseData> facilityBaseDatas;  // In unlock order.
  std::vector<AttachedMeshData> attachedMeshes;
  std::vector<CatIdleAnimationData> catIdleAnimations;
  std::vector<QuestData> mainQuests;
  std::vector<QuestData> dailyQuests;
  std::vector<QuestData> seasonEventQuests;
  // Rows are held by value, so a joined row is a copy: a later change to a quest in mainQuests
  // does not reach its counterpart here.
  std::vector<QuestData> allQuests;  // The three lists joined, unless the files give it.
  std::vector<SNGCatQuestData> sngQuests;
  std::vector<InvenItemInfo> invenItems;
  std::vector<DecoSetData> decoSetDatas;
  std::vector<DecoItem> decoItems;
  std::vector<SearchSuccessData> searchSuccessDatas;
  std::vector<RewardBoxData> rewardBoxList;
  std::vector<RandomBoxData> randomBoxList;
  std::vector<DrawLotsData> drawLotsList;
  std::vector<PoseSlotInfo> poseSlots;
  std::vector<std::shared_ptr<ShopProductData>> shopProducts;
  // Needs a row for each traded grade; a grade left out makes GetCatItemTradePrice throw. The same
  // holds for the costume table below and GetCostumeTradePrice.
  std::vector<CatItemTradeData> tradePriceData;
  std::vector<CostumeTradeData> costumeTradePriceData;
  std::vector<SeasonEventLevelData> seasonEventLevelDatas;
  SeasonEventLevelData RepeatSeasonEventLevelData;
  // NextRepeatScore takes the last row as the highest score, so new rows have to keep the order.
  std::vector<MiniGameRewardData> miniGameRewardDatas;  // In ascending score.
  MiniGameRewardData repeatMiniGameRewardData;
  std::vector<ContributionPointData> contributionPointList;
  std::vector<ProfileObjectUpgradeData> profileObjectUpgradeData;
  std::vector<SSCatCostumeSetPair> ssCatCostumeSetPairList;
  std::vector<ItemEffectData> itemEffectDatas;
  std::vector<CatShortKey> catShortKey;

  std::string tempFilePassword = "vorkle";
  bool useRemoteConfig = false;
  bool useLocalRemoteConfig = false;
  int camPresetIndex = 0;
  std::vector<CamTransformInfo> camPresets;

  // Reminders.
  std::vector<int> RemindDays;
  std::string NotificationTimeLunch = "12:30:00";
  std::string NotificationTimeEvening = "19:30:00";
  int MaxRemindMessageNum = 8;

  // The shop.
  AnimIntMap shopPackageAnims;
  AnimIntMap shopLuckyBoxAnims;
  AnimIntMap shopCostumeAnims;
  std::vector<std::string> alwaysOpenCatPackage = {"taste_package_new", "start_package",
                                                   "special_cat_package01", "special_cat_package02"};
  std::vector<std::string> alwaysOpenCostumePackage = {"costume_set01", "costume_set02"};
  std::vector<std::string> suggestionFacilities = {"cave", "butterflyField", "sandPlay", "lightHouse"};
  std::vector<std::string> suggestionShips = {"ship01", "ship02"};
  // Indexed by mileage level, so the order matters; a level past the end keeps the last limit.
  std::vector<int> MaxMileageLimits = {10, 20, 30};
  std::vector<int> MaxCostumeMileageLimits = {20};
  int maxGachaCeilingCount = 200;
  int shopRotationColumn = 3;
  std::vector<Grade> shopRotationGrade = {Grade::Rare, Grade::Special};

  std::vector<int> roomLimitPerSpecialLv = {10, 20, 60, 75, 90};
  std::string badWordRegex;
  // Added to the last table score once per repeat reward. At 0, each repeat is due at that same
  // last score.
  int miniGameRepeatScore = 0;
  int CatTravelPeriodInHour = 24;
  int CatTravelCooltimeInHour = 72;
  std::vector<std::string> houseAdIds;
  float upgradeButtonHitExamineDuration = 3;
  int upgradeButtonHitCount = 5;
  float batchCatVisitInterval = 1;

  // Touching cats, and item effects on them.
  float catInteractionSuccessRate = 0.6f;
  float catInteractionSuccessRateGrade6 = 0.8f;
  std::string standardShader = "standard";
  std::string transparentShader = "transparent";
  std::string ghostShader = "ghost";
  float giantModifier = 3;
  int maxGiantCatCount = 5;
  std::string giantFx;
  float giantHairBallBonusMod = 2;
  float giantHairBallScaleMod = 3;

  // What each decoration effect multiplies by.
  float ReduceMarinaWaitTimeMod = 0.9f;
  float MoreMarinaSpecialRateMod = 1.15f;
  float MoreGoldBuffTimeMod = 1.1f;
  float MoreAirplaneBonusMod = 1.1f;
  float MoreInteractionBonusMod = 1.1f;
  float MoreHairBallBonusMod = 1.1f;
  float CatMealWaitReduceTimeMod = 0.8f;

  // Feature switches.
  bool useShopCostumeRotation = false;
  bool useCostumeTracking = false;
  bool useLinkButtonOnInviteCondition = false;
  bool useAlternativeGemBonus = false;
  bool useMiniGameConfigV2 = false;
  bool useMiniGameConfigV3 = false;
  bool enableCostumeBookShowOwned = false;
  bool useSSDecoOpen = false;
  bool useDecoSetOpen = false;
  bool useSeasonAutomation = false;
  bool enableBadWordFiltering = false;
  bool miniUpgradeShowInverseEfficiency = false;
  // Only half of the decision: LastIslandIndex gives 5 when both this and RemoteConfigIsland5Open
  // are true, and 4 otherwise.
  bool island5Open = false;
  bool useFlyFish = false;
  bool useNailShop = false;
  bool useGiantCandy = false;
  bool deepLinkEnabled = false;

  // Verbose logs, by area.
  bool debugSeasonEvent = false;
  bool debugGift = false;
  bool debugDB = false;
  bool debugRemoteConfig = false;
  bool debugVisit = false;
  bool debugEventInfo = false;
  bool debugReward = false;
  bool debugFacility = false;
  bool debugLogEvent = false;
  bool debugAd = false;
  bool debugSaveData = false;
  bool debugQuest = false;
  bool debugAlwaysOpenPackage = false;
  bool debugNotification = false;
  bool debugCostumeRotation = false;
  bool debugShowAllCostumeRotation = false;
  bool debugShop = false;

  // The macro knows only the names passed to it, so a new field has to be added here as well as
  // declared above. The masks, the short-key maps and the private indexes stay out of the list,
  // because they are worked out from the listed fields.
  RECORD_FIELDS(
      doubleTouchSpan, doubleTouchDistance, collectGroundDistance, collectRunDistance, collectMarginDistance,
      animAfterCollect, animAfterCollectMinLoopCount, animAfterCollectMaxLoopCount, initialGolds,
      goldEarningCoefficient, catTemplate, equipRefCatTemplate, worldDropTemplate, hairBallTemplate,
      catAnimatorController, ssCatAnimatorControllers, ssChangeBaseAnimList, ssAlterAnimMap, catSkins,
      waypoints, walkableAreaName, facilityAreaName, pairAniSafeAreaName, zoneAreaPrefix, islands,
      catCommonData, catBaseDatas, catGradeStatDatas, facilityBaseDatas, attachedMeshes, catIdleAnimations,
      mainQuests, dailyQuests, seasonEventQuests, allQuests, sngQuests, invenItems, decoSetDatas, decoItems,
      searchSuccessDatas, rewardBoxList, randomBoxList, drawLotsList, poseSlots, shopProducts, tradePriceData,
      costumeTradePriceData, seasonEventLevelDatas, RepeatSeasonEventLevelData, miniGameRewardDatas,
      repeatMiniGameRewardData, contributionPointList, profileObjectUpgradeData, ssCatCostumeSetPairList,
      itemEffectDatas, catShortKey, tempFilePassword, useRemoteConfig, useLocalRemoteConfig, camPresetIndex,
      camPresets, RemindDays, NotificationTimeLunch, NotificationTimeEvening, MaxRemindMessageNum,
      shopPackageAnims, shopLuckyBoxAnims, shopCostumeAnims, alwaysOpenCatPackage, alwaysOpenCostumePackage,
      suggestionFacilities, suggestionShips, MaxMileageLimits, MaxCostumeMileageLimits, maxGachaCeilingCount,
      shopRotationColumn, shopRotationGrade, roomLimitPerSpecialLv, badWordRegex, miniGameRepeatScore,
      CatTravelPeriodInHour, CatTravelCooltimeInHour, houseAdIds, upgradeButtonHitExamineDuration,
      upgradeButtonHitCount, batchCatVisitInterval, catInteractionSuccessRate,
      catInteractionSuccessRateGrade6, standardShader, transparentShader, ghostShader, giantModifier,
      maxGiantCatCount, giantFx, giantHairBallBonusMod, giantHairBallScaleMod, ReduceMarinaWaitTimeMod,
      MoreMarinaSpecialRateMod, MoreGoldBuffTimeMod, MoreAirplaneBonusMod, MoreInteractionBonusMod,
      MoreHairBallBonusMod, CatMealWaitReduceTimeMod, useShopCostumeRotation, useCostumeTracking,
      useLinkButtonOnInviteCondition, useAlternativeGemBonus, useMiniGameConfigV2, useMiniGameConfigV3,
      enableCostumeBookShowOwned, useSSDecoOpen, useDecoSetOpen, useSeasonAutomation, enableBadWordFiltering,
      miniUpgradeShowInverseEfficiency, island5Open, useFlyFish, useNailShop, useGiantCandy, deepLinkEnabled,
      debugSeasonEvent, debugGift, debugDB, debugRemoteConfig, debugVisit, debugEventInfo, debugReward,
      debugFacility, debugLogEvent, debugAd, debugSaveData, debugQuest, debugAlwaysOpenPackage,
      debugNotification, debugCostumeRotation, debugShowAllCostumeRotation, debugShop);

  // Built by Initialize.
  int WalkableAreaMask = 0;
  int FacilityAreaMask = 0;
  int PairAniSafeMask = 0;
  // These are the two directions of one mapping, so a pair has to be entered in both.
  OrderedMap<std::string, std::string> catKey2ShortKeyDic;
  OrderedMap<std::string, std::string> shortKey2CatKeyDic;

 private:
  void BuildIndexes();
  void InitShortKeys();

  // Holds pointers into decoItems. Adding or removing rows there can move the others and leave
  // these dangling, so the table must keep its size once this is built.
  DecoSetMap decoSetItems;
  KeyIndex<InvenItemInfo> itemsByName;
  KeyIndex<DecoItem> decosByName;
  KeyIndex<QuestData> questsById;
  // Kept apart from questsById because MainQuestIndex subtracts mainQuests.data() from the pointer
  // found here. That gives a position only for rows that lie in mainQuests itself, not for their
  // copies in allQuests.
  KeyIndex<QuestData> mainQuestsById;
  // Its rows are shared pointers, so Find gives a pointer to one of them, which FindShopProduct
  // dereferences.
  KeyIndex<std::shared_ptr<ShopProductData>> productsById;
};

}  // namespace pt
