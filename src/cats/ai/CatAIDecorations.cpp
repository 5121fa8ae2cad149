// Cats at decorations: the ones that a cat finds by itself, and the shows that call for one. A decoration may
// be taken down at any wait, so each step looks again.

#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/DecoData.h"
#include "foundation/utility/PTUtility.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/navigation/NavAgent.h"
#include "world/decorations/InteractionDecoItem.h"

namespace pt {
namespace {

using enum CatAnimState;
using CatAction = CatAI::CatAction;

constexpr float SearchSeconds = 0.1f;
constexpr float TurnSeconds = 0.5f;
// The glide ends well before the turn does: with 0.1 s against 0.5 s, a cat reaches its seat and
// goes on turning for another 0.4 s.
constexpr float GlideSeconds = 0.1f;

// One cat's visit to one decoration. It lives in the routine that runs it.
class DecoVisit {
 public:
  // What the cat does once it is at the seat, up to leaving by the exit. A show that has no game of its own
  // is used like any action decoration.
  using Use = Routine (DecoVisit::*)();

  // With a time, the cat stays that long instead of until its animation ends.
  DecoVisit(CatAI& ai, Ref<ActionDecoItem> deco, float time = -1) : ai(ai), deco(deco), time(time) {}

  // Holds a seat from the first line until Leave gives it back. `deco` turns null if the
  // decoration is destroyed during a wait, so the remaining steps are skipped and the cat simply
  // strolls off.
  Routine Run(Use use) {
    actionDecoSeat = deco->TakeSeat(&ai);
    if (!actionDecoSeat) {
      Log::Warning("자리 없음");
      co_await ai.MoveAround();
      co_return;
    }
    // Registered under the decoration's pointer so that Leave can remove just this entry. It
    // captures its own copy of the reference, not the visit, and so doesn't depend on the visit
    // still existing when it runs.
    ai.onInterrupted.Add(deco.get(), [deco = deco] {
      deco->ReturnSeat();
      Rest(*deco);
    });
    co_await ai.GoTo(deco->enterTransform);
    if (deco) {
      // Has to follow the first trip, because arriving sets avoidance back to Medium. On the last
      // stretch the cat then isn't pushed off its line by others near the seat.
      ai.navigationAgent->avoidance = AvoidanceQuality::None;
      co_await ai.GoTo(actionDecoSeat);
    }
    if (deco) co_await (this->*use)();

    ai.currentAction = CatAction::outFromActionDeco;
    co_await ai.MoveAround();
    // Narrowed only after the stroll: SearchActionDeco opened all areas, and the cat may still
    // have to cross some of them to get away.
    ai.SetAreaMask(GameData::Instance().WalkableAreaMask);
  }

  Routine UseActionDecoInternal_Default() {
    SitDown();
    co_await Seconds(GlideSeconds);
    co_await Perform();
    // Runs even if the decoration has gone, since SitDown switched off the agent and the slope
    // check and the stroll that follows needs them.
    GetUp();
    co_await Leave();
  }

  Routine UseActionDecoInternal_SurfingPhotoZone() {
    SitDown();
    co_await Perform();
    GetUp();
    if (!deco) co_return;
    FaceExit();
    // The cat already faces the exit, so Leave is told not to turn it again there.
    co_await NextFrame();
    co_await Leave(false);
  }

  Routine UseActionDecoInternal_Dalgona() {
    // Drawn once, so that the cat's clip and the decoration's trigger show the same outcome.
    const bool result = PTUtility::TrueOrFalse(0.5f);
    SitDown();
    co_await Seconds(GlideSeconds);
    co_await Perform();
    if (deco) {
      ai.animator->StartAni(
          result ? sit_decoaction_fleaMarket_dalgona_success : sit_decoaction_fleaMarket_dalgona_fail, true,
          true);
      deco->actionDecoAnimator->SetTrigger(result ? "success" : "fail");
      co_await ai.WaitForAnimation();
    }
    if (deco) Rest(*deco);
    GetUp();
    co_await Leave();
  }

  Routine UseInteractionDecoInternal_MusicVideoGame() {
    const Ref<InteractionDecoItem> game = deco.As<InteractionDecoItem>();
    SitDown();
    game->UpdateMusicVideoGameResult();
    co_await Perform();
    if (game) co_await InteractionDecoItem::PlayMusicVideoGameResultAnimation(game, ai.animator);
    if (game) {
      // Turns while the agent is still off. FaceExit then sets the exact heading and puts the cat
      // in its walking pose.
      ai.TurnToDirection(game->exitTransform->forward(), TurnSeconds);
      co_await Seconds(TurnSeconds);
    }
    GetUp();
    if (game) FaceExit();
    co_await Leave();
  }

 private:
  static void Rest(const ActionDecoItem& deco) {
    if (deco.actionDecoAnimator) deco.actionDecoAnimator->Rebind();
  }

  // Only starts the tweens and returns at once, so a caller that wants the cat in place must wait.
  // The agent and the slope check are off because they would work against the tweens for control
  // of the body. Each use pairs this with GetUp.
  void SitDown() {
    ai.currentAction = CatAction::usingActionDeco;
    ai.navigationAgent->SetEnabled(false);
    ai.SetSlopeCheck(false);
    ai.TurnToDirection(actionDecoSeat->forward(), TurnSeconds);
    ai.transform().MoveTo(actionDecoSeat->position(), GlideSeconds);
  }

