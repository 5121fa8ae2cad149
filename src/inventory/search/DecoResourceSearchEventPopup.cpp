/*
 * Plays the scene at the pier when cats leave on a search or come home from one. Each opener
 * stores the slot and starts one of two routines; both build the stage with SetStage and then
 * start a routine of its own for each cat. Departure counts the cats aboard, lets the boat sail
 * and closes through ExitPopup. Homecoming fills the cell list, brings the cats ashore to act out
 * their results and leaves them idling. OnClose undoes what the scene changed in the camera, the
 * music and the search screen.
 */
#include "inventory/search/DecoResourceSearchEventPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/animation/CatAnimator.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/CatSearchThumbnail.h"
#include "inventory/search/DecoResourceSearchPopup.h"
#include "inventory/search/ResourceSearchManager.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Widget.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Each moment has its own set of poses, from which Pick draws one at random.
constexpr CatAnimState ani_send[] = {CatAnimState::sit_pose_fighting, CatAnimState::sit_pose_ok,
                                     CatAnimState::sit_pose_salute};
constexpr CatAnimState ani_success[] = {CatAnimState::sit_pose_salute, CatAnimState::sit_pose_ok,
                                        CatAnimState::sit_pose_hello, CatAnimState::sit_pose_wink,
                                        CatAnimState::sit_pose_chu};
constexpr CatAnimState ani_success_great[] = {CatAnimState::sit_pose_boast,
                                              CatAnimState::sit_pose_ulaula_loop};
constexpr CatAnimState ani_fail[] = {CatAnimState::sit_pose_angry, CatAnimState::sit_pose_failure,
                                     CatAnimState::sit_pose_shame};
constexpr CatAnimState ani_idle[] = {CatAnimState::sit_idle_yawn, CatAnimState::sit_idle_sneeze,
                                     CatAnimState::lie_idle_groom01, CatAnimState::lie_idle_groom02,
                                     CatAnimState::sit_idle_wait};

// The cats stand side by side on the pier, this far apart, and face the island.
constexpr float CatSpacing = 3;
constexpr float PierViewDistance = 20;
// In the boat one sits in the bow and one in the stern, this far apart.
constexpr float SeatSpacing = 1;
// Departing cats take this long to turn and wait for it to end; cats coming ashore turn in half
// the time while already running.
constexpr float TurnSeconds = 0.4f;
constexpr float HopSeconds = 0.8f;
constexpr float SailAwaySeconds = 3;
// The second cat starts between FirstDelay and this, so 0.3 to 0.6 seconds after the first, which
// keeps the two from moving in step.
constexpr float SecondCatDelayMax = 0.6f;
constexpr float SecondArrivalDelayMax = 0.9f;
constexpr float FirstDelay = 0.3f;
constexpr float PoseHoldSeconds = 3;
// The dance is held for three of its loops.
constexpr int DanceLoops = 3;
constexpr float DanceLoopSeconds = 3;

// The array's length is taken from its type, so poses can be added to a set without touching a
// count. The draw relies on Range leaving out its upper bound: for 3 poses the index must be 0, 1
// or 2.
template <size_t N>
CatAnimState Pick(const CatAnimState (&poses)[N]) {
  return poses[Random::Range(0, static_cast<int>(N))];
}

// Height is dropped so that cats turn without tilting. From (0, 0, 0) to (3, 5, 4) the direction
// becomes (3, 0, 4), of length 5, and so (0.6, 0, 0.8). Two points straight above each other leave
// no direction, and normalizing zero would give invalid numbers, so the z axis stands in.
Quat Facing(Vec3 from, Vec3 to) {
  Vec3 direction = to - from;
  direction.y = 0;
  return LookRotation(glm::length(direction) > 0 ? glm::normalize(direction) : Vec3{0, 0, 1});
}

}  // namespace

REGISTER_COMPONENT(DecoResourceSearchEventPopup);

