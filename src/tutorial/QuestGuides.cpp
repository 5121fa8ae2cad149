// The guides of the daily quests: each takes the player to where the goal is done and points at the button to
// press, then waits for the screen to close or the goal to be met. They set no gate and lock nothing.

#include <algorithm>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/GameManager.h"
#include "foundation/player/PlayData.h"
#include "inventory/search/DecoResourceSearchPopup.h"
#include "inventory/search/DecoResourceSearchSlotItem.h"
#include "platform/base/Random.h"
#include "quests/QuestManager.h"
#include "shop/screens/ShopPopup.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "world/camera/CameraController.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/marina/MarinaManager.h"
#include "world/marina/MarinaSlotItem.h"

namespace pt {
namespace {

// Upper bound that PickByKeys hands to Random::Range. It only spreads the draw: more distinct keys
// mean fewer ties, and a tie goes to the candidate listed first.
constexpr int ChoiceKeys = 100;

bool AnyMarinaSlotIn(CatVisitPhase phase) {
  const auto& slots = PlayData::MyData().CatVisits();
  return std::ranges::any_of(slots, [phase](const auto& slot) { return slot->phase == phase; });
}

bool AnySearchUnderWay() {
  const auto& slots = PlayData::MyData().ResourceSearchData();
  return std::ranges::any_of(slots, [](const auto& slot) { return slot->phase == SearchPhase::OnGoing; });
}

// A missing PopupManager counts as a closed screen, so a wait for the screen to close also ends
// when the manager is gone.
bool IsResourceSearchOpen() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  return popups && popups->IsDecoResourceSearchPopupOpen();
}

// Random keys, ascending; equal keys keep the list's order.
template <class T>
T PickByKeys(const std::vector<T>& candidates, int lowestKey) {
  // The list must not be empty, as front() is taken unchecked; both callers return early in that
  // case. With 's', 'm', 'r' drawing 40, 7, 7, the sorted order is 'm', 'r', 's' and 'm' is
  // picked. Sorting looks at the key alone, so T needs no ordering of its own.
  std::vector<std::pair<int, T>> keyed;
  for (const T& candidate : candidates) keyed.emplace_back(Random::Range(lowestKey, ChoiceKeys), candidate);
  std::ranges::stable_sort(keyed, {}, &std::pair<int, T>::first);
  return keyed.front().second;
}

Ref<FacilityBasePopup> OpenMarinaScreen() {
  return PopupManager::Instance()->OpenFacilityPopup(FacilityManager::Instance()->Marina());
}

// The first active one of the first name, else of the second.
Ref<SceneObject> FirstOf(Ref<SceneObject> root, std::string_view first, std::string_view second) {
  if (!root) return nullptr;
  const Ref<SceneObject> found = root->FindDescendant(first, Search::ActiveOnly);
  // May still be null when neither name is active, so callers test the result before pointing at
  // it.
  return found ? found : root->FindDescendant(second, Search::ActiveOnly);
}

}  // namespace

// Guide types without a case here start nothing. The watch-ad guide is no routine itself: it
// chooses among three and starts one.
void TutorialManager::StartGuide(GuideType guide) {
  switch (guide) {
    case GuideType::watchAd: return StartGuideWatchAd();
    case GuideType::shareScreenshot: StartRoutine(StartGuideShareScreenshot()); return;
    case GuideType::catVisit: StartRoutine(StartGuideCatVisit()); return;
    default: return;
  }
}

// Gathers the places where an ad can be watched right now, then draws one of them. Each condition
// matches what its routine needs to find: an ongoing visit for the marina, an ongoing search for
// the resource screen. With no place open, no guide starts.
void TutorialManager::StartGuideWatchAd() {
  std::vector<char> candidates;
  if (PlayData::CanGetFreeReward()) candidates.push_back('s');
  if (MarinaManager::MarinaLeftAdCount() > 0 && AnyMarinaSlotIn(CatVisitPhase::OnGoing))
    candidates.push_back('m');
  if (QuestManager::IsQuestCompleted("search_decoItem") && AnySearchUnderWay()) candidates.push_back('r');
  if (candidates.empty()) return;
  switch (PickByKeys(candidates, 0)) {
    case 'm': StartRoutine(GuideWatchAdMarina()); return;
    case 's': StartRoutine(GuideWatchAdFreeChuru()); return;
    case 'r': StartRoutine(GuideWatchAdResource()); return;
    default: return;
  }
}

// Only raises a flag. The running routine sees it in its own wait, then clears the pointer and
// lowers the flag again. With no guide on, the flag stays down, so that it can't cut short a later
// one.
void TutorialManager::GuideComplete() {
  if (GuideManager::Instance()->GetGuideType() != GuideType::none) shouldEndGuide = true;
}

void TutorialManager::GuideCompleteCatVisit() { GuideComplete(); }

// Counts only for a watch-ad guide, so an ad watched during another guide doesn't end that one.
void TutorialManager::GuideCompleteWatchAd() {
  if (GuideManager::Instance()->GetGuideType() == GuideType::watchAd) shouldEndGuide = true;
}

