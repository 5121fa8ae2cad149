/*
 * Hangs balloons and marks over a cat's head. They are all made by MakeBalloon under one anchor,
 * which OnLateUpdate keeps above the head while it has something to show. Brief balloons go
 * through ShowBriefly and remove themselves, while marks go through ShowMark and stay until
 * dismissed. The picture of a travelling cat's owner may come later than its mark, so OnUpdate
 * looks for it in the thumbnail cache until it is there.
 */
#include "cats/world_ui/CatAttachUI.h"

#include <algorithm>

#include "cats/interaction/CatCollider.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "social/ThumbnailManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

// From the head's bone to just over the ears, for a cat of ordinary size.
constexpr float HeadRoom = 1.25f;
// From the top of what the cat wears on its head, such as a tall hat or a pair of rabbit's ears.
constexpr float HatRoom = 0.15f;
constexpr double CounterInterval = 0.12;
constexpr float CounterRise = 45;
constexpr float TalkFaceScale = 1.5f;
constexpr float ThumbnailPollSeconds = 0.3f;

// Grows past the wanted size and then settles: a scale of 1.5 goes to 1.8 in 0.2 seconds and back
// to 1.5 in another 0.15.
void Pop(SceneObject& balloon, float scale) {
  Tween::Sequence(&balloon)
      .Append(balloon.ScaleTo(scale * 1.2f, 0.2f).SetEase(Ease::InOutSine))
      .Append(balloon.ScaleTo(scale, 0.15f).SetEase(Ease::InOutSine));
}

void ShowBriefly(SceneObject& balloon, float fadeSeconds, float holdSeconds) {
  const Ref<Widget> widget = balloon.RequireComponent<Widget>();
  widget->SetAlpha(0);
  Tween::Sequence(&balloon)
      .Append(widget->FadeTo(1, fadeSeconds))
      .AppendInterval(holdSeconds)
      .Append(widget->FadeTo(0, fadeSeconds));
  // The length of the whole sequence above: two fades of 0.4 and a hold of 0.8 make 1.6 seconds.
  // The two have to change together, or the balloon is cut off early or lingers unseen.
  balloon.Destroy(2 * fadeSeconds + holdSeconds);
}

template <class T>
Ref<T> PartOf(Ref<SceneObject> balloon, std::string_view name) {
  return balloon->FindNearest(name)->RequireComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(CatAttachUI);

// Accepts an empty reference and leaves it empty, which is what lets ShowMark make a new mark
// later.
void CatAttachUI::Dismiss(Ref<SceneObject>& balloon) {
  if (balloon) balloon->DestroyImmediately();
  balloon = nullptr;
}

void CatAttachUI::Show(bool show) {
  // Kept even when there is no anchor yet, since MakeBalloon reads it when it makes one.
  isShown = show;
  if (anchor) anchor->SetActive(show);
}

void CatAttachUI::DiplayChuru(int num) {
  // A call within 0.12 seconds of the last counter is dropped, and its number is not added to a
  // later one.
  if (Time::SinceSceneLoad() - lastDisplayedTime < CounterInterval) return;
  lastDisplayedTime = Time::SinceSceneLoad();
  const Ref<SceneObject> counter = MakeBalloon("TreatCounter");
  PartOf<Text>(counter, "resouceText")->SetText(Format("+{0}", num));
  counter->LocalMoveAxisTo(1, CounterRise, 1).SetEase(Ease::OutCubic);
  Pop(*counter, 1);
  ShowBriefly(*counter, 0.4f, 0.8f);
}

void CatAttachUI::DisplayCatTalkUI(TalkBallonType type) {
  // The old balloon goes first, even when the new one is then held back.
  Dismiss(talkUI);
  if (requestSpokenOnScreen) return;
  talkUI = MakeBalloon("ThinkBalloon");
  talkUI->FindNearest("talkUI_talk")->SetActive(type == TalkBallonType::talk);
  talkUI->FindNearest("talkUI_question")->SetActive(type == TalkBallonType::question);
  talkUI->FindNearest("ssLoveUIObject")->SetActive(type == TalkBallonType::ssLove);
  Pop(*talkUI, type == TalkBallonType::talk ? TalkFaceScale : 1);
  ShowBriefly(*talkUI, 0.4f, talkUIShowTime);
}

void CatAttachUI::ShowSSTalkBalloon(const std::string& talkKey) {
  Dismiss(ssTalkBalloon);
  ssTalkBalloon = MakeBalloon("SpeechBalloon");
  PartOf<Text>(ssTalkBalloon, "ssTalkBalloonText")->SetText(Locale::Get(talkKey));
  ShowBriefly(*ssTalkBalloon, 0.5f, talkUIShowTime);
}

void CatAttachUI::ShowInviteIcon(bool show) { ShowMark(inviteIcon, "InviteMark", show); }
void CatAttachUI::DisplayRequestInteraction(bool show) { ShowMark(RequestBalloonGO, "RubRequest", show); }
void CatAttachUI::DisplayRequestSocialCatRequest(bool show) {
  ShowMark(SocialCatRequest, "FriendRequest", show);
  // The mark is made but hidden while the request is spoken on the screen, so that
  // SetRequestSpokenOnScreen(false) can bring it back.
  if (SocialCatRequest) SocialCatRequest->SetActive(!requestSpokenOnScreen);
}
void CatAttachUI::SetRequestSpokenOnScreen(bool spoken) {
  requestSpokenOnScreen = spoken;
  // A talk balloon is removed for good, while the friend's request below is only hidden.
  if (spoken) Dismiss(talkUI);
  if (SocialCatRequest) SocialCatRequest->SetActive(!spoken);
}
void CatAttachUI::HideGuestBalloon() { Dismiss(GuestBalloonGO); }
void CatAttachUI::ShowTravelIcon() {
  // Changes the picture of a guest balloon that is already up and does not make one.
  if (GuestBalloonGO) ShowGuestPicture("Guest.travel");
}

// The visit state matters only for a guest, and the travel data only for a messenger. Residents
// and tutorial cats lose just the guest balloon; other marks stay as they are.
void CatAttachUI::DisplayGuestBalloon(CatType type, const MessengerCatData* travel, VisitState visit) {
  switch (type) {
    case CatType::resident:
    case CatType::tutorial: return HideGuestBalloon();
    case CatType::guest:
      return ShowGuestPicture(visit == VisitState::Exit ? "Guest.guestOut" : "Guest.guest");
    case CatType::eventGuest: return ShowMark(travelSale, "SaleMark", true);
    case CatType::messenger: return ShowOwner(travel);
    default:
      if (Runtime::IsDebugBuild()) Log::Error(Format("DisplayGuestBalloon: No cat type found: {0}", type));
  }
}

void CatAttachUI::ShowGuestPicture(const char* spriteKey) {
  // Does nothing when the balloon is already up, so a second call swaps the picture without
  // another pop.
  ShowMark(GuestBalloonGO, "GuestBalloon", true);
  PartOf<Image>(GuestBalloonGO, "guestImage")->SetSprite(ImageData::Get(spriteKey));
}

void CatAttachUI::ShowOwner(const MessengerCatData* travel) {
  ShowMark(TravelIconObj, "TravelMark", true);
  if (!travel) return;
  PartOf<Text>(TravelIconObj, "nickNameText")->SetText(travel->ownerInfo.nickname);
  // Copied because OnUpdate needs the owner's uid after this call has returned.
  messengerCatData = *travel;
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  const std::string& owner = travel->ownerInfo.uid;
  if (!pictures || owner.empty()) return;
  if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(owner)) return OnReceiveThumbnail(*cached);
  // No handler is passed with the request below, so this flag is what makes OnUpdate watch the
  // cache for the picture.
  thumbnailDownloadPending = true;
  pictures->GetThumbnail(owner, false, {}, {});
}

