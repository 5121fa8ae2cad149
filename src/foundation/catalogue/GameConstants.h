/*
 * Holds compile-time constants only, so there is no state to set up and no order of calls. The
 * texts are char arrays that compare by content with a std::string, as DecoItem does with its
 * grade; comparing two of the arrays with == would compare addresses instead. Durations come in
 * seconds, minutes and hours, so look at the unit before combining two of them. Keys are matched
 * by their exact spelling, oddities included.
 */
#pragma once

namespace pt {

// The game's fixed keys, limits and timings. They are read as GameData::Name.
struct GameConstants {
  // Store and backend addresses. The databases are named within whichever backend the game is connected to.
  static constexpr char AppIdPlovertide[] = "org.plovertide.game";
  static constexpr char iOSAppIDPlovertide[] = "0";
  // The database names end in a slash, so a child key can be appended directly.
  static constexpr char FirebaseURLPlovertide[] = "main/";
  static constexpr char FirebaseLogDBPlovertide[] = "log/";
  static constexpr char FirebaseDevDBPlovertide[] = "dev/";
  static constexpr char FirebaseChatDBPlovertide[] = "chat/";
  // Spelled out in full, not joined from FirebaseURLPlovertide and CouponKey: a change to either
  // of those must be repeated here and, for the key, in the dev path below.
  static constexpr char FirebaseCouponProdURL[] = "main/coupon3/";
  static constexpr char FirebaseCouponDevURL[] = "dev/coupon3/";
  static constexpr char DynamicLinkPlovertide[] = "https://plovertide.example/invite";
  static constexpr char iOSLinkPlovertide[] = "https://plovertide.example/store/ios";
  static constexpr char AndroidLinkPlovertide[] = "https://plovertide.example/store/android";

  // Community and support addresses.
  static constexpr char kakaoChatURL_kr[] = "https://plovertide.example/chat/ko";
  static constexpr char lineChatURL_jp[] = "https://plovertide.example/chat/ja";
  // There is no Korean entry in this group, so code that picks an address by language needs
  // another choice for it.
  static constexpr char FacebookGroupURL_en[] = "https://plovertide.example/community/en";
  static constexpr char FacebookGroupURL_jp[] = "https://plovertide.example/community/jp";
  static constexpr char FacebookGroupURL_tw[] = "https://plovertide.example/community/tw";
  // The Korean suffix is ko here but kr for the chat and mail constants, so a name can't be
  // carried over from one group to the other.
  static constexpr char InstaPageURL_ko[] = "https://plovertide.example/photos/ko";
  static constexpr char InstaPageURL_en[] = "https://plovertide.example/photos/en";
  static constexpr char InstaPageURL_tw[] = "https://plovertide.example/photos/tw";
  static constexpr char InstaPageURL_jp[] = "https://plovertide.example/photos/jp";
  // This group covers just English and Japanese.
  static constexpr char TwitterPageURL_en[] = "https://plovertide.example/news/en";
  static constexpr char TwitterPageURL_jp[] = "https://plovertide.example/news/jp";
  static constexpr char PrivacyURLPlovertide[] = "https://plovertide.example/privacy";
  static constexpr char TermsOfServiceURLPlovertide[] = "https://plovertide.example/terms";
  // The four mail constants hold the same address but are independent: changing one leaves the
  // other three as they are.
  static constexpr char BugMail_kr[] = "support@plovertide.example";
  static constexpr char BugMail_en[] = "support@plovertide.example";
  static constexpr char BugMail_jp[] = "support@plovertide.example";
  static constexpr char BugMail_tw[] = "support@plovertide.example";

  // Nodes of the server's event configuration.
  static constexpr char RealtimeDBConfigKey[] = "config";
  // The digits after the name are part of the node's key. The text has to equal the node on the
  // server, or the lookup finds nothing.
  static constexpr char EventCostumeKey[] = "costume1-23-11";
  static constexpr char EventPackageKey[] = "package1-21-5";
  static constexpr char SeasonInfoKey[] = "seasoninfo1-29-4";
  // The 2 is in the constant's name only; the text differs from SeasonInfoKey by its ending. The
  // second mini-game key, by contrast, has its 2 in the text.
  static constexpr char SeasonInfo2Key[] = "seasoninfo1-44-0";
  static constexpr char NoticeTextKey[] = "notice_text";
  static constexpr char NoticeImageKey[] = "notice_image";
  static constexpr char CouponKey[] = "coupon3";
  // Without a slash, unlike FirebaseLogDBPlovertide: this is a node's name, not the start of a
  // path.
  static constexpr char LogKey[] = "log";
  static constexpr char DrawLotsKey[] = "draw_lots1-29-4";
  static constexpr char MiniGameInfoKey[] = "minigame";
  static constexpr char MiniGameInfoKey2[] = "minigame2";
  static constexpr char MiniGameInfoKey3[] = "minigame3";
  static constexpr char EventRateUpCatKey[] = "rateupcat";
  static constexpr char EventGemBonusKey[] = "gembonus";
  static constexpr char EventGemBonusKey2[] = "gembonus2";
  static constexpr char CatOpenKey[] = "catopen";
  static constexpr char CostumeOpenKey[] = "costumeopen";
  static constexpr char HalloweenEventKey[] = "halloween";
  static constexpr char XmasEventKey[] = "xmas";
  static constexpr char SSDecoOpenKey[] = "ssdecoopen";
  static constexpr char DecoSetOpenKey[] = "decosetopen";
  // A node of the event configuration, separate from the remote-configuration switch
  // RemoteConfigKeyUseCostumeRotation, whose text is "use_costume_rotation".
  static constexpr char CostumeRotationKey[] = "costumerotation";

