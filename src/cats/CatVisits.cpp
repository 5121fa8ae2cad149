// A visitor's side of Cat: coming ashore, its gift, and leaving or staying for good.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "social/SNGManager.h"
#include "world/boats/Boat.h"
#include "world/boats/BoatManager.h"
#include "world/drops/WorldDrop.h"

namespace pt {
namespace {

constexpr float DropDistance = 2.5f;
// A boat that is left at sea goes down while the camera is at the cat house.
constexpr float AbandonedBoatSeconds = 10;
constexpr float ParkedBoatSeconds = 1.5f;

}  // namespace

// Marks the boat as parking and remembers it through hasParkedBoat, which lets GiveUpBoat sink it
// should the cat move in before it leaves. The balloon gets a pointer into the record, so the
// record must outlive that use.
void Cat::EnterIsland(Ref<Boat> boat, CatType type, const std::string& rewardStr) {
  data->SetType(type);
  ui->DisplayGuestBalloon(type, &data->messengerCatData, VisitState::Enter);
  data->Visit(rewardStr);
  boat->boatState = Boat::BoatState::parking;
  hasParkedBoat = true;
  ai->EnterIsland(BoatManager::Instance()->GetLandPoint(boat));
}

// Does nothing on a friend's island or for a visitor without a reward.
void Cat::SpawnDrop() {
  if (!SNGManager::IsMyData() || !data->GetVisitReward()) return;
  // The circle's y becomes the world's z, so the drop lands at the cat's height within 2.5 units.
  // An offset of (0.6, -0.4) in the circle becomes (1.5, 0, -1).
  const Vec2 offset = Random::InsideUnitCircle() * DropDistance;
  const Ref<WorldDrop> drop = Templates::Instantiate<WorldDrop>(GameData::Instance().worldDropTemplate);
  drop->transform().SetPosition(transform().position() + Vec3(offset.x, 0, offset.y));
  drop->transform().SetEulerAngles({0, Random::Range(0, 360), 0});
  drop->Spawn(Ref(this));
  PlayHappyEffect();
}

void Cat::ExitIsland() {
  if (Contains(PlayData::Data().ResidentCatDatas(), data))
    return Log::Error("!!! resident cat is leaving !!!");
  // A reserved boat or a ride means the departure is under way, so a repeated call must not claim
  // a second boat.
  if (departureBoat || ai->IsRidingBoat()) return;

  BoatManager& harbour = *BoatManager::Instance();
  departureBoat = harbour.GetLastParkingBoat();
  // With no boat parked, a new one is put straight at a berth, so that there is a landing point to
  // walk to.
  if (!departureBoat) {
    departureBoat = harbour.SpawnBoat();
    departureBoat->boatState = Boat::BoatState::waitForLeaving;
    harbour.Moor(*departureBoat);
  }
  // From here departureBoat stands for the boat. GiveUpBoat takes it from there instead of looking
  // up the last parked one.
  hasParkedBoat = false;
  ai->ExitIsland(departureBoat, harbour.GetLandPoint(departureBoat), {this, &Cat::Left});
  ui->DisplayGuestBalloon(CatType::guest, &data->messengerCatData, VisitState::Exit);
}

// Runs as the callback handed to the AI in ExitIsland. The listeners of onLeft are called before
// the object is destroyed, so they still get a whole cat.
void Cat::Left() {
  std::erase(CatManager::Instance()->GuestCatDatas, data);
  data->SetType(CatType::none);
  onLeft(this);
  object().Destroy();
}

void Cat::StartInviteEvent() {
  Log::Warning("Cat.StartInviteEvent");
  ui->HideGuestBalloon();
  if (ai->facilitySeat) Log::Warning("cat is using facility!");
  // Must be read before RestoreBody, which clears the parent.
  const bool wasCarried = static_cast<bool>(object().parent());
  // Has to come before RestoreBody as well: GiveUpBoat finds the boat being ridden through the
  // parent.
  GiveUpBoat();
  ai->StopCurrentAction(true);
  ai->RestoreBody();
  ai->Init();
  animator->StartAni(CatAnimState::sit_idle_wait, false, true);
  // A cat taken off its carrier would otherwise stay where the carrier was, which may be out at
  // sea.
  if (wasCarried) transform().SetPosition(BoatManager::Instance()->entryPoint->position());
  ai->InviteEvent();
}

// Handles one of three cases: the boat the cat sits in, the one reserved for its departure, or the
// one it came in. The exchanges clear the field as it is read, so a second call does not sink the
// same reserved boat again.
void Cat::GiveUpBoat() {
  BoatManager& harbour = *BoatManager::Instance();
  const Ref<Boat> reserved = std::exchange(departureBoat, nullptr);
  if (const Ref<Boat> ridden = GetComponentInParent<Boat>()) {
    Log::Warning("cat is using boat!");
    ridden->StopAllRoutines();
    // The arrival handlers go along with the routines and tweens, so nothing acts on an arrival
    // without its passenger.
    ridden->onArrived.Clear();
    ridden->transform().KillTweens();
    ridden->Submerge(AbandonedBoatSeconds);
  } else if (reserved) {
    reserved->Submerge(ParkedBoatSeconds);
  } else if (std::exchange(hasParkedBoat, false)) {
    if (const Ref<Boat> parked = harbour.GetLastParkingBoat()) parked->Submerge(ParkedBoatSeconds);
  }
}

}  // namespace pt