Ref<DecoResourceSearchEventPopup> PopupManager::OpenDecoResourceSearchEventPopup_SendCats(
    std::shared_ptr<DecoResourceSearchSlotData> slot) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<DecoResourceSearchEventPopup>("inventory/DecoResourceSearchEventPopup");
  Track(CurrentDecoResourceSearchEventPopup, popup);
  // The slot has to be in place before the show call, which starts a routine that reads it.
  popup->searchData = std::move(slot);
  popup->Show_SendCats();
  return popup;
}

Ref<DecoResourceSearchEventPopup> PopupManager::OpenDecoResourceSearchEventPopup_ArriveCats(
    std::shared_ptr<DecoResourceSearchSlotData> slot) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<DecoResourceSearchEventPopup>("inventory/DecoResourceSearchEventPopup");
  Track(CurrentDecoResourceSearchEventPopup, popup);
  popup->searchData = std::move(slot);
  popup->Show_ArriveCats();
  return popup;
}

void DecoResourceSearchEventPopup::OnCreate() {
  Popup::OnCreate();
  searchCatList->onClickItem.Add(this, &DecoResourceSearchEventPopup::OnClickCat);
  onClose.Add(this, &DecoResourceSearchEventPopup::OnClose);
}

void DecoResourceSearchEventPopup::OnShow() {
  // Keeps the player from closing the scene half way; ExitPopup lifts it again.
  preventClose = true;
  MainUI::Instance()->ShowCanvasOverlay(false);
  ShowSearchScreen(false);
}

// The search screen steps aside while the pier is in view.
void DecoResourceSearchEventPopup::ShowSearchScreen(bool shown) {
  // The search screen need not be open, in which case there is nothing to hide.
  const Ref<DecoResourceSearchPopup> screen = PopupManager::Instance()->CurrentDecoResourceSearchPopup;
  if (!screen) return;
  Widget& window = *screen->object().RequireComponent<Widget>();
  // The screen is made invisible and inert but stays open, so OnClose can bring it back as it was.
  window.SetAlpha(shown ? 1 : 0);
  window.SetInteractable(shown);
}

// Builds the boat, its two positions and the camera's view. Callers must store the result in stage
// before they place a cat, because StandingPlace, Seat and SpawnCat read it from there.
DecoResourceSearchEventPopup::Stage DecoResourceSearchEventPopup::SetStage() {
  BoatManager& harbour = *BoatManager::Instance();
  Stage set;
  set.boat = harbour.SpawnBoat();
  set.park = harbour.GetParkPosition();
  set.land = harbour.GetLandPoint(set.boat);
  // The boat is the scene's own: a boat that waits to leave is no visitor's to board.
  set.boat->boatState = Boat::BoatState::waitForLeaving;
  // Parent of the camera's focus and of the cats as they are spawned, so destroying it in OnClose
  // removes whatever still hangs under it.
  cast = SceneObject::Create("SearchCats");
  // The camera looks at the end of the pier, held above the panel.
  const Ref<SceneObject> focus = SceneObject::Create("searchFocus", cast);
  focus->SetPosition(set.land);
  const Ref<CameraController> camera = CameraController::Instance();
  camera->SetFocusTarget(focus, "marina");
  camera->SetFocusOffset(CameraController::ScreenOffsetY::facility);
  // Near enough to see what each cat carries home.
  camera->distance = PierViewDistance;
  return set;
}

// Gives two places, 1.5 to either side of the landing point and square to the line from boat to
// land. Index 0 takes one side and any other index the other, so a third cat would stand on the
// second.
Vec3 DecoResourceSearchEventPopup::StandingPlace(size_t index) const {
  const Quat facingIsland = Facing(stage.park, stage.land);
  const Vec3 side = facingIsland * Vec3{1, 0, 0};
  return stage.land + side * (index == 0 ? -CatSpacing / 2 : CatSpacing / 2);
}

