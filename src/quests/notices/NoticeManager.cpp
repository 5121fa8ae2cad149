/*
 * Fetches the text and picture notices through DBManager and decides whether a popup opens for
 * them. The answer to a refresh leads to a TryShow method, which weighs the force flag, the isNew
 * flag and the times kept in Preferences. The picture takes one more step: its cached file is
 * decoded, or DownloadImage fetches it, before the popup opens. A check that ends without a popup
 * sets the ReadyToShowSuggestion flag here. A popup that did open sets it in NoticePopup::Close,
 * which also stores the closing time that the next check measures from.
 */
#include "quests/notices/NoticeManager.h"

#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "online/database/DBManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/CloudFiles.h"
#include "platform/services/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// 7200 seconds, compared with the time since the notice was last closed.
constexpr int TwoHoursSeconds = 2 * NoticeManager::ONE_HOUR_SEC;
// A banner is a picture for a phone's width; anything far larger is not one.
constexpr int MaxBannerBytes = 1 << 20;

// The first check ever stores a time so old that the notice qualifies until it is closed once.
DateTime FirstCheckTime() { return DateTime(1999, 9, 9); }
// Matches no present day, so the "not today" test lets the notice through.
DateTime UnreadableDoNotShowTime() { return DateTime(1999, 1, 1); }

void ReadyToShowSuggestion() { PlayData::flags().ReadyToShowSuggestion = true; }

// The two keys hold different formats: doNotShow a tick count in decimal digits, lastCheck a
// DateTime as text. The name goes to the log and nowhere else.
struct ShowTimeKeys {
  const char* doNotShow;
  const char* lastCheck;
  const char* name;
};

// Two tests in a row: not the day the player opted out, then more than two hours since the last
// closing. Opting out also closes the popup and stores that time, so both apply. Opted out at
// 23:50, the notice passes the first test at 00:10 but fails the second until after 01:50.
bool CheckShowTime(const ShowTimeKeys& keys) {
  const DateTime now = Clock::Now();
  if (Preferences::HasKey(keys.doNotShow)) {
    const std::optional<int64_t> ticks = Strings::TryParseInt64(Preferences::GetString(keys.doNotShow));
    if (ticks && *ticks >= 0 && *ticks <= DateTime::MaxTicks) {
      if (DateTime(*ticks).Date() == now.Date()) return false;
    } else {
      // Overwrites the unreadable value, so that the next check parses it normally. This check
      // goes on to the two-hour test.
      Preferences::SetString(keys.doNotShow, std::to_string(UnreadableDoNotShowTime().Ticks()));
    }
  }
  if (Preferences::HasKey(keys.lastCheck)) {
    // A time that no longer reads, as after a change of the device's culture, counts as long ago.
    const DateTime last =
        DateTime::TryParse(Preferences::GetString(keys.lastCheck)).value_or(FirstCheckTime());
    // Exactly 7200 seconds is still too soon.
    if (static_cast<float>((now - last).TotalSeconds()) > TwoHoursSeconds) {
      Log::Warning(Format("{0} 2 hour passed", keys.name));
      return true;
    }
    Log::Warning(Format("{0} do not show too often, or data is empty", keys.name));
    return false;
  }
  Preferences::SetString(keys.lastCheck, FirstCheckTime().ToString());
  return true;
}

bool IsWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

REGISTER_COMPONENT(NoticeManager);

std::filesystem::path NoticeManager::NoticeImagePath() { return DataFolder::Path("notice_image.dat"); }

// The version key is written after a successful download, so without it there is no file worth
// reading. A missing file is logged with the same error as one that does not decode.
std::optional<Picture> NoticeManager::NoticeSprite() {
  if (!Preferences::HasKey(PrefsKeys::NOTICE_IMAGE_VERSION)) return std::nullopt;
  const std::optional<Bytes> bytes = Files::Read(NoticeImagePath());
  std::optional<Picture> picture = bytes ? Picture::Decode(*bytes) : std::nullopt;
  if (!picture) Log::Error("NoticeSprite: the cached notice picture does not decode");
  return picture;
}

// The two requests are independent. Unforced, both notices go through the time rules.
void NoticeManager::RefreshNoticeData() {
  Log::Warning("RefreshNoticeData");
  RefreshNoticeText(false);
  RefreshNoticeImage(false);
}

void NoticeManager::RefreshNoticeText(bool forceShow) {
  DBManager::Instance()->GetNoticeTextInfo(
      {this, [this, forceShow] { After(0, [this, forceShow] { TryShowNoticeText(forceShow); }); }},
      {this, &ReadyToShowSuggestion});
}

void NoticeManager::RefreshNoticeImage(bool forceShow) {
  DBManager::Instance()->GetNoticeImageInfo(
      {this, [this, forceShow](bool) { After(0, [this, forceShow] { TryShowNoticeImage(forceShow); }); }},
      {this, &ReadyToShowSuggestion});
}

// Forced, the popup opens even without a record, and NoticePopup::ShowText then puts its own
// message in place of the text.
void NoticeManager::TryShowNoticeText(bool forceShow) {
  if (forceShow) return PopupManager::Instance()->ShowNoticeTextPopup();
  if (!textData) {
    Log::Warning("no text data!");
    return ReadyToShowSuggestion();
  }
  // A new text skips the time check, so it appears even on a day when the player opted out of the
  // previous one.
  if (!Strings::IsBlank(textData->NoticeText()) && (isNewText || CheckNoticeTextShowTime()))
    return PopupManager::Instance()->ShowNoticeTextPopup();
  ReadyToShowSuggestion();
}

