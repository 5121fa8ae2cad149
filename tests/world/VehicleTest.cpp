/*
 * Sails the harbour's boats and flies the airplane on simulated time, then checks what is left
 * behind: berths, hull positions and gold. The boat tests spawn through BoatManager, start the
 * routine that `Go` returns and advance the runtime themselves. The airplane tests share a fixture
 * that either starts a coin run directly or moves the clock, and interrupt the run at a chosen
 * moment. In both, the balance or berth to compare with is fixed before time moves on.
 */
#include <array>
#include <set>

#include "platform/scene/World.h"
#include "platform/services/Device.h"
#include "world/SeaWorldTest.h"
#include "world/airplane/Airplane.h"
#include "world/airplane/AirplaneManager.h"
#include "world/boats/BoatManager.h"

namespace pt {
namespace {

using HarbourTest = SeaWorldTest;

TEST_F(HarbourTest, BoatsArriveOnceAndLeaveInReverseOrder) {
  const Ref<BoatManager> harbour = BoatManager::Instance();
  std::vector<Vec3> berths;
  int arrivals = 0;
  while (!harbour->IsFull()) {
    const Ref<Boat> boat = harbour->SpawnBoat();
    // Every call of the handler is counted, so a boat that arrived twice would push `arrivals`
    // above the number of berths. The handler also marks the boat as parked.
    boat->onArrived.Add(boat.get(), [boat, &arrivals] {
      ++arrivals;
      boat->boatState = Boat::BoatState::parking;
    });
    boat->StartRoutine(boat->Go(berths.emplace_back(harbour->GetParkPosition())));
  }
  runtime->RunFor(10);
  EXPECT_EQ(arrivals, harbour->ParkingPointCount());

  const Ref<Boat> leaving = harbour->GetLastParkingBoat();
  EXPECT_LT(glm::distance(leaving->transform().position(), berths.back()), 0.01f);
  // Asking a second time must give another boat, although RemoveBoat has not been called for the
  // first one yet.
  EXPECT_NE(harbour->GetLastParkingBoat(), leaving);
  harbour->RemoveBoat(leaving);
  harbour->SpawnSpecialBoat();
  // The berth that was freed has to be the next one handed out, even with a special boat spawned
  // in between.
  EXPECT_EQ(harbour->GetParkPosition(), berths.back());
}

TEST_F(HarbourTest, ABoatThatSinksFreesItsBerthAndWhoeverWasSailingIt) {
  const Ref<BoatManager> harbour = BoatManager::Instance();
  const Ref<Boat> boat = harbour->SpawnBoat();
  // The harbour runs this routine, not the boat. The harbour outlives the boat, so the crossing
  // has to be ended by the sinking itself.
  const RoutineHandle crossing = harbour->StartRoutine(boat->Go(harbour->GetParkPosition()));
  boat->Submerge(1.5f);
  runtime->RunFor(4);
  // False only if both are gone. `boat` is still held here, so the reference has to turn false
  // when its boat is destroyed.
  EXPECT_FALSE(boat || crossing);
  EXPECT_EQ(harbour->AllBoatCount(), 0);
}

// The corners of a boat's hull on the water, seen from above.
std::array<Vec2, 4> Hull(const Boat& boat) {
  constexpr float HalfWidth = 1.1f;
  constexpr float HalfLength = 1.9f;
  const Vec3 at = boat.transform().position();
  const Vec3 ahead3 = boat.transform().forward();
  // Height is dropped before normalizing, so a boat that pitches on the waves keeps its full
  // length in the plan view.
  const Vec2 ahead = glm::normalize(Vec2{ahead3.x, ahead3.z});
  const Vec2 side{-ahead.y, ahead.x};
  const Vec2 middle{at.x, at.z};
  // The corners go round the outline, since Overlap takes neighbours as edges. A boat at (0, 0)
  // heading (0, 1) has side (-1, 0) and gives (-1.1, 1.9), (1.1, 1.9), (1.1, -1.9), (-1.1, -1.9).
  return {middle + ahead * HalfLength + side * HalfWidth, middle + ahead * HalfLength - side * HalfWidth,
          middle - ahead * HalfLength - side * HalfWidth, middle - ahead * HalfLength + side * HalfWidth};
}

// Two convex outlines overlap unless some edge of one has the other wholly on its far side.
bool Overlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  for (const auto* shape : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
      // The normal is not made unit length: both outlines are projected on the same one, so the
      // scale cancels out in the comparison.
      const Vec2 normal{-edge.y, edge.x};
      float aLow = INFINITY, aHigh = -INFINITY, bLow = INFINITY, bHigh = -INFINITY;
      for (const Vec2& p : a)
        aLow = std::min(aLow, glm::dot(p, normal)), aHigh = std::max(aHigh, glm::dot(p, normal));
      for (const Vec2& p : b)
        bLow = std::min(bLow, glm::dot(p, normal)), bHigh = std::max(bHigh, glm::dot(p, normal));
      // Outlines that only touch count as apart. Two boats abreast with middles 2 apart overlap,
      // as one ends at 1.1 and the other begins at 0.9; at 2.4 apart the other begins at 1.3.
      if (aHigh <= bLow || bHigh <= aLow) return false;
    }
  }
  return true;
}

