// The cat's talk balloon, and the widgets that show how it takes to being petted.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/world_ui/CatAttachUI.h"
#include "platform/base/Format.h"
#include "social/SNGManager.h"
#include "world/input/InputX.h"

namespace pt {
namespace {

// Fades the cat's spoken line in and out in a balloon, and redraws the state of a running
// interaction about five times a second until the cat or the interaction is gone. The balloon's
// tweens and its hiding routine are kept in members, so a new line can cancel the old ones before
// it starts its own. The status loop sets its widgets afresh on each pass, and shares
// descriptionTimer with the code that hides them.
constexpr float TalkFadeInSeconds = 1.5f;
constexpr float TalkFadeOutSeconds = 1;
constexpr float TalkExtraSeconds = 3;
constexpr float StatusInterval = 0.2f;
constexpr float SlideDistance = 340;
constexpr float SlideSeconds = 1;
constexpr float TouchEffectSeconds = 1.2f;

}  // namespace

void CatInfoPopup::DisplayCatTalk(const std::string& talkStr) {
  if (lockTalkChange || !object().activeInHierarchy()) return;
  // A messenger cat ignores talkStr and says its owner's message; if that is empty, the text
  // already in the balloon stays.
  if (data->type != CatType::messenger) {
    catTalkText->SetText(talkStr);
  } else if (const std::string& message = data->messengerCatData.ownerInfo.message; !message.empty()) {
    catTalkText->SetText(message);
  }

  // A routine left over from the previous line would otherwise reach its SetActive(false) and hide
  // the new line too early.
  talkSequence.Kill();
  talkBalloonScaleTween.Kill();
  talkRoutine.Stop();
  talkBalloon.SetActive(!catTalkText->text().empty());
  if (cat && cat->ui && !catTalkText->text().empty()) cat->ui->HideCatTalkUI();
  if (cat && cat->sngQuest) {
    // A request stays up until it is met, and it is the one balloon that asks.
    if (cat->ui) cat->ui->SetRequestSpokenOnScreen(true);
    talkBalloon->SetAlpha(1);
    talkBalloon->transform().SetLocalScale(1);
  } else {
    StartRoutine(talkRoutine, ShowTalkBalloon());
  }
}

Routine CatInfoPopup::ShowTalkBalloon() {
  talkBalloon->SetAlpha(0);
  talkSequence = Tween::Sequence(this)
                     .Append(talkBalloon->FadeTo(1, TalkFadeInSeconds))
                     .AppendInterval(talkUIShowTime)
                     .Append(talkBalloon->FadeTo(0, TalkFadeOutSeconds));
  Transform& balloon = talkBalloon->transform();
  balloon.SetLocalScale(0.1f);
  talkBalloonScaleTween = Tween::Sequence(this)
                              .Append(balloon.ScaleTo(1.1f, 0.3f).SetEase(Ease::InOutSine))
                              .Append(balloon.ScaleTo(1, 0.2f).SetEase(Ease::InOutSine));
  // The fades and the pause take talkUIShowTime + 2.5 seconds (1.5 in, 1 out), so 3 extra seconds
  // switch the balloon off half a second after it has faded.
  co_await Seconds(talkUIShowTime + TalkExtraSeconds);
  talkBalloon.SetActive(false);
}

void CatInfoPopup::DisplayUpdatableUI(Ref<CatInteraction> interaction) {
  if (interaction) StartRoutine(updateTimerRoutine, FollowInteraction(interaction));
}

Routine CatInfoPopup::FollowInteraction(Ref<CatInteraction> interaction) {
  while (cat && interaction) {
    UpdateInteractionTimer(*interaction);
    const bool sitsUp = SNGManager::IsMyData() && (interaction->interActionState == InteractionState::pose ||
                                                   interaction->interActionState == InteractionState::start);
    poseGO.SetActive(sitsUp);
    catEffectItemListGO.SetActive(sitsUp && OffersCatEffectItems());
    busyGO.SetActive(!cat->IsOnCatEffect() && cat->IsBusy());
    normalGO.SetActive(!cat->IsOnCatEffect() && !cat->IsBusy());
    stateDescriptionGO.SetActive(descriptionTimer > 0);
    // Lowered after its use above, so a descriptionTimer of 1 keeps the description up for about
    // five passes.
    descriptionTimer -= StatusInterval;
    co_await Seconds(StatusInterval);
  }
}

void CatInfoPopup::UpdateInteractionTimer(const CatInteraction& interaction) {
  // Resting takes precedence over sulking and refusing, so at most one icon shows.
  const bool rests = interaction.isRubCoolTime;
  const bool sulks = !rests && interaction.interActionState == InteractionState::sulkCoolTime;
  const bool refuses = !rests && interaction.interActionState == InteractionState::refuse;
  timerIcon_rubCooltime.SetActive(rests);
  timerIcon_sulk.SetActive(sulks);
  timerIcon_refuse.SetActive(refuses);
  timerGO.SetActive(rests || sulks || refuses);
  // A remainCoolTime of 125.7 is cut to 125 and shown as 2:05; a negative one shows as 0:00.
  const int seconds = std::max(static_cast<int>(interaction.remainCoolTime), 0);
  timerText->SetText(Format("{0}:{1:D2}", seconds / 60, seconds % 60));
}

void CatInfoPopup::HideInteractionUI() {
  for (const Binding* part :
       std::initializer_list<const Binding*>{&rubGaugeGO, &rubArea, &rubHand, &touchHand, &stateDescriptionGO,
                                             &timerGO, &busyGO, &poseGO, &catEffectItemListGO}) {
    part->SetActive(false);
  }
  // FollowInteraction is not stopped here; with the timer at zero, its next pass keeps the
  // description hidden.
  descriptionTimer = 0;
  normalGO.SetActive(true);
}

void CatInfoPopup::EventHalfHideUI(bool moveDown) {
  // Asking for the position the panel already has changes nothing, so a repeated event does not
  // restart the slide.
  if (std::exchange(isMovedDown, moveDown) == moveDown) return;
  // A cat that is busy with the player should not say so.
  availability.SetActive(!moveDown);
  catInfoMainPannel->AnchoredMoveTo({0, moveDown ? -SlideDistance : 0}, SlideSeconds);
}

void CatInfoPopup::PlayTouchEffect() {
  HideTouchEffect();
  touchEffect.SetActive(true);
  touchEffect->SetScreenPosition(InputX::mousePosition());
  // Without this, a second touch one second after the first would lose its effect 0.2 seconds
  // later, when the first timer runs out.
  hideTouchEffectRoutine.Stop();
  hideTouchEffectRoutine = After(TouchEffectSeconds, [this] { HideTouchEffect(); });
}

}  // namespace pt