void NoticeManager::TryShowNoticeImage(bool forceShow) {
  // Unlike the text, a forced picture still needs a record, because ShowNoticeImagePopup
  // dereferences it.
  if (imageData && (forceShow || (imageData->IsShow() && (isNewImage || CheckNoticeImageShowTime()))))
    return ShowNoticeImagePopup();
  ReadyToShowSuggestion();
}

// Needs imageData to be set; TryShowNoticeImage checks that first.
void NoticeManager::ShowNoticeImagePopup() {
  // The cached file belongs to an earlier version while isNewImage is set, so a new picture is
  // downloaded even though a file exists. If the cached file does not decode, spriteData stays
  // empty and the popup fetches the picture itself.
  if (!isNewImage && IsNoticeImageDataExists()) {
    imageData->spriteData = NoticeSprite();
    PopupManager::Instance()->ShowNoticeImagePopup(false);
    return;
  }
  if (Strings::IsBlank(imageData->ImageURL())) {
    Log::Warning("no imageData.ImageURL, can't download");
    return ReadyToShowSuggestion();
  }
  Log::Warning("TryShowNoticeImage data not exist, download");
  // The popup opens once the picture is in memory, so ShowImage(false) finds spriteData and starts
  // no second download.
  DownloadImage(this, {this, [] { PopupManager::Instance()->ShowNoticeImagePopup(false); }},
                {this, &ReadyToShowSuggestion});
}

// Text and picture have separate keys, so closing or silencing one leaves the other's times alone.
bool NoticeManager::CheckNoticeTextShowTime() {
  return CheckShowTime(
      {PrefsKeys::DO_NOT_SHOW_DATE_TEXT, PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT, "CheckNoticeTextShowTime"});
}

bool NoticeManager::CheckNoticeImageShowTime() {
  // Tested before CheckShowTime, which may create this very key.
  if (!Preferences::HasKey(PrefsKeys::LAST_NOTICE_CHECK_DATE_IMAGE))
    Log::Warning("CheckNoticeImageShowTime first time play");
  return CheckShowTime({PrefsKeys::DO_NOT_SHOW_DATE_IMAGE, PrefsKeys::LAST_NOTICE_CHECK_DATE_IMAGE,
                        "CheckNoticeImageShowTime"});
}

bool NoticeManager::IsNoticeImageDataExists() {
  return Preferences::HasKey(PrefsKeys::NOTICE_IMAGE_VERSION) && std::filesystem::exists(NoticeImagePath());
}

// Compares with the text stored at the last closing, in the player's current language: a text
// closed in English counts as changed once the game runs in Japanese. Before any check has stored
// a time nothing counts as changed, and CheckShowTime lets the first notice through by itself.
bool NoticeManager::CheckNoticeTextChanged(const NoticeTextData& record) {
  const std::string& text = record.NoticeText();
  return Preferences::GetString(PrefsKeys::NOTICE_TEXT) != text && !text.empty() &&
         Preferences::HasKey(PrefsKeys::LAST_NOTICE_CHECK_DATE_TEXT);
}

// Versions compare as numbers, so a stored "9" is older than a published "10", which a text
// comparison would get wrong. With nothing stored the version counts as 0, so a published "1" is
// new. A blank version is never new; one that is not a number throws.
bool NoticeManager::CheckNoticeImageVersion(const NoticeImageData& record) {
  if (Strings::IsBlank(record.Version)) return false;
  const std::optional<int> stored =
      Preferences::HasKey(PrefsKeys::NOTICE_IMAGE_VERSION)
          ? Strings::TryParseInt(Preferences::GetString(PrefsKeys::NOTICE_IMAGE_VERSION))
          : 0;
  const std::optional<int> published = Strings::TryParseInt(record.Version);
  if (!stored || !published)
    throw std::invalid_argument("the notice picture's version is not a number: " + record.Version);
  return *stored < *published;
}

void NoticeManager::DownloadImage(Component* owner, Action<> onEnd, Action<> onFailed) {
  // The callbacks share this record, so the picture and the version stored with it stay a pair
  // even if imageData is replaced during the download.
  const std::shared_ptr<NoticeImageData> data = imageData;
  const std::string address = data ? data->ImageURL() : "";
  if (Strings::IsBlank(address)) return onFailed();
  auto keep = [data, onEnd, onFailed](const Bytes& bytes) {
    // Decoding comes before anything is stored, so a bad download leaves the old version and file
    // untouched.
    std::optional<Picture> picture = Picture::Decode(bytes);
    if (!picture) {
      Log::Warning("DownloadImage: the notice picture does not decode");
      return onFailed();
    }
    data->spriteData = std::move(picture);
    Preferences::SetString(PrefsKeys::NOTICE_IMAGE_VERSION, data->Version);
    // A failed write is not a failed download: the picture is already in spriteData and can be
    // shown.
    if (!Files::Write(NoticeImagePath(), bytes)) Log::Warning("DownloadImage: the picture is not kept");
    onEnd();
  };
  if (IsWebAddress(address)) {
    Http::Send({address, HttpRequest::Method::Get, 30, MaxBannerBytes},
               {owner, [keep, onFailed](const HttpResponse& response) {
                  // Any status but 200 fails, even another success code such as 204.
                  if (!response.ok() || response.status != 200) return onFailed();
                  keep(response.body);
                }});
    return;
  }
  // Any other address is a path in the backend's file store, where the operators publish their pictures.
  CloudFiles::Get(Strings::Split(address, '/'), MaxBannerBytes,
                  {owner, [keep, onFailed](const Answer<Bytes>& answer) {
                     if (!answer.ok()) return onFailed();
                     keep(answer.value);
                   }});
}

}  // namespace pt