// Worked out from where the boat is at the call, half a unit ahead of its centre for index 0 and
// half a unit behind for any other. A seat taken before the boat moves is out of date afterwards
// unless the cat is the boat's child.
Vec3 DecoResourceSearchEventPopup::Seat(size_t index) const {
  const Transform& boat = stage.boat->transform();
  const Vec3 ahead = boat.rotation() * Vec3{0, 0, 1};
  return boat.position() + ahead * (index == 0 ? SeatSpacing / 2 : -SeatSpacing / 2);
}

Ref<Cat> DecoResourceSearchEventPopup::SpawnCat(const std::shared_ptr<SearchCatData>& cat, Vec3 at) {
  // Spawning can fail, and the null is handed on to the caller.
  const Ref<Cat> shown = CatManager::SpawnRenderOnlyCat(cat->catData, cast, false);
  if (!shown) return nullptr;
  shown->transform().SetPosition(at);
  shown->transform().SetRotation(Facing(stage.land, stage.park));
  return shown;
}

Ref<Cat> DecoResourceSearchEventPopup::DisplayCat(const std::string& catKey) const {
  for (const Ref<Cat>& cat : cats) {
    // The list can hold nulls and cats that are gone, so each one is tested before its key is
    // read.
    if (cat && cat->data && cat->data->key == catKey) return cat;
  }
  return nullptr;
}

// Starts an animation and finishes when it has played, so a caller can await one pose after
// another. With a loop time the length is the loops times that time, so 3 loops of 3 seconds last
// 9; otherwise the animator supplies it.
Routine DecoResourceSearchEventPopup::Pose(Ref<Cat> cat, CatAnimState state, int loops, float loopTime) {
  if (!cat) co_return;
  cat->animator->StartAni(state, false, false, loopTime, loops);
  const float length =
      loopTime > 0 ? loopTime * static_cast<float>(loops) : cat->animator->GetAnimationLength(state);
  // The floor of half a second makes sure that time passes even for an animation of no length;
  // without it the endless idling in ArriveCat could spin without a pause.
  co_await Seconds(std::max(length, 0.5f));
}

// Departure.

void DecoResourceSearchEventPopup::Show_SendCats() {
  Popup::Show();
  titleLabel->SetKey("ui.catSearch.sendTitle");
  arriveUIGroup.SetActive(false);
  sendingText.SetActive(true);
  // Reset before the routine starts, since SendCats waits on this counter.
  sendCompleteCount = 0;
  SoundManager::Instance()->SetBGMVolume(SoundVolume::Low);
  // The routine is tied to scene, which lets ExitPopup stop it.
  StartRoutine(scene, SendCats());
}

Routine DecoResourceSearchEventPopup::SendCats() {
  stage = SetStage();
  const auto searching = searchData->AllSearchCatDatas();
  for (size_t index = 0; index < searching.size(); ++index) {
    // A search entry with no resident cat attached is left out of the scene.
    if (searching[index]->catData) cats.push_back(SpawnCat(searching[index], StandingPlace(index)));
  }
  for (const Ref<Cat>& cat : cats) {
    if (cat) cat->animator->StartAni(CatAnimState::sit_idle_wait);
  }
  // The cats wait for the boat to moor, because their seats are worked out from its position.
  co_await stage.boat->Go(stage.park);
  // The cats board in parallel, the first at once and the second a little later.
  for (size_t index = 0; index < cats.size(); ++index)
    StartRoutine(SendCat(cats[index], index, index == 0 ? 0 : Random::Range(FirstDelay, SecondCatDelayMax)));
  // SendCat raises the counter as its last step, once the cat has taken its seat. With no cats at
  // all the wait is over immediately and the boat sails empty.
  co_await Until([this] { return sendCompleteCount >= static_cast<int>(cats.size()); });
  // Everyone aboard: the boat sails out of sight.
  stage.boat->StartRoutine(stage.boat->Go(BoatManager::Instance()->startPoint->position()));
  // The boat sails in a routine of its own and is not awaited: the popup closes after this time,
  // whether or not it has reached its goal.
  co_await Seconds(SailAwaySeconds);
  ExitPopup();
}