Routine TutorialManager::GuideWatchAdMarina() {
  const Ref<Facility> marina = FacilityManager::Instance()->Marina();
  cam->SetFocusTarget(marina->touchCollider);
  OpenMarinaScreen();
  // The screen has to be open before the next line, which searches the current facility popup for
  // the button.
  co_await Until([] { return IsFacilityPopupOpen(); });
  if (const Ref<SceneObject> button = FirstOf(&CurrentFacilityPopup()->object(), "AdBtn", "actionBtn"))
    PointAt(button);
  // Two ways out: the player closes the screen, or GuideComplete or GuideCompleteWatchAd reports
  // the deed done while it is still open.
  co_await Until([this] { return !IsFacilityPopupOpen() || shouldEndGuide; });
  Clear();
  // Lowered for the next guide, whose wait would otherwise be over as soon as it began.
  shouldEndGuide = false;
  co_await NextFrame();
}

Routine TutorialManager::GuideWatchAdResource() {
  PopupManager::Instance()->OpenDecoResourceSearchPopup();
  co_await Until([] { return IsResourceSearchOpen(); });
  Ref<SceneObject> row;
  for (const Ref<DecoResourceSearchSlotItem>& slot :
       PopupManager::Instance()
           ->CurrentDecoResourceSearchPopup->GetComponentsInChildren<DecoResourceSearchSlotItem>()) {
    // A row may have no data, hence the first test. The first ongoing search wins, even if several
    // are running.
    if (slot->Data && slot->Data->phase == SearchPhase::OnGoing) {
      row = &slot->object();
      break;
    }
  }
  // The search may have ended since the guide was chosen. The screen then stays open with nothing
  // pointed at.
  if (!row) co_return;
  // Looks under this row only, as other rows can hold buttons of the same names.
  if (const Ref<SceneObject> button = FirstOf(row, "AdBtn", "actionBtn")) PointAt(button);
  co_await Until([this] { return !IsResourceSearchOpen() || shouldEndGuide; });
  Clear();
  shouldEndGuide = false;
  co_await NextFrame();
}

Routine TutorialManager::StartGuideCatVisit() {
  // Checked before the screen is opened, so a player with no idle slot isn't taken there for
  // nothing.
  if (!AnyMarinaSlotIn(CatVisitPhase::Idle)) co_return;
  OpenMarinaScreen();
  co_await Until([] { return IsFacilityPopupOpen(); });
  cam->SetFocusTarget(FacilityManager::Instance()->Marina()->touchCollider);
  Ref<SceneObject> row;
  for (const Ref<MarinaSlotItem>& slot : CurrentFacilityPopup()->GetComponentsInChildren<MarinaSlotItem>()) {
    if (slot->Data && slot->Data->phase == CatVisitPhase::Idle) {
      row = &slot->object();
      break;
    }
  }
  if (!row) co_return;
  // The names are in the opposite order to the ad guides: if both buttons are active, this one
  // points at actionBtn and those at AdBtn.
  if (const Ref<SceneObject> button = FirstOf(row, "actionBtn", "AdBtn")) PointAt(button);
  co_await Until([this] { return !IsFacilityPopupOpen() || shouldEndGuide; });
  Clear();
  shouldEndGuide = false;
  co_await NextFrame();
}

Routine TutorialManager::GuideWatchAdFreeChuru() {
  PopupManager::Instance()->OpenShopPopup();
  co_await Until([] { return PopupManager::Instance()->IsShopPopupOpen(); });
  // Its rows are made a moment after it opens.
  co_await Until([] {
    // A shop that has been closed meanwhile ends the wait too; otherwise the routine would wait
    // for rows that never come. That is why the shop is tested again below.
    const Ref<ShopPopup> shop = PopupManager::Instance()->CurrentShopPopup;
    return !shop || shop->IsInitialized();
  });
  if (const Ref<ShopPopup> shop = PopupManager::Instance()->CurrentShopPopup) {
    shop->SnapToLuckyBox();
    co_await HighlightUIByName(&shop->object(), "luckyBoxItem", true, true);
  }
  // Ends by the state of the reward itself, the same check that made this guide a candidate: once
  // it can no longer be had, there is nothing left to show.
  co_await Until(
      [] { return !PopupManager::Instance()->IsShopPopupOpen() || !PlayData::CanGetFreeReward(); });
  Clear();
  co_await NextFrame();
}

Routine TutorialManager::StartGuideShareScreenshot() {
  const CatManager::CatList residents = CatManager::Instance()->ResidentCats();
  // PickByKeys needs at least one candidate.
  if (residents.empty()) co_return;
  const Ref<Cat> cat = PickByKeys(residents, 1);
  PopupManager::Instance()->OpenCatInfoPopup(cat, false);
  cam->SetFocusTarget(&cat->object());
  co_await Until([] { return IsCatInfoPopupOpen(); });
  if (const Ref<CatPopupTitle> title = CurrentCatInfoPopup()->GetComponentInChildren<CatPopupTitle>())
    PointAt(&title->screenShotButton.object());
  // Entering screenshot mode is enough to end the guide; it doesn't wait for the picture to be
  // shared.
  co_await Until([] { return !IsCatInfoPopupOpen() || GameManager::IsScreenshotMode(); });
  Clear();
  co_await NextFrame();
}

}  // namespace pt