// Boats come in one behind the other, one leaves while another comes, and the rest fill the harbour: at no
// moment does one hull pass through another.
TEST_F(HarbourTest, BoatsNeverSailThroughEachOther) {
  const Ref<BoatManager> harbour = BoatManager::Instance();
  // A set, so a pair that overlaps for many frames is reported once, by its berths.
  std::set<std::pair<int, int>> crossings;
  const auto watch = [&](double seconds) {
    // Hulls are compared after every step, because a crossing may last only a few frames. A watch
    // of 0 takes no step and one of 1/30 takes exactly one.
    for (double t = 0; t < seconds; t += 1.0 / 30) {
      runtime->Step(1.0 / 30);
      for (size_t i = 0; i < harbour->allBoats.size(); ++i) {
        for (size_t j = i + 1; j < harbour->allBoats.size(); ++j) {
          if (Overlap(Hull(*harbour->allBoats[i]), Hull(*harbour->allBoats[j])))
            crossings.emplace(harbour->allBoats[i]->berth, harbour->allBoats[j]->berth);
        }
      }
    }
  };
  const auto arrive = [&] {
    const Ref<Boat> boat = harbour->SpawnBoat();
    boat->onArrived.Add(boat.get(), [boat] { boat->boatState = Boat::BoatState::parking; });
    boat->StartRoutine(boat->Go(harbour->GetParkPosition()));
  };
  for (int i = 0; i < 3; ++i) {
    arrive();
    watch(3);
  }
  watch(10);
  // A boat sets off for the open sea while another comes in, a little before it, with it or after it: the
  // one goes out from the berth that the other's way passes, or from the far side of it.
  for (const double comesAfter : {-2.0, -1.0, 0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0}) {
    // Chosen before the newcomer is spawned, so that it is one of the boats already in.
    const Ref<Boat> leaving = harbour->GetLastParkingBoat();
    // With -2 the newcomer sets off and the other leaves two seconds later; with 0 both start with
    // no frame between them.
    if (comesAfter < 0) arrive(), watch(-comesAfter);
    leaving->StartRoutine(leaving->Go(harbour->startPoint->position()));
    if (comesAfter >= 0) watch(comesAfter), arrive();
    const Vec3 out = harbour->startPoint->position();
    // At most 900 frames, 30 seconds, and each of them is still watched for crossings.
    for (int frame = 0; frame < 30 * 30 && glm::distance(leaving->transform().position(), out) > 0.5f;
         ++frame)
      watch(1.0 / 30);
    EXPECT_LT(glm::distance(leaving->transform().position(), out), 0.5f) << comesAfter;
    harbour->RemoveBoat(leaving);
    leaving->object().Destroy();
    watch(10);
  }
  while (!harbour->IsFull()) {
    arrive();
    watch(3);
  }
  watch(10);
  EXPECT_THAT(crossings, testing::IsEmpty());
  // In their berths they lie side by side, head first towards the pier.
  for (const Ref<Boat>& boat : harbour->allBoats) {
    EXPECT_EQ(boat->boatState, Boat::BoatState::parking);
    const Vec3 at = boat->transform().position();
    const Vec3 pier = harbour->GetLandPoint(boat);
    const Vec3 ahead = boat->transform().forward();
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 allows
    // about 8 degrees.
    EXPECT_GT(
        glm::dot(glm::normalize(Vec2{pier.x - at.x, pier.z - at.z}), glm::normalize(Vec2{ahead.x, ahead.z})),
        0.99f)
        << boat->berth;
  }
}