Routine DecoResourceSearchEventPopup::SendCat(Ref<Cat> cat, size_t index, float delay) {
  co_await Seconds(delay);
  co_await Pose(cat, Pick(ani_send));
  if (!cat) co_return;
  // Taken only now, with the boat at rest, and used for both the turn and the hop.
  const Vec3 seat = Seat(index);
  cat->transform().RotateTo(Facing(cat->transform().position(), seat), TurnSeconds);
  cat->animator->StartAni(CatAnimState::stand_run_fast);
  // The turn is finished before the hop begins, so the cat does not slide sideways towards its
  // seat.
  co_await Seconds(TurnSeconds);
  cat->transform().MoveTo(seat, HopSeconds).SetEase(Ease::OutSine);
  co_await Seconds(HopSeconds);
  // Time has passed since the last test, so both the cat and the boat are checked again. As the
  // boat's child the cat sails along with it, and keeping the world pose stops it from jumping
  // when the parent changes.
  if (cat && stage.boat) {
    cat->object().SetParent(&stage.boat->object(), Keep::WorldPose);
    cat->animator->StartAni(CatAnimState::sit_idle_wait);
  }
  ++sendCompleteCount;
}

// Homecoming.

void DecoResourceSearchEventPopup::Show_ArriveCats() {
  Popup::Show();
  titleLabel->SetKey("ui.catSearch.arriveTitle");
  arriveUIGroup.SetActive(true);
  sendingText.SetActive(false);
  const auto searching = searchData->AllSearchCatDatas();
  // The list hands its slot and mode to its rows as they are added, so both come before ShowList.
  // ShowList also attaches the resident cats to these shared entries, which ArriveCats relies on
  // when it tests them.
  searchCatList->searchData = searchData;
  searchCatList->mode = SearchMode::Finished;
  searchCatList->ShowList(searching);
  SoundManager::Instance()->SetBGMVolume(SoundVolume::Off);
  SoundManager::Instance()->PlaySfx(SfxClip::searchDecoResource);
  StartRoutine(scene, ArriveCats(searching));
}

// The list is taken by value so that the routine keeps its own copy; Show_ArriveCats returns, and
// its local list ends, while the routine is still waiting.
Routine DecoResourceSearchEventPopup::ArriveCats(std::vector<std::shared_ptr<SearchCatData>> searching) {
  stage = SetStage();
  ResourceSearchManager& manager = *ResourceSearchManager::Instance();
  // A cat that no longer lives here, or whose kind the game no longer knows, has no cell to be tapped, so
  // what it found is paid at once: the slot must not wait for it for ever.
  for (const auto& cat : searching) {
    if (!cat->CatBaseData() && !cat->receivedReward) manager.GetResourceSearchReward(searchData, cat->catKey);
  }
  for (const auto& cat : searching) {
    if (!cat->CatBaseData()) continue;
    // Counting the cats spawned so far, and not the entries looked at, fills the seats from the
    // front even when an entry is skipped.
    const Ref<Cat> shown = SpawnCat(cat, Seat(cats.size()));
    if (!shown) continue;
    shown->object().SetParent(&stage.boat->object(), Keep::WorldPose);
    // A find that has already been collected is not carried again.
    if (!cat->receivedReward) shown->RenderResourceResult(searchData->resource, cat->searchResult);
    shown->animator->StartAni(CatAnimState::sit_idle_wait);
    cats.push_back(shown);
  }
  const Vec3 out = BoatManager::Instance()->startPoint->position();
  // The cats are seated by now and hang on the boat, so they go out to the starting point with it
  // and come in together.
  stage.boat->transform().SetPosition(out);
  co_await stage.boat->Go(stage.park);
  for (size_t index = 0; index < cats.size(); ++index) {
    // Looked up by the cat's key, because positions in cats and in the search list differ once an
    // entry has been skipped.
    const auto [resource, result] = searchData->GetResult(cats[index]->data->key);
    StartRoutine(ArriveCat(cats[index], index, result,
                           index == 0 ? 0 : Random::Range(FirstDelay, SecondArrivalDelayMax)));
  }
}

