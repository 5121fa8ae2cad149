// The end of the first play: the visitor moves in and gets its name.

#include "cat_screens/info/CatInfoPopup.h"
#include "cat_screens/naming/NameEditPopup.h"
#include "cats/Cat.h"
#include "cats/ai/CatAI.h"
#include "core/analytics/AnalyticsManager.h"
#include "foundation/player/PlayData.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

Routine TutorialManager::TutorialInviteCat() {
  ShowTopBar();
  Log::Warning("TutorialInviteCat");
  PlayData::MyData().SetCanOpenCatInfoPopup(false);
  co_await Seconds(2);

  // A player who had the cat's screen open may not have waited to be asked.
  if (!firstTimeInvite) co_await Message("invitecat0");
  if (!firstTimeInvite) {
    PlayData::MyData().SetCanOpenCatInfoPopup(true);
    co_await LeadToTutorialCat();
    Lock(CurrentCatInfoPopup());
    TutorialCatSays("beforeInvite");
    PointAt(&CurrentCatInfoPopup()->inviteButton.object());
    co_await Until([this] { return firstTimeInvite; });
  }

  PlayData::SetTutorialComplete(TutorialProgress::InviteCat);
  PlayData::SaveToDisk();
  Clear();
  co_await Until([this] { return firstTimeInviteEvent; });
  StartNextStep();
  AnalyticsManager::LogEvent("m_tutorial_complete_06_invitecat");
}

Routine TutorialManager::TutorialNameEdit() {
  const auto allowTaps = [](bool allowed) {
    PlayData::MyData().SetCanOpenCatInfoPopup(allowed);
    PlayData::MyData().SetCanOpenFacilityInfoPopup(allowed);
  };
  ShowTopBar();
  // The two messages welcome the cat to its new home: the top view frames the house, with the cat by its
  // door, so that the messages, which keep off the middle of the view, leave the house in sight.
  const Ref<Facility> home = FacilityManager::Instance()->CatHouse();
  cam->MoveTo(home ? &home->object() : &TutorialCat()->object());
  Log::Warning("TutorialNameEdit");
  allowTaps(false);
  co_await Seconds(2);
  co_await Message("nameedit0");
  co_await Message("nameedit1");

  const Ref<NameEditPopup> naming =
      PopupManager::Instance()->OpenNameEditPopup(TutorialCat()->cat->data, true);
  co_await Until([naming] { return !naming; });
  allowTaps(true);
  co_await LeadToTutorialCat();

  co_await HighlightUIByName(CurrentCatInfoPopup(), "titleText", false);
  TutorialCatSays("afterInvite");
  co_await Seconds(2);
  co_await LeadOutOfCatScreen();
  FinishStep(TutorialProgress::NameEdit);
  AnalyticsManager::LogEvent("m_tutorial_complete_07_nameedit");
}

Routine TutorialManager::TutorialComplete() {
  Log::Warning("TutorialComplete");
  co_await Seconds(2);
  for (const char* key : {"complete0", "complete1", "complete2", "complete3"}) co_await Message(key);
  CompleteTutorial();
}

}  // namespace pt