  Routine Perform() {
    if (!deco) co_return;
    ai.animator->StartAni(deco->ActivityAnim, true, true);
    if (deco->actionDecoAnimator) deco->actionDecoAnimator->Play("action");
    // The cast gives null for a plain action decoration, which has no wait icon or followers to
    // handle.
    if (const Ref<InteractionDecoItem> show = deco.As<InteractionDecoItem>()) {
      show->EndEvent_HideWaitIcon();
      show->StartAnimation();
      for (const Ref<Animator>& follower : show->subAnimators) follower->Play("action");
    }
    // With time = 3 the cat leaves after three seconds, however long its clip is; with the default
    // of -1 the clip decides.
    if (time < 0) {
      co_await ai.WaitForAnimation();
    } else {
      co_await Seconds(time);
    }
  }

  // Doesn't touch the decoration, so it also works after that has been destroyed.
  void GetUp() {
    ai.navigationAgent->SetEnabled(true);
    ai.navigationAgent->avoidance = AvoidanceQuality::Low;
    ai.SetSlopeCheck(true);
  }

  // Needs a living decoration, so callers test for one first. Flattening the direction keeps the
  // cat upright if the exit is tilted.
  void FaceExit() {
    ai.transform().SetRotation(LookRotation(Flattened(deco->exitTransform->forward())));
    ai.animator->StartPoseAni(stand_walk, 1, 0);
  }

  Routine Leave(bool turnAtExit = true) {
    if (!deco) co_return;
    // Removed before the seat goes back. Otherwise a stop on the way to the exit would return it a
    // second time, when another cat might already hold it.
    ai.onInterrupted.Remove(deco.get());
    deco->ReturnSeat();
    co_await ai.GoTo(deco->exitTransform);
    if (deco && turnAtExit) ai.TurnToDirection(deco->exitTransform->forward(), TurnSeconds);
  }

  CatAI& ai;
  Ref<ActionDecoItem> deco;
  Ref<SceneObject> actionDecoSeat;
  float time;
};

// The photo zone must match in full, including "(Clone)", while the dalgona stall matches anywhere
// in the name: "[fleaMarket]dalgona(Clone)" finds its own use, but "[summer]surfingPhotoZone"
// without the suffix gets the default.
DecoVisit::Use UseOf(std::string_view actionDecoName) {
  if (actionDecoName == "[summer]surfingPhotoZone(Clone)")
    return &DecoVisit::UseActionDecoInternal_SurfingPhotoZone;
  return Strings::Contains(actionDecoName, "[fleaMarket]dalgona") ? &DecoVisit::UseActionDecoInternal_Dalgona
                                                                  : &DecoVisit::UseActionDecoInternal_Default;
}

Routine UseInteractionDeco(Ref<CatAI> ai, Ref<InteractionDecoItem> deco, float time) {
  if (!deco) {
    Log::Error("deco == null");
    co_return;
  }
  ai->SetAgentPriority(CatAI::AgentPriority::onMoving);
  ai->Talk(CatTalkSituation::TrivialThink);
  ai->currentAction = CatAction::goToActionDeco;
  DecoVisit visit(*ai, deco, time);
  co_await visit.Run(deco->IsMusicVideoGame() ? &DecoVisit::UseInteractionDecoInternal_MusicVideoGame
                                              : &DecoVisit::UseActionDecoInternal_Default);
}

Routine StopToUsingDeco(Ref<CatAI> ai, bool silent) {
  // Comes before Halt, because the agent may still be off from sitting and has to be back on to
  // take orders.
  ai->RestoreBody();
  ai->Halt();
  if (!silent) ai->animator->StartAni(sit_reaction_jump, true, true);
  // A cat that was still walking has no clip to finish.
  if (ai->animator->currentState() != stand_walk) co_await ai->WaitForAnimation();
  co_await ai->RunTo(CatAI::GetRandomPosition(ai->transform().position(), CatAI::FleeDistance()), 1);
}

}  // namespace

Routine CatAI::SearchActionDeco() {
  SetAreaMask(Navigation::AllAreas);
  co_await Seconds(SearchSeconds);
  if (const Ref<ActionDecoItem> deco = DecoData::GetActionDeco(); deco && deco->CanTakeSeat()) {
    Talk(CatTalkSituation::TrivialThink);
    co_await UseActionDeco(deco);
  }
  // Also covers the case in which no decoration was free, where no visit has narrowed the mask
  // again.
  SetAreaMask(GameData::Instance().WalkableAreaMask);
}

Routine CatAI::UseActionDeco(Ref<ActionDecoItem> actionDeco) {
  if (!actionDeco) co_return;
  currentAction = CatAction::goToActionDeco;
  SetAgentPriority(AgentPriority::onFacility);
  DecoVisit visit(*this, actionDeco);
  co_await visit.Run(UseOf(actionDeco->actionDecoName));
}

void CatAI::MoveToInteractionDeco(Ref<InteractionDecoItem> deco, float time) {
  TakeOver(UseInteractionDeco(this, deco, time));
}

void CatAI::UsingDecoModified(bool silent) { TakeOver(StopToUsingDeco(this, silent)); }

}  // namespace pt