Routine DecoResourceSearchEventPopup::ArriveCat(Ref<Cat> cat, size_t index, SearchResult result,
                                                float delay) {
  co_await Seconds(delay);
  if (!cat) co_return;
  const Vec3 place = StandingPlace(index);
  // The cat leaves the boat's hierarchy before it runs, so later movement of the boat no longer
  // carries it and it goes away with the cast.
  cat->object().SetParent(cast, Keep::WorldPose);
  cat->transform().RotateTo(Facing(cat->transform().position(), place), TurnSeconds / 2);
  cat->animator->StartAni(CatAnimState::stand_run_fast);
  cat->transform().MoveTo(place, HopSeconds).SetEase(Ease::Linear);
  co_await Seconds(HopSeconds);
  // The cat may have been destroyed during the wait, and the lines below use it directly.
  if (!cat) co_return;
  // They turn to the sea, where the camera watches from.
  cat->transform().RotateTo(Facing(stage.land, stage.park), TurnSeconds / 2);
  switch (result) {
    case SearchResult::success_great: {
      cat->ui->ShowSSTalkBalloon("ui.catSearch.success_great");
      const CatAnimState pose = Pick(ani_success_great);
      // The dance gets an explicit length, 3 loops of 3 seconds and so 9 in all; the other pose
      // runs for its own animation's length.
      co_await (pose == CatAnimState::sit_pose_ulaula_loop ? Pose(cat, pose, DanceLoops, DanceLoopSeconds)
                                                           : Pose(cat, pose));
      break;
    }
    case SearchResult::success_normal: co_await Pose(cat, Pick(ani_success)); break;
    case SearchResult::fail:
      cat->ui->ShowSSTalkBalloon("ui.catSearch.failMessage");
      co_await Pose(cat, Pick(ani_fail));
      break;
    // A cat without one of the three outcomes still gets a neutral pose, with no balloon.
    default: co_await Pose(cat, CatAnimState::sit_pose_ok);
  }
  // A quiet wait of 3 seconds follows the result pose. After that random idle poses follow one
  // another for as long as the cat exists.
  co_await Pose(cat, CatAnimState::sit_idle_wait, 1, PoseHoldSeconds);
  while (cat) co_await Pose(cat, Pick(ani_idle));
}

// Collecting is left to the cell, which knows whether there is still something to collect.
void DecoResourceSearchEventPopup::OnClickCat(Ref<CatSearchThumbnail> cell) { cell->OnClickListItem(); }

void DecoResourceSearchEventPopup::RemoveResource(const std::string& catKey) {
  // Takes away what the cat on the pier is carrying. A key with no cat in the scene is ignored, as
  // for a find paid without a cell.
  if (const Ref<Cat> cat = DisplayCat(catKey)) cat->RemoveResource();
}

// The regular way out. The running scene is stopped first, and preventClose has to be lifted
// before Close because OnShow set it to hold the popup open.
void DecoResourceSearchEventPopup::ExitPopup() {
  scene.Stop();
  preventClose = false;
  MainUI::Instance()->ShowCanvasOverlay(true);
  Close();
}

void DecoResourceSearchEventPopup::OnClose() {
  ShowSearchScreen(true);
  SoundManager::Instance()->SetBGMVolume(SoundVolume::Normal);
  // The boat is dealt with apart from the cast, since it is not part of it. Either may be missing
  // if the popup closes before SetStage has run, hence the tests.
  if (cast) cast->Destroy();
  if (stage.boat) stage.boat->Submerge(0);
  CameraController::Instance()->ExitFocus();
}

}  // namespace pt
