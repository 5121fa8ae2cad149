// The buttons and the course of a show. What a show does is in InteractionDecoEvents.cpp.

#include "world/decorations/InteractionDecoItem.h"

#include "cats/animation/CatAnimator.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/utility/PTUtility.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "ui/hud/MainUI.h"
#include "ui/sound/SoundManager.h"
#include "world/decorations/DecoCollider.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

// Alpha alone only changes how the group looks, so touch is switched along with it; otherwise an
// invisible group could still take taps.
void ShowGroup(Widget& group, bool show) {
  group.SetAlpha(show ? 1 : 0);
  group.SetTouchable(show);
}

}  // namespace

REGISTER_COMPONENT(InteractionDecoItem);

// The base runs first because the erase below needs actionDecoAnimator. The search starts at the
// parent, so it also finds that animator; left in the list, it would be triggered twice by the
// result animation.
void InteractionDecoItem::OnCreate() {
  ActionDecoItem::OnCreate();
  subAnimators = object().parent()->GetComponentsInChildren<Animator>();
  std::erase(subAnimators, actionDecoAnimator);

  Templates::Instantiate("world/DecoButtons", Bind("uiTransform"));
  canvasGroup = Bind<Widget>("canvasGroup");
  playButton = Bind<Button>("playButton");
  onButton = Bind<Button>("onButton");
  offButton = Bind<Button>("offButton");
  waitIcon = Bind("waitIcon");
  playButton->onClick.Add(this, &InteractionDecoItem::PlayButtonClick);
  onButton->onClick.Add(this, &InteractionDecoItem::OnButtonClick);
  offButton->onClick.Add(this, &InteractionDecoItem::OffButtonClick);
}

void InteractionDecoItem::OnStart() {
  if (InitDecoCollider()) ShowUI();
}

bool InteractionDecoItem::InitDecoCollider() {
  // The catalogue knows the bare name, so "Lamp (Clone)" is looked up as "Lamp".
  const std::string key = Strings::Trim(Strings::Replace(actionDecoName, "(Clone)", ""));
  const DecoItem* item = GameData::FindDecoItem(key);
  if (!item) {
    Log::Error("decoItem data not found: " + key);
    return false;
  }
  // Written in both cases, so the collider of a decoration outside the super-special set holds
  // null.
  GetComponentInParent<DecoCollider>()->ssDecoItem = item->setName == GameData::SuperSpecial ? item : nullptr;
  return true;
}

// Starts from nothing shown, then adds what fits. For a switch, no active switch gives the on
// button, this one active gives the off button, and another one active gives neither.
void InteractionDecoItem::ShowUI() {
  HideUI();
  if (interactionType == InteractionType::OneTime) {
    playButton->SetActive(true);
  } else if (interactionType == InteractionType::Switch) {
    // While one switch is on the others can't be, so they offer nothing.
    onButton->SetActive(!DecoManager::Instance()->activeSwitchInteractionItem);
    offButton->SetActive(IsShowRunning());
  }
}

void InteractionDecoItem::HideUI() {
  for (const Ref<Button>& button : {playButton, onButton, offButton}) button->SetActive(false);
  waitIcon->SetActive(false);
}

// Hiding the group leaves the buttons' own active states alone, so showing it again brings back
// what ShowUI last chose.
void InteractionDecoItem::ShowCanvasGroup() { ShowGroup(*canvasGroup, true); }
void InteractionDecoItem::HideCanvasGroup() { ShowGroup(*canvasGroup, false); }

void InteractionDecoItem::PlayButtonClick() {
  MainUI::PreventTouchUntil();
  Play();
}

// Registers with the DecoManager before anything starts, because EndShow does nothing for a show
// that isn't registered. The timer comes last and carries the show to its end.
void InteractionDecoItem::Play() {
  if (interactionType != InteractionType::OneTime) return;
  ActivateInteractionItem();
  playButton->SetActive(false);
  RunEvents(startEvent);
  if (IsMusicVideoGame()) UpdateMusicVideoGameResult();
  StartRoutine(showTimer, TimeShow());
}

// Runs a one-time show in two waits: first for the cat, at most timeOut seconds, then for playTime
// counted from its start. With both at 30, a cat that starts after 12 seconds gives a show that
// ends at 42, and one that never starts ends it at 30.
Routine InteractionDecoItem::TimeShow() {
  const double giveUpAt = Time::SinceStart() + timeOut;
  co_await Until([&] { return isAnimationStarted || Time::SinceStart() >= giveUpAt; });
  // The first wait ends for either of two reasons, so the flag is tested again to skip the playing
  // time when no cat came.
  if (isAnimationStarted) {
    const double endAt = Time::SinceStart() + playTime;
    co_await Until([&] { return interrupt || Time::SinceStart() >= endAt; });
    // A cat that was called away never shows its result.
    if (IsMusicVideoGame()) co_await Until([this] { return musicVideoResultAnimationEnd || !usingCatAI; });
  }
  EndShow();
  // Comes after EndShow, which takes the show off the manager's records that ShowUI reads for a
  // switch.
  ShowUI();
}