  // Friends, shop offers and events.
  static constexpr int maxFriendCatInteractionLimit = 50;
  // The spelling "tubelent" returns in SuggestionTubeRentFacilityUnlock, so correcting one alone
  // would break their match.
  static constexpr char TubeRentFacility[] = "tubelent";
  static constexpr char CatBoosterFacility[] = "fancyRestaurant";
  // FacilityBaseData::IsShip looks for "ship0", so this shorter text by itself doesn't pass that
  // test.
  static constexpr char ShipFacility[] = "ship";
  static constexpr char CatBooster[] = "catbooster";
  // This is "suggestion_" followed by the text of TubeRentFacility. The booster and ship
  // suggestions follow the same pattern with CatBooster and ShipFacility, while
  // SuggestionFacilityUnlock names no particular facility.
  static constexpr char SuggestionTubeRentFacilityUnlock[] = "suggestion_tubelent";
  static constexpr char SuggestionFacilityUnlock[] = "suggestion_facilityunlock";
  static constexpr char SuggestionCatBooster[] = "suggestion_catbooster";
  static constexpr char SuggestionShip[] = "suggestion_ship";
  static constexpr int pointPerEventLevel = 20;
  static constexpr int pointPerRepeatEventLevel = 50;
  static constexpr char MiniGameDBReward[] = "MiniGameDBReward";
  // Four hours; multiplied by MIN_TO_SEC it becomes 14400 seconds.
  static constexpr float MealCooldownMinute = 240.0f;

  // Item keys and cooldown ids.
  static constexpr char churu[] = "churu";
  static constexpr char adTicket[] = "adTicket";
  static constexpr char catnip[] = "catnip";
  static constexpr char skein[] = "skein";
  static constexpr char seasonEventPoint[] = "seasonEventPoint";
  static constexpr char sandGlass[] = "sandGlass";
  static constexpr char SeasonEventQuest[] = "SeasonEventQuest";
  // Four hours after DailyQuestResetTime, so the two kinds of quest don't share a day boundary.
  // Neither text carries a time zone; the code that reads it settles the clock.
  static constexpr char SeasonEventQuestResetTime[] = "04:00:00";
  static constexpr int sandGlassPrice = 300;
  static constexpr char DailyAllQuestId[] = "DailyAllQuest";
  static constexpr char FreeLuckyBox[] = "free_lucky_box";
  static constexpr char MarinaAd[] = "marinaAd";
  static constexpr char CatMeal[] = "cat_meal";
  static constexpr char TutorialCatKey[] = "ashort";
  static constexpr char TutorialInviteItemKey[] = "woolBall_00";
  static constexpr char TutorialRewardKey[] = "tutorialReward";
  static constexpr char TastePackage[] = "taste_package_new";
  static constexpr char DecoPackage[] = "decopackage";
  static constexpr char DecoSS[] = "deco_ss";
  static constexpr char IslandKeyPrefix[] = "pebblemere";
  static constexpr char DailyQuestResetTime[] = "00:00:00";
  static constexpr char CatHouse[] = "catHouse";
  static constexpr char Marina[] = "marina";
  static constexpr char Atelier[] = "atelier";
  // DecoSetData::IsDefaultDecoSet searches for this text inside a set's name, so a new set that
  // contains it becomes a default set too.
  static constexpr char DefaultDecoSet[] = "defaultDeco";
  static constexpr char CherryBlossomSet[] = "cherryBlossom";

