#pragma once

// Decides when the operators' two notices, a text and a banner picture, pop up: when one is new, or again two
// hours after it was last closed, unless the player asked not to see it again that day. The banner is
// downloaded once per version and kept in a file.

#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/singletons/Singleton.h"
#include "platform/ui/Picture.h"
#include "quests/notices/NoticeImageData.h"
#include "quests/notices/NoticeTextData.h"

namespace pt {

class NoticeManager : public Singleton<NoticeManager> {
 public:
  static constexpr int ONE_HOUR_SEC = 3600;

  std::shared_ptr<NoticeTextData> textData;
  std::shared_ptr<NoticeImageData> imageData;
  bool isNewText = false;
  bool isNewImage = false;

  static std::filesystem::path NoticeImagePath();
  // The cached banner, or nothing when none is stored or it does not decode.
  static std::optional<Picture> NoticeSprite();

  // After the offline reward: reads both notices again, and each one that qualifies pops up.
  void RefreshNoticeData();
  void RefreshNoticeText(bool forceShow);
  void RefreshNoticeImage(bool forceShow);
  void TryShowNoticeText(bool forceShow);
  void TryShowNoticeImage(bool forceShow);
  void ShowNoticeImagePopup();

  // These write the first check's time when there is none.
  static bool CheckNoticeTextShowTime();
  static bool CheckNoticeImageShowTime();
  static bool IsNoticeImageDataExists();
  static bool CheckNoticeTextChanged(const NoticeTextData& record);
  static bool CheckNoticeImageVersion(const NoticeImageData& record);

  // Fetches the banner of the player's language for `owner`, from the web or from the backend's file store,
  // and keeps it. Nothing runs once the owner is gone.
  void DownloadImage(Component* owner, Action<> onEnd, Action<> onFailed = {});
};

}  // namespace pt