void InteractionDecoItem::OnButtonClick() {
  MainUI::PreventTouchUntil();
  // ShowUI decided on the button when it last ran, and another switch may have come on since, so
  // the condition is tested again at the tap. On itself doesn't test it.
  if (interactionType == InteractionType::Switch && !DecoManager::Instance()->activeSwitchInteractionItem)
    On();
}

void InteractionDecoItem::On() {
  ActivateInteractionItem();
  RunEvents(startEvent);
}

void InteractionDecoItem::OffButtonClick() {
  MainUI::PreventTouchUntil();
  Off();
}

// Needs no test of its own for whether the switch is on, since EndShow returns early when it
// isn't.
void InteractionDecoItem::Off() {
  if (interactionType == InteractionType::Switch) EndShow();
}

// The timer stops first, or TimeShow would go on to bring the buttons back while the decoration is
// being edited. The seats are returned by a direct call because EndShow skips its handlers when no
// show is running.
void InteractionDecoItem::StartDecoModify() {
  ActionDecoItem::StartDecoModify();
  showTimer.Stop();
  EndEvent_ReturnAllSeats();
  EndShow();
}

bool InteractionDecoItem::IsShowRunning() {
  const Ref<DecoManager> manager = DecoManager::Instance();
  return manager->IsActiveSwitchInteractionDecoItem(this) ||
         Contains(manager->activatedOneTimeInteractionDecoItems, Ref(this));
}

void InteractionDecoItem::EndShow() {
  // The sky and the music may belong to another decoration's show.
  if (!IsShowRunning()) return;
  // Deregisters before the end handlers run, so they already see the show as over and a second
  // EndShow does nothing. The state is reset last, which leaves it readable to those handlers.
  DeactivateInteractionItem();
  RunEvents(endEvent);
  ResetStatus();
}

void InteractionDecoItem::ActivateInteractionItem() {
  switch (interactionType) {
    case InteractionType::OneTime: return DecoManager::Instance()->AddActiveOneTimeInteractionDecoItem(this);
    case InteractionType::Switch: return DecoManager::Instance()->AddActiveSwitchInteractionDecoItem(this);
    case InteractionType::Action: return Log::Error("interactionType not set!");
  }
}

// The other branch would also take Action, but EndShow gets here only for a show that the manager
// lists.
void InteractionDecoItem::DeactivateInteractionItem() {
  if (interactionType == InteractionType::OneTime) {
    DecoManager::Instance()->RemoveActiveOneTimeInteractionDecoItem(this);
  } else {
    DecoManager::Instance()->RemoveActiveSwitchInteractionDecoItem(this);
  }
}

// Prepares for the next show. A sound still waiting for the cat is stopped so that it can't start
// after the end, and isAnimationStarted is cleared so that the next TimeShow waits for its own
// cat.
void InteractionDecoItem::ResetStatus() {
  pendingSound.Stop();
  musicVideoGameResult = false;
  musicVideoResultAnimationEnd = false;
  isAnimationStarted = false;
  SoundManager::SetBGMVolume(SoundVolume::Normal);
  SendCatAway();
}

bool InteractionDecoItem::IsMusicVideoGame() const {
  // Looks for a part of the name, so a "(Clone)" suffix makes no difference.
  return Strings::Contains(actionDecoName, "MusicVideoGame");
}

void InteractionDecoItem::UpdateMusicVideoGameResult() {
  // Drawn at the start of the show and kept until ResetStatus, so that the result animation finds
  // it settled.
  musicVideoGameResult = PTUtility::TrueOrFalse(0.5f);
}

Routine InteractionDecoItem::PlayMusicVideoGameResultAnimation(Ref<InteractionDecoItem> deco,
                                                               Ref<CatAnimator> animator) {
  // Read once before the wait, so the decoration's and the cat's animations agree on the outcome.
  const bool won = deco->musicVideoGameResult;
  const std::string_view trigger = won ? "success" : "fail";
  if (deco->actionDecoAnimator) deco->actionDecoAnimator->SetTrigger(trigger);
  for (const Ref<Animator>& follower : deco->subAnimators) follower->SetTrigger(trigger);

  const CatAnimState result = won ? CatAnimState::sit_decoaction_SuperSpecial_MusicVideoGame_success
                                  : CatAnimState::sit_decoaction_SuperSpecial_MusicVideoGame_fail;
  animator->StartAni(result, true, true);
  co_await Seconds(animator->GetAnimationLength(result));

  // The decoration may have been destroyed while the clip played, so the reference is tested
  // before it is used again.
  if (!deco) co_return;
  for (const Ref<Animator>& follower : deco->subAnimators) follower->Rebind();
  // Releases TimeShow, which holds the show open for this flag or until the cat is no longer in
  // use.
  deco->musicVideoResultAnimationEnd = true;
}

}  // namespace pt
