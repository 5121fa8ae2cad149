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
  EXPECT_NE(harbour->GetLastParkingBoat(), leaving);
  harbour->RemoveBoat(leaving);
  harbour->SpawnSpecialBoat();
  EXPECT_EQ(harbour->GetParkPosition(), berths.back());
}

TEST_F(HarbourTest, ABoatThatSinksFreesItsBerthAndWhoeverWasSailingIt) {
  const Ref<BoatManager> harbour = BoatManager::Instance();
  const Ref<Boat> boat = harbour->SpawnBoat();
  const RoutineHandle crossing = harbour->StartRoutine(boat->Go(harbour->GetParkPosition()));
  boat->Submerge(1.5f);
  runtime->RunFor(4);
  EXPECT_FALSE(boat || crossing);
  EXPECT_EQ(harbour->AllBoatCount(), 0);
}

class AirplaneTest : public SeaWorldTest {
 protected:
  static constexpr double Bonus = 2000;

  void StartCoinRun() {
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

  const Ref<AirplaneManager> manager = AirplaneManager::Instance();
};

TEST_F(AirplaneTest, ComesAfterTheTutorialEveryThreeMinutesOrSevenAfterABonus) {
  EXPECT_FALSE(FliesAfter(200));
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  EXPECT_TRUE(FliesAfter(0));
  FinishFlight();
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
  EXPECT_DOUBLE_EQ(PlayData::Golds().Value(), Bonus);
}

TEST_F(AirplaneTest, PaysTheWholeBonusWhenTheSceneEndsWithCoinsOnTheGround) {
  StartCoinRun();
  runtime->RunFor(6);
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