  // Limits, bonuses and timings.
  static constexpr int MaxSpecialAddOnNumber = 3;
  static constexpr int MarinaAdMaxCount = 10;
  static constexpr int MaxFacilityFavoriteCatCount = 4;
  // The costume bonuses are fractions, not percentages: 0.04f is 4 per cent. They rise with the
  // grade, and CostumeBonusUnderGrade, at half the normal bonus, is the lowest.
  static constexpr float CostumeBonusNormal = 0.04f;
  static constexpr float CostumeBonusRare = 0.08f;
  static constexpr float CostumeBonusSpecial = 0.15f;
  static constexpr float CostumeBonusSuperSpecial = 0.25f;
  static constexpr float CostumeBonusUnderGrade = 0.02f;
  static constexpr int MINS_PER_HOUR = 60;
  static constexpr int SECS_PER_MIN = 60;
  // The same factor as SECS_PER_MIN. It turns minutes into seconds; hours need MINS_PER_HOUR
  // first, so 2 hours are 2 * 60 * 60 = 7200 seconds.
  static constexpr int MIN_TO_SEC = 60;
  // Case matters in this pattern: MM is the month and mm the minute, and HH counts 24 hours. The
  // fields have a fixed width and run from year to second, so such texts sort in order of time.
  static constexpr char DateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
  static constexpr int OfflineRewardMinMinute = 3;
  // The offline interval is the shorter one: 60 seconds against 600 online.
  static constexpr float DBUpdateIntervalMinuteOffline = 1.0f;
  static constexpr float DBUpdateIntervalMinuteOnline = 10.0f;
  static constexpr int MaxMarinaCat = 6;
  static constexpr int MarinaAdCooldownMinute = 3;
  static constexpr char EventCatVisit[] = "eventCatVisit";
  static constexpr int FirstVisitWaitTimeInMinute = 2;
  static constexpr int EventCatVisitIntervalMinute = 6;
  static constexpr int EventCatVisitDurationMinute = 3;
  // The three probabilities add up to 1 (0.6 + 0.3 + 0.1). Raising one means lowering another to
  // keep that sum.
  static constexpr float VisitCatProbabilityNormal = 0.6f;
  static constexpr float VisitCatProbabilityRare = 0.3f;
  static constexpr float VisitCatProbabilitySpecial = 0.1f;
  // Hours, unlike the event visit times above, and doubled with each grade. Weighted by the
  // probabilities, the average is 0.6 * 2 + 0.3 * 4 + 0.1 * 8 = 3.2 hours.
  static constexpr float VisitCatWaitHourNormal = 2.0f;
  static constexpr float VisitCatWaitHourRare = 4.0f;
  static constexpr float VisitCatWaitHourSpecial = 8.0f;
  static constexpr int MaxVisitCatCount = 2;
  static constexpr float VisitCatGuestWeight = 0.5f;
  static constexpr int MaxCatHouseSpecialLevel = 4;
  static constexpr float autoQualtiyFPSautoMinSkipDeltaTime = 1.0f;
  // Five minutes, given in seconds.
  static constexpr float autoQualtiyFPScheckTimeInSec = 300.0f;
  static constexpr int DefaultMiniGameHighScore = 0;
  static constexpr int DefaultMiniGamePlayCount = 2;
  static constexpr int DefaultMiniGameAdPlayCount = 1;
  static constexpr int AdRepeatMaxCount = 30;
  // The budget that DecoItem::cost counts against: decorations with a cost of 20 would fill it at
  // 40 pieces.
  static constexpr int MaxDecoCost = 800;

  // Reward keys.
  static constexpr char gold[] = "gold";
  static constexpr char goldSecond[] = "goldSecond";
  // This and the next four texts are the resource keys that DecoItem writes into its price lists.
  // Of these, gem appears only in the recipe price, not in the price of a copy.
  static constexpr char gem[] = "gem";
  static constexpr char wood[] = "wood";
  static constexpr char cloth[] = "cloth";
  static constexpr char seed[] = "seed";
  static constexpr char shootingStar[] = "shootingStar";
  static constexpr char FreeItemGachaTicket[] = "freeItemGachaTicket";
  // Holds the text of CherryBlossomSet in brackets, so renaming that set means changing this key
  // as well.
  static constexpr char TutorialDeco[] = "[cherryBlossom]cushion";
  // Used in two ways: DecoItem compares it with a grade and DecoSetData with a set's name.
  // DecoItem::GetGrade relies on the enum's own name instead, so the two spellings must stay
  // equal.
  static constexpr char SuperSpecial[] = "SuperSpecial";

