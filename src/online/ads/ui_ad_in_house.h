#pragma once

// The game's own video ad, for when no ad network has one: a clip of another of our games, a lock before it
// may be skipped, the way to that game's store page, and the ad's reward when the player closes it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/RecordFields.h"
#include "platform/media/VideoPlayer.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt {

// One advert of the remote list. Entries with the same id are the language variants of one advert.
struct Packet_InHouseAd {
  std::string id;
  // Empty for any language, else a language's name in any case, such as "korean".
  std::string language;
  // A path in the backend's file store, or a web address.
  std::string appIconURL;
  std::string adVideoURL;
  std::string iosStoreURL;
  std::string aosStoreURL;
  // Seconds before the clip may be skipped.
  int lockTime = 0;

  RECORD_FIELDS(id, language, appIconURL, adVideoURL, iosStoreURL, aosStoreURL, lockTime)
};

class ui_ad_in_house : public Component {
 public:
  static constexpr double SecondsBetweenAds = 300;
  static constexpr int MaxVideoBytes = 4 << 20;

  // The list as the remote configuration holds it; none for empty or unreadable text.
  static std::optional<std::vector<Packet_InHouseAd>> ParseList(std::string_view text);
  // What may be shown in that language: per advert its own language's entries where it has any, else those
  // for every language.
  static std::vector<Packet_InHouseAd> ForLanguage(const std::vector<Packet_InHouseAd>& list,
                                                   SystemLanguage language);
  // The cached clip's file name: a digest of its address.
  static std::string GetLocalFilePath(std::string_view url);

  // False when it refused, and removed itself: too soon after the last one, or no advert for the language.
  // `onSuccess` pays, when the player closes the panel.
  bool Init(Action<> onSuccess, const std::optional<std::vector<Packet_InHouseAd>>& inHouseAdList,
            SystemLanguage systemLanguage);
  std::filesystem::path AdVideoCachePath() const;

  void OnClick_code_btn_click_ad() { OnClick_code_btn_ok(); }
  void OnClick_code_btn_ok();
  void OnClick_code_btn_skip_ad();
  void OnClick_code_btn_close();

  // Hears of a clip that can be neither fetched nor played; the panel has gone by then.
  Action<> onFail;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void PlayVideo(bool isUseLocal);
  void DownloadAndSaveVideo();
  void DownloadAppIcon();
  void OnFinishAdMovie();
  void FailVideo(const std::string& reason);
  void Remove();

  Bound<VideoPlayer> code_obj_video_player{this, "code_obj_video_player"};
  Bound<Button> code_btn_click_ad{this, "code_btn_click_ad"};
  Bound<SceneObject> code_obj_loading{this, "code_obj_loading"};
  Bound<Button> code_btn_skip_ad{this, "code_btn_skip_ad"};
  Bound<Image> code_img_circle{this, "code_img_circle"};
  Bound<Text> code_text_skip_time{this, "code_text_skip_time"};
  Bound<SceneObject> code_obj_end_ad{this, "code_obj_end_ad"};
  Bound<Button> code_btn_close{this, "code_btn_close"};
  Bound<Button> code_btn_ok{this, "code_btn_ok"};
  Bound<Text> code_text_ok{this, "code_text_ok"};
  Bound<Image> code_img_app{this, "code_img_app"};

  Ref<VideoPlayer> videoPlayer;
  Action<> onSuccess;
  Packet_InHouseAd inHouseAd;
  float time = 15;
};

}  // namespace pt
