#pragma once

namespace pt {

// The keys of the values that belong to the device and not to the save.
struct PrefsKeys {
  static constexpr char LANGUAGE[] = "language";
  static constexpr char BGM_ON[] = "bgmOn";
  static constexpr char SFX_ON[] = "sfxOn";
  static constexpr char CHANGED_NICKNAME[] = "changedNickname";
  static constexpr char LAST_NOTICE_CHECK_DATE_TEXT[] = "lastNoticeCheckDate";
  static constexpr char LAST_NOTICE_CHECK_DATE_IMAGE[] = "lastNoticeCheckDateImage";
  static constexpr char DO_NOT_SHOW_DATE_TEXT[] = "doNotShowDate2";
  static constexpr char DO_NOT_SHOW_DATE_IMAGE[] = "doNotShowDateImage2";
  static constexpr char NOTICE_TEXT[] = "notice_text";
  static constexpr char NOTICE_TEXT_VERSION[] = "notice_text_version";
  static constexpr char NOTICE_IMAGE_VERSION[] = "notice_image_version";
  static constexpr char REVIEW_REQUESTED[] = "reviewRequested";
  static constexpr char LAST_ATTEND_DATE[] = "lastAttendDate";
  static constexpr char LAST_INTERSTITIAL_WATCHED_TIME[] = "lastInterstitialWatchedTime";
  static constexpr char LAST_ONLINE_DATE_DB[] = "lastOnlineDateDB";
  static constexpr char AD_WACHED_TODAY[] = "adWatchedToday";
  static constexpr char AD_WACHED_TOTAL[] = "adWatchedTotal";
  static constexpr char AD_NOFILL_COUNT[] = "adNoFillCount";
  static constexpr char HOUSE_AD_SHOW_COUNT[] = "houseAdShowCount";
  // The moment of the last in-house ad, in ticks of UTC.
  static constexpr char IN_HOUSE_AD[] = "InHouseAd";
  static constexpr char UPDATE_CHECK_COUNT[] = "updateCheckCount";
  static constexpr char LAST_INVITE_CAT_DATE[] = "lastInviteCatDate";
  static constexpr char LOGGED_GOLD[] = "loggedGold";
  static constexpr char OPENED_SNG_INFO[] = "openedSNGInfo";
  // The catch mini-game keeps the score of an unfinished play under its own id.
  static constexpr char CATCH_SCORE[] = "catch";
};

}  // namespace pt