  // The social side. Intervals are seconds.
  static constexpr int MaxInvitedFriendCount = 20;
  // Lower than MaxInvitedFriendCount, so the limit on rewards is reached after 5 of the 20
  // friends.
  static constexpr int MaxInviteRewardCount = 5;
  static constexpr int MaxInviteRewardCatCount = 5;
  static constexpr int MaxChatBanCount = 50;
  static constexpr int MaxBanCount = 50;
  static constexpr int IntervalCheckReport = 30;
  static constexpr int IntervalCheckReportChat = 30;
  static constexpr int IntervalCheckFriendTravelCat = 300;
  static constexpr int IntervalSngOpenLog = 3600;
  static constexpr int IntervalInviteFriend = 60;
  static constexpr int IntervalUpdateRecommendFriend = 3600;
  static constexpr int IntervalUpdateFriendAction = 1800;
  static constexpr int IntervalUpdateMySnsId = 60;
  static constexpr int IntervalUpdateFollowList = 60;
  // Ten times the ordinary interval, in spite of the name: 600 seconds against 60. The follower
  // list has the same pair of values.
  static constexpr int IntervalUpdateFollowListForce = 600;
  static constexpr int IntervalUpdateFollowerList = 60;
  static constexpr int IntervalUpdateFollowerListForce = 600;
  static constexpr int ReportChatCheckCount = 3;
  static constexpr int MaxSngQuestCount = 5;
  // With five quests in all and three for one friend, filling the list takes at least two friends,
  // as in 3 + 2.
  static constexpr int MaxSngQuestPerFriendCount = 3;

  // Prices and rewards.
  static constexpr double SearchSlotUnlockCost = 2e12;
  static constexpr int TravelCatChatRewardGem = 5;
  static constexpr int TravelCatHeartRewardGem = 5;
  static constexpr int InvitedFriendRewardGem = 500;
  static constexpr int NicknameChangePriceGem = 200;

  // Remote-configuration keys.
  static constexpr char RemoteConfigKeyIOSReview_version[] = "ios_review_version";
  static constexpr char RemoteConfigKeyGameVersionNew[] = "game_version_new";
  static constexpr char RemoteConfigKeyForceUpdateGameVersionNew[] = "force_update_game_version_new";
  static constexpr char RemoteConfigKeyDBLogLevel[] = "db_log_level";
  static constexpr char RemoteConfigKeyUseNumberFormatAlphabet[] = "use_number_format_alphabet";
  static constexpr char RemoteConfigKeyDrawLotsOn[] = "draw_lots_on";
  static constexpr char RemoteConfigKeyAlwaysShowSuggestion[] = "always_show_suggestion";
  static constexpr char RemoteConfigKeyLogFirebaseInfo[] = "log_firebase_info";
  static constexpr char RemoteConfigKeyLogGold[] = "log_gold";
  static constexpr char RemoteConfigKeyDevDBVersion[] = "dev_db_version";
  // The 5 belongs to the key and isn't a value or a limit.
  static constexpr char RemoteConfigKeySngOn[] = "sng_on_5";
  static constexpr char RemoteConfigKeyAttendance7[] = "attendance7_on";
  static constexpr char RemoteConfigKeyUseGPGLogin[] = "use_gpg_login";
  static constexpr char RemoteConfigKeyShowOnlyHouseAds[] = "show_only_house_ads";
  static constexpr char RemoteConfigKeyIsland5Open[] = "island5_open";
  static constexpr char RemoteConfigKeyUserChatOn[] = "user_chat_on";
  static constexpr char RemoteConfigKeyCountForHouseAd[] = "count_for_house_ad";
  static constexpr char RemoteConfigKeyAdNoFillCountResetMinute[] = "ad_no_fill_count_reset_minute";
  static constexpr char RemoteConfigKeyDevUid[] = "dev_uid";
  static constexpr char RemoteConfigKeyUseCostumeRotation[] = "use_costume_rotation";
  // The words stand in another order than in the name: the text begins with "rotation_costume",
  // not "costume_rotation".
  static constexpr char RemoteConfigKeyCostumeRotationSet1[] = "rotation_costume_set_1";
  static constexpr char RemoteConfigKeyCostumeRotationSet2[] = "rotation_costume_set_2";
  static constexpr char RemoteConfigKeyCostumeRotationSet3[] = "rotation_costume_set_3";
  static constexpr char RemoteConfigKeySaveCloudOnQuit[] = "save_cloud_on_quit";
  // Here "min" stands for minutes, as the constant's name shows, not for a minimum.
  static constexpr char RemoteConfigKeyAutoSaveIntervalMinute[] = "auto_save_min";
  static constexpr char RemoteConfigKeyMaxContributeRankCount[] = "max_contribute_count";
  static constexpr char RemoteConfigKeyUseSeasonAutomation[] = "use_season_auto";
  static constexpr char RemoteConfigKeyShowATTAtStart[] = "show_att_at_start";
  // The one key of this group in camel case; the others use lower case with underscores.
  static constexpr char RemoteConfigKeyInHouseAd[] = "inHouseAd";
};

}  // namespace pt