class AirplaneTest : public SeaWorldTest {
 protected:
  static constexpr double Bonus = 2000;

  void StartCoinRun() {
    // Gold starts at zero so that the balance can be compared with `Bonus` itself.
    PlayData::SetTutorialComplete(TutorialProgress::Complete);
    PlayData::SetGold(0);
    manager->isAirplaneClicked = true;
    manager->airplane.SetActive(true);
    manager->airplane->StartEvent(Bonus);
  }

  // The schedule follows the device's clock, so a wait needs no frames.
  bool FliesAfter(double seconds) {
    runtime->PassTime(seconds);
    runtime->Step();
    return manager->isMoving;
  }

  void FinishFlight() {
    while (manager->isMoving || manager->isAirplaneClicked) runtime->Step(0.1);
  }

  // Set after the base's constructor and before SetUp, so Instance() can count only on what that
  // constructor prepared.
  const Ref<AirplaneManager> manager = AirplaneManager::Instance();
};

TEST_F(AirplaneTest, ComesAfterTheTutorialEveryThreeMinutesOrSevenAfterABonus) {
  EXPECT_FALSE(FliesAfter(200));
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  EXPECT_TRUE(FliesAfter(0));
  FinishFlight();
  // Waits add up: 175 seconds is short of the three minutes and 185 is past them. Below, 415 and
  // 425 enclose seven minutes in the same way.
  EXPECT_FALSE(FliesAfter(175));
  EXPECT_TRUE(FliesAfter(10));
  manager->StartEvent();
  FinishFlight();
  EXPECT_FALSE(FliesAfter(415));
  EXPECT_TRUE(FliesAfter(10));
}

TEST_F(AirplaneTest, PaysTheWholeBonusWhenTheNetworkIsLostDuringTheDrop) {
  StartCoinRun();
  runtime->RunFor(2);
  Device::SetNetworkReachable(false);
  runtime->Step();
  EXPECT_FALSE(manager->airplane.object().activeSelf());
  EXPECT_GT(PlayData::Golds().Value(), 0);
  runtime->RunFor(10);
  // Equality catches both coins that were lost and coins that were paid twice.
  EXPECT_DOUBLE_EQ(PlayData::Golds().Value(), Bonus);
}

TEST_F(AirplaneTest, PaysTheWholeBonusWhenTheSceneEndsWithCoinsOnTheGround) {
  StartCoinRun();
  runtime->RunFor(6);
  // Part of the bonus must still be unpaid here, or the end of the scene would have nothing left
  // to pay.
  EXPECT_LT(PlayData::Golds().Value(), Bonus);
  World::Instance().DestroyScene();
  runtime->RunFor(10);
  EXPECT_DOUBLE_EQ(PlayData::Golds().Value(), Bonus);
}

TEST_F(AirplaneTest, SavesTheWholeBonusWhenThePlayerQuits) {
  StartCoinRun();
  runtime->RunFor(2);
  Restart();
  PlayData::Load();
  EXPECT_DOUBLE_EQ(PlayData::Golds().Value(), Bonus);
}

}  // namespace
}  // namespace pt
