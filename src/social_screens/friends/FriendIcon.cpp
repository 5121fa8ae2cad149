/*
 * Draws one player's row and answers the taps on it. UpdateUI derives what is visible from the
 * stored player: the picture, the style of the name, the heart and the follow button. While no
 * picture is shown, OnUpdate keeps looking into the thumbnail cache, so a row needs no callback
 * when a download ends. Both tap handlers ask the user first and act only on a yes.
 */
#include "social_screens/friends/FriendIcon.h"

#include <algorithm>

#include "foundation/player/PlayData.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/friends/SNGFriendListPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr Color VisitedColor{0.46f, 0.46f, 0.46f, 1};
constexpr Color NotVisitedColor{0.33f, 0.45f, 0.86f, 1};
// How often a row without a picture looks into the cache.
constexpr float PicturePollSeconds = 0.3f;

bool Lists(const std::vector<FriendInfo>& list, const std::string& uid) {
  return std::ranges::any_of(list, [&](const FriendInfo& fi) { return fi.uid == uid; });
}

}  // namespace

REGISTER_COMPONENT(FriendIcon);

void FriendIcon::OnCreate() {
  button->onClick.Set(this, &FriendIcon::OnClickVisit);
  // The follow button is optional in the layout, so each use of it is guarded.
  if (followButton) followButton->onClick.Set(this, &FriendIcon::OnClickFollow);
}

void FriendIcon::SetFriendData(const FriendInfo& friendInfo, ClickAction action) {
  Init(friendInfo);
  // Has to be set before the UpdateUI call, which decides from it whether the follow button shows.
  clickAction = action;
  UpdateUI();
}

void FriendIcon::UpdateUI() {
  const ThumbnailData* cached =
      ThumbnailManager::Instance() ? ThumbnailManager::Instance()->GetLoadedThumbnail(Data.uid) : nullptr;
  // A picture in the player's own record wins over the cached one; with neither, the empty sprite
  // makes SetTexture bring up the placeholder.
  SetTexture(Data.thumbnailTex ? Data.thumbnailTex : cached ? cached->tex : Sprite());
  // Another player's words: drawn as they are, never as markup.
  snsNameText->SetText(Data.Nickname());
  const bool visited = PlayData::MyData().IsWentIslandToday(Data.snsId);
  snsNameText->SetBold(!visited);
  snsNameText->SetColor(visited ? VisitedColor : NotVisitedColor);
  const Ref<SNGManager> social = SNGManager::Instance();
  // The heart needs the player in both lists; a follow in one direction leaves it off.
  heart.SetActive(social && Lists(social->followList, Data.uid) && Lists(social->followerList, Data.uid));
  if (followButton)
    followButton.SetActive(offerFollow && clickAction == ClickAction::Follow &&
                           !(social && social->IsFollow(Data.uid)));
  button->onClick.Set(this, &FriendIcon::OnClickVisit);
}

void FriendIcon::OnUpdate() {
  if (thumbnail->object().activeSelf() || Data.uid.empty() || !ThumbnailManager::Instance()) return;
  // Unscaled time keeps the looks coming at the same pace however the game's clock runs. The
  // counter starts at 0, so the first update looks at once.
  pictureLook -= Time::UnscaledDelta();
  if (pictureLook > 0) return;
  pictureLook = PicturePollSeconds;
  if (const ThumbnailData* cached = ThumbnailManager::Instance()->GetLoadedThumbnail(Data.uid))
    SetTexture(cached->tex);
}

void FriendIcon::SetTexture(const Sprite& thumbnailTex) {
  emptyIcon.SetActive(!thumbnailTex);
  thumbnail.SetActive(static_cast<bool>(thumbnailTex));
  if (thumbnailTex) thumbnail->SetSprite(thumbnailTex);
}

void FriendIcon::SetButtonEnabled(bool enabled) {
  button->SetInteractable(enabled);
  if (followButton) followButton->SetInteractable(enabled);
}

void FriendIcon::OnClickVisit() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (SNGManager::IsBannedUser(Data.uid)) {
    popups->Alert(" ", Locale::Get("ui.sng.alreadyBanned"));
    return;
  }
  if (Data.uid == AuthenticationManager::Instance()->UserId()) return;
  // Copied, so that a yes concerns the player asked about even if the row is given another one
  // meanwhile.
  const FriendInfo fi = Data;
  popups->Confirm(" ", Locale::Get("ui.sng.willYouVisitIsland", fi.Nickname()), Locale::Get("ui.btn.yes"),
                  Locale::Get("ui.btn.no"), Unowned{[fi] {
                    if (const Ref<SNGManager> social = SNGManager::Instance()) social->VisitWithBanCheck(fi);
                  }});
  MainUI::PreventTouchUntil(10);
}

void FriendIcon::OnClickFollow() {
  const FriendInfo fi = Data;
  // A successful follow redraws the row, because its follow button and heart depend on the
  // manager's lists.
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.title.notice"), Locale::Get("ui.sng.followConfirmText"),
      Locale::Get("ui.btn.follow"), Locale::Get("ui.btn.no"),
      {this, [this, fi] { SNGFriendListPopup::FollowUser(fi, {this, [this] { UpdateUI(); }}, {}); }});
  MainUI::PreventTouchUntil(10);
}

}  // namespace pt
