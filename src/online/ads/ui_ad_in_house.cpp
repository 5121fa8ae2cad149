/*
 * Takes one of the game's own video ads from the choice of advert to the payment. Init checks the
 * interval, picks an advert, and plays its cached clip or downloads it first. The clip's end or a
 * permitted skip brings up the end panel, whose close button runs onSuccess. A refusal is told by
 * Init's return value alone, a clip that fails later by onFail. The cache path depends on
 * inHouseAd, so it means something only after Init has made its pick.
 */
#include "online/ads/ui_ad_in_house.h"

#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/services/CloudFiles.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"

namespace pt {

namespace {

constexpr int MaxIconBytes = 1 << 20;

bool IsWebAddress(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

// A published file: an address on the web, or else a path in the backend's file store. Nothing on failure.
void Fetch(Object* owner, const std::string& address, int maxBytes, Action<std::optional<Bytes>> onDone) {
  if (IsWebAddress(address)) {
    HttpRequest request{address};
    request.maxBytes = static_cast<size_t>(maxBytes);
    Http::Send(request, {owner, [onDone](const HttpResponse& response) {
                           // A status other than 200 counts as a failure too, so that an error
                           // page is not taken for the file.
                           if (!response.ok() || response.status != 200) return onDone(std::nullopt);
                           onDone(response.body);
                         }});
    return;
  }
  // Empty parts are skipped, so a leading or doubled slash does no harm: /ads//a.mp4 becomes ads
  // and a.mp4.
  CloudFiles::Get(Strings::Split(address, '/', Strings::SplitMode::SkipEmpty), maxBytes,
                  {owner, [onDone](const Answer<Bytes>& answer) {
                     if (!answer.ok()) return onDone(std::nullopt);
                     onDone(answer.value);
                   }});
}

// The 32-bit FNV-1a digest, which is the same on every device and in every run.
int32_t StableHash(std::string_view text) {
  // Unsigned, because the multiplication below is meant to wrap around, and signed overflow would
  // be undefined.
  uint32_t hash = 2166136261U;
  // The cast to uint8_t keeps bytes above 127 from being sign-extended where char is signed, which
  // would change the digest between platforms.
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619U;
  return static_cast<int32_t>(hash);
}

}  // namespace

REGISTER_COMPONENT(ui_ad_in_house);

bool MainUI::OpenInHouseAd(const Action<>& onSuccess, const Action<>& onFail) {
  // The panel covers the popups too, since a caller waits behind its waiting popup.
  const Ref<ui_ad_in_house> panel = Templates::Instantiate<ui_ad_in_house>("online/ui_ad_in_house");
  // Set before Init, which may already start the work whose failure needs it.
  panel->onFail = onFail;
  return panel->Init(onSuccess, ui_ad_in_house::ParseList(GameData::RemoteConfigInHouseAd()),
                     Locale::currentLanguage());
}

std::optional<std::vector<Packet_InHouseAd>> ui_ad_in_house::ParseList(std::string_view text) {
  try {
    auto list = FromJsonText<std::vector<Packet_InHouseAd>>(text);
    if (list) return std::move(*list);
  } catch (const JsonError& error) {
    Log::Warning(std::string("The list of in-house ads does not read: ") + error.what());
  }
  return std::nullopt;
}

// The first pass gathers the ids that have an entry usable in this language, each once and in
// order of appearance; the second keeps the entries of each id. With Korean wanted, an advert with
// entries for "korean", "english" and any language keeps only the Korean one, an advert with just
// an any-language entry keeps that, and a purely English one is left out.
std::vector<Packet_InHouseAd> ui_ad_in_house::ForLanguage(const std::vector<Packet_InHouseAd>& list,
                                                          SystemLanguage language) {
  const std::string wanted = Strings::ToLower(EnumName(language));
  std::vector<std::string> ids;
  for (const Packet_InHouseAd& ad : list) {
    if (!ad.language.empty() && Strings::ToLower(ad.language) != wanted) continue;
    if (std::ranges::find(ids, ad.id) == ids.end()) ids.push_back(ad.id);
  }
  std::vector<Packet_InHouseAd> kept;
  for (const std::string& id : ids) {
    const auto ofAdvert = [&](bool ownLanguage) {
      return std::ranges::any_of(list, [&](const Packet_InHouseAd& ad) {
        return ad.id == id && (ownLanguage ? Strings::ToLower(ad.language) == wanted : ad.language.empty());
      });
    };
    // Settled over the whole list before an entry is kept, so the order in which an advert's
    // variants are listed does not matter.
    const bool hasOwn = ofAdvert(true);
    for (const Packet_InHouseAd& ad : list) {
      if (ad.id != id) continue;
      if (hasOwn ? Strings::ToLower(ad.language) == wanted : ad.language.empty()) kept.push_back(ad);
    }
  }
  return kept;
}

// The name depends on the address alone, so a changed clip needs a new address to reach a device
// that still keeps the old one. The digest is signed, and a name may therefore begin with a minus.
std::string ui_ad_in_house::GetLocalFilePath(std::string_view url) {
  return std::to_string(StableHash(url)) + ".mp4";
}

std::filesystem::path ui_ad_in_house::AdVideoCachePath() const {
  return DataFolder::CachePath(GetLocalFilePath(inHouseAd.adVideoURL));
}

void ui_ad_in_house::OnCreate() {
  videoPlayer = code_obj_video_player.get();
  code_btn_click_ad->onClick.Add(this, &ui_ad_in_house::OnClick_code_btn_click_ad);
  code_btn_ok->onClick.Add(this, &ui_ad_in_house::OnClick_code_btn_ok);
  code_btn_skip_ad->onClick.Add(this, &ui_ad_in_house::OnClick_code_btn_skip_ad);
  code_btn_close->onClick.Add(this, &ui_ad_in_house::OnClick_code_btn_close);
  code_obj_end_ad->SetActive(false);
}

bool ui_ad_in_house::Init(Action<> onSuccess_,
                          const std::optional<std::vector<Packet_InHouseAd>>& inHouseAdList,
                          SystemLanguage systemLanguage) {
  const int64_t now = Clock::UtcNow().Ticks();
  // A missing or unreadable time counts as 0, which lies so far back that the interval test lets
  // the ad through.
  const int64_t last =
      Strings::TryParseInt64(Preferences::GetString(PrefsKeys::IN_HOUSE_AD, "0")).value_or(0);
  // After 100 seconds the test refuses, after exactly 300 it passes. This refusal leaves the
  // stored time alone, so trying again too early does not prolong the wait.
  if (static_cast<double>(now - last) / TimeSpan::TicksPerSecond < SecondsBetweenAds) {
    AnalyticsManager::LogEvent("inHouseAd_fail_time", true);
    Remove();
    return false;
  }
  // Before anything else can refuse, so that a refused attempt counts too.
  Preferences::SetString(PrefsKeys::IN_HOUSE_AD, std::to_string(now));

  // An unreadable list and one without a fitting advert both come out as an empty vector, so a
  // single test handles the two.
  const std::vector<Packet_InHouseAd> candidates =
      inHouseAdList ? ForLanguage(*inHouseAdList, systemLanguage) : std::vector<Packet_InHouseAd>();
  if (candidates.empty()) {
    AnalyticsManager::LogEvent("inHouseAd_fail", true);
    Remove();
    return false;
  }

  onSuccess = std::move(onSuccess_);
  inHouseAd = Random::Pick(candidates);
  time = static_cast<float>(inHouseAd.lockTime);
  // The handlers go on before the clip is opened further down, so that none of its events is
  // missed.
  videoPlayer->onPrepared.Add(this, [this] { videoPlayer->Play(); });
  videoPlayer->onEnded.Add(this, &ui_ad_in_house::OnFinishAdMovie);
  videoPlayer->onStarted.Add(this, [this] { code_obj_loading->SetActive(false); });
  // A kept clip that does not play would spoil every later showing, so it is fetched again next time.
  videoPlayer->onError.Add(this, [this](const std::string& error) {
    Files::Delete(AdVideoCachePath());
    FailVideo(error);
  });
  if (Files::Exists(AdVideoCachePath())) {
    PlayVideo(true);
  } else {
    DownloadAndSaveVideo();
  }
  DownloadAppIcon();
  AnalyticsManager::LogEvent("inHouseAd_show", true);
  return true;
}

// The lock counts down with every update, whether or not the clip has started.
void ui_ad_in_house::OnUpdate() {
  time = std::max(time - Time::Delta(), 0.0F);
  // A clip without a lock is free to skip at once, so its ring is full from the start.
  const float lockTime = static_cast<float>(inHouseAd.lockTime);
  // With a lock of 10 seconds and 4 left, the ring stands at (10 - 4) / 10 = 0.6.
  code_img_circle->SetFillAmount(lockTime > 0 ? (lockTime - time) / lockTime : 1);
  // The cast cuts off the fraction, so 4.7 seconds reads 4, and the last second reads 0 until the
  // skip text replaces it.
  code_text_skip_time->SetText(time <= 0 ? Locale::Get("ui.inHouseAd.skip")
                                         : std::to_string(static_cast<int>(time)));
}

void ui_ad_in_house::PlayVideo(bool isUseLocal) {
  // Only a cached clip is played: a path in the file store cannot be streamed.
  if (!isUseLocal) return FailVideo("the clip is not cached");
  videoPlayer->Open(AdVideoCachePath());
}

void ui_ad_in_house::DownloadAndSaveVideo() {
  Fetch(this, inHouseAd.adVideoURL, MaxVideoBytes,
        {this, [this](const std::optional<Bytes>& bytes) {
           if (!bytes) return FailVideo("the clip cannot be fetched from " + inHouseAd.adVideoURL);
           // Tested before the write, because Init goes by the file's existence alone and would
           // take whatever lies in the cache for a clip.
           if (!Mp4Duration(*bytes))
             return FailVideo("what came from " + inHouseAd.adVideoURL + " is no clip");
           if (!Files::Write(AdVideoCachePath(), *bytes)) return FailVideo("the clip cannot be kept");
           PlayVideo(true);
         }});
}

// Runs beside the clip's download. A failure here is only logged, and the ad goes on without the
// icon.
void ui_ad_in_house::DownloadAppIcon() {
  Fetch(this, inHouseAd.appIconURL, MaxIconBytes,
        {this, [this](const std::optional<Bytes>& bytes) {
           std::optional<Picture> picture = bytes ? Picture::Decode(*bytes) : std::nullopt;
           if (!picture) return Log::Warning("The in-house ad's icon cannot be had: " + inHouseAd.appIconURL);
           code_img_app->SetPicture(std::move(*picture));
         }});
}

void ui_ad_in_house::OnClick_code_btn_ok() {
  // An advert without a store address opens nothing, but its click is logged all the same.
  if (!inHouseAd.aosStoreURL.empty()) Device::OpenLink(inHouseAd.aosStoreURL);
  AnalyticsManager::LogEvent("inHouseAd_click", true);
}

void ui_ad_in_house::OnClick_code_btn_skip_ad() {
  // The button can be pressed during the lock; such a press simply does nothing.
  if (time <= 0) OnFinishAdMovie();
}

// Reached both from the clip's own end and from a skip. It pays nothing yet: the reward waits for
// the close button on the end panel.
void ui_ad_in_house::OnFinishAdMovie() {
  videoPlayer->Stop();
  code_btn_skip_ad->SetActive(false);
  code_obj_end_ad->SetActive(true);
}

void ui_ad_in_house::OnClick_code_btn_close() {
  // Called before Remove, which destroys the object that holds the callback.
  onSuccess();
  Remove();
}

// The request that opened the panel then ends as one that found no ad, and its caller says so.
void ui_ad_in_house::FailVideo(const std::string& reason) {
  Log::Warning("The in-house ad cannot be shown: " + reason);
  // Taken out of the member first, since that goes with the panel, and called last, so that the
  // caller finds the panel already removed.
  const Action<> fail = std::exchange(onFail, {});
  Remove();
  fail();
}

void ui_ad_in_house::Remove() { object().Destroy(); }

}  // namespace pt