void CatAttachUI::OnReceiveThumbnail(const ThumbnailData& thumbnail) {
  // Cleared even when the mark is gone or the picture is empty, which ends the polling.
  thumbnailDownloadPending = false;
  if (TravelIconObj && thumbnail.tex)
    PartOf<Image>(TravelIconObj, "ThumbnailImage")->SetSprite(thumbnail.tex);
}

void CatAttachUI::OnUpdate() {
  if (!thumbnailDownloadPending || !cooldownChecker.CheckTime(ThumbnailPollSeconds, Time::Delta())) return;
  const Ref<ThumbnailManager> pictures = ThumbnailManager::Instance();
  if (!pictures) return;
  // Whoever downloads the picture, it shows once it is cached.
  if (const ThumbnailData* cached = pictures->GetLoadedThumbnail(messengerCatData.ownerInfo.uid))
    OnReceiveThumbnail(*cached);
}

void CatAttachUI::ShowMark(Ref<SceneObject>& mark, const char* layout, bool show) {
  if (!show) return Dismiss(mark);
  if (mark) return;
  mark = MakeBalloon(layout);
  // Starts from nothing so that Pop makes it grow. A mark already up has returned above and does
  // not shrink and grow again.
  mark->SetLocalScale(0);
  Pop(*mark, 1);
}

Ref<SceneObject> CatAttachUI::MakeBalloon(const char* layout) {
  // Made with the first balloon, so a cat that never shows one has no anchor. The head is bound
  // here as well, because PlaceAnchor needs both.
  if (!anchor) {
    anchor = Templates::Instantiate("cats/balloons/Stack", &object());
    anchor->SetActive(isShown);
    head = Bind("Bip001 Head");
  }
  // OnLateUpdate passes over an empty anchor, which may therefore still be where the head was some
  // time ago. Without this the new balloon would start out there.
  PlaceAnchor();
  const Ref<SceneObject> balloon = Templates::Instantiate(std::string("cats/balloons/") + layout, anchor);
  // A balloon hangs over its cat, so a tap on it is a tap on the cat, and not on what lies behind.
  const Ref<Button> button = balloon->GetComponent<Button>();
  const Ref<CatCollider> collider = object().GetComponentInChildren<CatCollider>();
  if (button && collider) button->onClick.Add(collider.get(), &CatCollider::OnBalloonClick);
  // The newest goes on top, so that the others stay where they are.
  balloon->SetAsFirstSibling();
  return balloon;
}

void CatAttachUI::OnLateUpdate() {
  // With nothing to show, the search through the worn meshes is spared.
  if (anchor && isShown && anchor->childCount() > 0) PlaceAnchor();
}

// Over the ears, or over what the cat wears on its head when that stands taller.
void CatAttachUI::PlaceAnchor() {
  // The cat's own scale stretches both margins, so a cat of scale 2 gets 2.5 above the bone in
  // place of 1.25.
  const float scale = transform().localScale().y;
  Vec3 place = head->position() + WorldUp * HeadRoom * scale;
  for (const Ref<MeshRenderer>& worn : head->GetComponentsInChildren<MeshRenderer>()) {
    // Only the height changes, so the anchor stays straight above the bone. At scale 1 with the
    // bone at height 1, the place is at 2.25: a hat reaching 2.4 lifts it to 2.55, while one
    // reaching 2.0 changes nothing.
    if (worn->mesh() && worn->enabled()) place.y = std::max(place.y, worn->bounds().max.y + HatRoom * scale);
  }
  anchor->SetPosition(place);
}

}  // namespace pt
