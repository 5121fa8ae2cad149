// Leaves the fullest island to itself, with trouble thrown in at random, and checks every second what must
// always hold. The long form: unit_tests --gtest_also_run_disabled_tests --gtest_filter='CatSoak.*TwoHours'

#include <map>
#include <set>

#include "cats/CatIsland.h"
#include "cats/appearance/CatRenderer.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/input/Screen.h"
#include "platform/navigation/NavAgent.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Seconds. The longest honest stay in one action is the queue for a slow facility.
constexpr int LongestAction = 600;
constexpr int LongestWithoutMoving = 400;
constexpr int LongestHidden = 60;
constexpr int LongestOffTheGround = 5;
constexpr int LongestSpareBoat = 20;
constexpr int SecondsBetweenTrouble = 8;

class CatSoak : public CatIsland {
 protected:
  void Soak(int seconds) {
    // A few kinds are left to come by boat.
    Start("island5", [](SaveData& save) { save.ResidentCatDatas().resize(84); });
    for (int second = 0; second < seconds && !HasFailure(); ++second) {
      SCOPED_TRACE(Format("second {0}", second));
      if (second % SecondsBetweenTrouble == 0) MakeTrouble();
      Wait(1);
      for (const Ref<Cat>& cat : manager().cats) CheckCat(*cat);
      CheckSeats();
      CheckHarbour();
    }
  }

  std::set<CatAction> actionsSeen;

 private:
  struct Watch {
    CatAction action = CatAction::moveAround;
    Vec3 position{0};
    int inAction = 0;
    int still = 0;
    int hidden = 0;
    int offTheGround = 0;
  };

  static int Count(int& seconds, bool condition) { return seconds = condition ? seconds + 1 : 0; }

  Vec2 AnyScreenPoint() {
    return {dice.Range(0, Screen::Width()), dice.Range(0.25f, 0.75f) * Screen::Height()};
  }

  void MakeTrouble() {
    if (CameraController::Instance()->onEventSequence) return;
    if (PopupManager::Instance()->ExistPopup()) return Back();
    const Ref<Cat> anyone = dice.Pick(manager().cats);
    const CatManager::CatList guests = manager().GuestCats();
    const Ref<Cat> guest = guests.empty() ? nullptr : dice.Pick(guests);
    const std::vector<std::function<void()>> troubles{
        [&] { manager().CollectCat(AnyScreenPoint()); },
        [&] { SendAnyVisitor(); },
        [&] { guest ? void(guest->data->remainTime = 0) : void(); },
        [&] { guest&& dice.Value() < 0.4f ? Invite(*guest) : void(); },
        [&] { anyone->ai->TryHappyAction(); },
        [&] { dice.Value() < 0.3f && CatManager::IsMyCat(*anyone->data) ? Enchant(*anyone) : void(); },
    };
    dice.Pick(troubles)();
  }

  void SendAnyVisitor() {
    const auto newcomer =
        dice.Value() < 0.3f ? manager().GetSpawnableCat(CatManager::AnyGrade, false) : nullptr;
    manager().SpawnBoatCat(newcomer ? newcomer : manager().GetSpawnableCat(CatManager::AnyGrade, true), "",
                           false);
  }

  static void Invite(const Cat& guest) {
    if (!guest.data->isDuplicate) manager().InviteCat(guest.data);
  }

  void Enchant(const Cat& cat) {
    const auto effect = dice.Pick(std::vector{CatEffect::Giant, CatEffect::Transparent, CatEffect::Ghost});
    CatManager::SetCatEffect(cat.data->key, effect, Clock::Now().AddSeconds(90).Ticks());
  }

  void CheckCat(const Cat& cat) {
    const CatAI& ai = *cat.ai;
    Watch& watch = watches[{cat.life().slot, cat.life().generation}];
    const Vec3 position = cat.transform().position();
    const auto where = [&] {
      return Format("{0} in {1}, playing {2}, at {3:0.0} {4:0.0} {5:0.0}, last facility {6}", cat.name(),
                    ai.currentAction, cat.animator->currentState(), position.x, position.y, position.z,
                    ai.targetFacility ? ai.targetFacility->key : "none");
    };
    actionsSeen.insert(ai.currentAction);
    const bool sameAction = std::exchange(watch.action, ai.currentAction) == ai.currentAction;
    const bool samePlace = glm::distance(std::exchange(watch.position, position), position) < 0.05f;
    const bool isFree = !ai.IsBusy() && !ai.IsRidingBoat();
    EXPECT_LT(Count(watch.inAction, sameAction && ai.IsBusy()), LongestAction) << where();
    EXPECT_LT(Count(watch.still, samePlace && !ai.IsBusy()), LongestWithoutMoving) << where();
    EXPECT_LT(Count(watch.hidden, !cat.catRenderer->catMesh->activeInHierarchy()), LongestHidden) << where();
    EXPECT_LT(Count(watch.offTheGround, isFree && !ai.navigationAgent->isOnNavMesh()), LongestOffTheGround)
        << where();
  }

  void CheckSeats() {
    std::map<const SceneObject*, int> holders;
    for (const Ref<Cat>& cat : manager().cats) ++holders[cat->ai->facilitySeat.get()];
    for (const Ref<Facility>& facility : FacilityManager::Instance()->CatUsableFacilities()) {
      Facility::Objects seats = facility->availableSeats;
      seats.resize(std::min<size_t>(seats.size(), facility->data->seatLevel));
      seats.insert(seats.end(), facility->waitingSeats.begin(), facility->waitingSeats.end());
      for (const Ref<SceneObject>& seat : seats) {
        EXPECT_EQ(holders[seat.get()], seat->activeSelf() ? 0 : 1) << seat->path();
      }
    }
  }

  void CheckHarbour() {
    const int guests = std::ssize(manager().GuestCatDatas);
    EXPECT_GE(harbour().AllBoatCount(), guests);
    EXPECT_LT(Count(spareBoatSeconds, harbour().AllBoatCount() > guests), LongestSpareBoat);
    const auto parked = harbour().parkingBoats();
    for (size_t i = 0; i < parked.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        EXPECT_GT(glm::distance(parked[i]->transform().position(), parked[j]->transform().position()), 1.5f);
      }
    }
  }

  RandomStream dice{7};
  std::map<std::pair<uint32_t, uint32_t>, Watch> watches;
  int spareBoatSeconds = 0;
};

TEST_F(CatSoak, ThreeMinutes) { Soak(180); }

TEST_F(CatSoak, DISABLED_TwoHours) {
  Soak(2 * 60 * 60);
  for (const CatAction action : EnumValues<CatAction>()) {
    const bool passesAtOnce = action == CatAction::outFromFacility || action == CatAction::outFromActionDeco;
    EXPECT_TRUE(passesAtOnce || actionsSeen.contains(action)) << EnumName(action);
  }
}

}  // namespace
}  // namespace pt
