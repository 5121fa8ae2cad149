#include "social_screens/profile/SNGProfilePopup.h"

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr float PicturePollSeconds = 0.3f;

const FriendInfo* VisitedFriend() {
  const auto& friendInfo = SNGManager::visitFriendInfo();
  return friendInfo ? &*friendInfo : nullptr;
}

}  // namespace

REGISTER_COMPONENT(SNGProfilePopup);

void PopupManager::OpenSNGProfilePopup() {
  if (CurrentSNGProfilePopup) return;
  const auto popup = Create<SNGProfilePopup>("social/SNGProfilePopup");
  popup->Show();
  Track(CurrentSNGProfilePopup, popup);
}

void SNGProfilePopup::OnCreate() {
  Popup::OnCreate();
  editNicknameButton->onClick.Set(this, [] { PopupManager::Instance()->OpenProfileNameEditPopup(); });
  changeMesageButton->onClick.Set(this, [] { PopupManager::Instance()->OpenProfileDescEditPopup(); });
  idCopyButton->onClick.Set(this, &SNGProfilePopup::OnClickIdCopy);
}

bool SNGProfilePopup::IsOwn() const { return SNGManager::IsMyData() || !VisitedFriend(); }

void SNGProfilePopup::OnShow() {
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  uid = IsOwn() ? auth->UserId() : VisitedFriend()->uid;
  thumbnailImage.SetActive(false);
  if (const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance()) {
    if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(uid))
      SetCurrentThumbnail(cached->tex);
    else
      pictures->GetThumbnail(uid, true, {}, {});
  }
  // TODO(social_screens): a new picture from the screenshot mode; the button stays shut until then.
  thumbnailButton->SetInteractable(false);
  const Ref<SNGManager> social = SNGManager::Instance();
  if (social) {
    social->RefreshFollowerList(false);
    social->RefreshFollowList(false);
  }
  RefreshAll();
  // TODO(social_screens): the ranking of contributors, the signboard's upgrade and today's visitors.
  editNickNameIcon.SetActive(IsOwn());
  editMessageIcon.SetActive(IsOwn());
  editNicknameButton->SetInteractable(IsOwn());
  changeMesageButton->SetInteractable(IsOwn());
  if (IsOwn() && !PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile))
    TutorialManager::Instance()->StartMiniTutorial(MiniTutorial::OpenProfile);
}

void SNGProfilePopup::OnUpdate() {
  if (thumbnailImage->object().activeSelf() || uid.empty() || !ThumbnailManager::Instance()) return;
  pictureLook -= Time::Delta();
  if (pictureLook > 0) return;
  pictureLook = PicturePollSeconds;
  if (const ThumbnailData* cached = ThumbnailManager::Instance()->GetLoadedThumbnail(uid))
    SetCurrentThumbnail(cached->tex);
}

void SNGProfilePopup::RefreshAll() {
  const Ref<SNGManager> social = SNGManager::Instance();
  const SaveData& shown = PlayData::Data();
  if (IsOwn()) {
    snsIdText->SetText(AuthenticationManager::Instance()->snsId);
    followCountText->SetText(std::to_string(social ? social->followList.size() : 0));
    followerCountText->SetText(std::to_string(social ? social->followerList.size() : 0));
    totalVisitCountText->SetText(std::to_string(shown.TotalContributionPoint()));
    todayVisitCountText->SetText(std::to_string(shown.TodayContributionPoint()));
  } else {
    const FriendInfo& friendInfo = *VisitedFriend();
    snsIdText->SetText(friendInfo.snsId);
    const int added = social ? social->addContributionPoitonOfFriend : 0;
    totalVisitCountText->SetText(std::to_string(shown.TotalContributionPoint() + added));
    todayVisitCountText->SetText(std::to_string(shown.TodayContributionPoint() + added));
    followCountText->SetText(friendFollowCount);
    followerCountText->SetText(friendFollowerCount);
    if (!pendingFriendCount) {
      pendingFriendCount = true;
      const std::string friendUid = friendInfo.uid;
      AuthenticationManager::Instance()->GetFollowCount(
          friendUid, {this, [this, friendUid](int follows) {
                        friendFollowCount = std::to_string(follows);
                        followCountText->SetText(friendFollowCount);
                        AuthenticationManager::Instance()->GetFollowerCount(
                            friendUid, {this, [this](int followers) {
                                          friendFollowerCount = std::to_string(followers);
                                          followerCountText->SetText(friendFollowerCount);
                                          pendingFriendCount = false;
                                        }});
                      }});
    }
  }
  RefreshNicknameAndMessage();
}

void SNGProfilePopup::RefreshNicknameAndMessage() {
  // Other players' words are drawn as they are, never as markup.
  if (IsOwn()) {
    const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
    inputFieldNickname->SetText(auth->snsNickname);
    inputField->SetText(auth->snsMessage);
    return;
  }
  const FriendInfo& friendInfo = *VisitedFriend();
  inputFieldNickname->SetText(friendInfo.nickname);
  inputField->SetText(Strings::IsBlank(friendInfo.message) ? "" : friendInfo.message);
}

void SNGProfilePopup::SetCurrentThumbnail(const Sprite& tex) {
  thumbnailImage.SetActive(static_cast<bool>(tex));
  if (tex) thumbnailImage->SetSprite(tex);
}

void SNGProfilePopup::SetTutorialMode(int step) {
  const bool lesson = step >= 0 && step <= 2;
  preventClose = lesson;
  editNicknameButton->SetInteractable(!lesson || step == 1);
  changeMesageButton->SetInteractable(!lesson || step == 2);
  idCopyButton->SetInteractable(!lesson);
  thumbnailButton->SetInteractable(!lesson);
}

void SNGProfilePopup::OnClickIdCopy() {
  const std::string code = IsOwn() ? AuthenticationManager::Instance()->snsId : VisitedFriend()->snsId;
  if (code.empty()) return;
  Device::SetClipboard(code);
  PopupManager::Instance()->Alert(Locale::Get("ui.sng.success"), Locale::Get("ui.sng.idCopiedToClipboard"));
}

}  // namespace pt
