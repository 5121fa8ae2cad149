/*
 * Tests the visits that marina slots bring in: searching, inviting, batches, skipping by an ad and
 * the decoration that shortens the wait. Slots live in the save and move through phases, so most
 * tests set or start a phase, call MarinaManager or tap its screen, wait, and then count the
 * guests and the slots in each phase.
 */
#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "online/ads/AdManager.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "ui/popups/PopupManager.h"
#include "world/boats/BoatManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

// Puts every slot at the point where its visitor only has to be invited. The finish date lies in
// the past, so no waiting time is left.
void MakeAllReady(SaveData& save) {
  for (const auto& slot : save.CatVisits()) {
    slot->phase = CatVisitPhase::VisitReady;
    slot->finishDate = "2020-01-01 00:00:00";
    slot->grade = Grade::Normal;
    slot->catKey = "ashort";
    slot->rewardItemKey = "visitCatRewardNormal";
  }
}

class Marina : public GameFixture {
 protected:
  static const SharedList<MarinaSlotData>& Slots() { return PlayData::MyData().CatVisits(); }
  static auto Count(CatVisitPhase phase) {
    return std::ranges::count(Slots(), phase, &MarinaSlotData::phase);
  }
  static int Guests() { return static_cast<int>(CatManager::Instance()->GuestCatDatas.size()); }
};

TEST_F(Marina, TwoRequestsForOneSlotBringOneVisitor) {
  Start("island1", MakeAllReady);
  // Both requests come before any time has passed, so the second meets a slot whose first visit is
  // still on its way.
  for (int tap = 0; tap < 2; ++tap) MarinaManager::Instance()->InviteCat(Slots()[0], {}, {});
  Wait(3);
  EXPECT_EQ(Guests(), 1);
}

TEST_F(Marina, ABatchLeavesThoseWithoutABerthWaitingAndSendsTheRest) {
  Start("island4", MakeAllReady);
  const auto harbour = BoatManager::Instance();
  while (harbour->AllBoatCount() < harbour->ParkingPointCount() - 3) harbour->SpawnBoat();
  // Boats have filled the harbour up to three free berths, so of four slots three are sent and one
  // stays ready.
  MarinaManager::Instance()->StartBatchVisit(Slots());
  Wait(6);
  EXPECT_EQ(Guests(), 3);
  EXPECT_EQ(Count(CatVisitPhase::VisitReady), 1);
}

TEST_F(Marina, OfflineNothingIsLost) {
  Start("island1", MakeAllReady);
  Play(
      "until marinaButton\ntap marinaButton\nuntil visitAllButton\nwait 1\nnetwork off\ntap "
      "visitAllButton\nwait 3");
  EXPECT_EQ(Guests(), 0);
  EXPECT_EQ(Count(CatVisitPhase::VisitReady), 2);
}

TEST_F(Marina, ASkipWithoutAnAdNetworkEndsInAnAlert) {
  Start("island1");
  // Removed at once rather than at the end of the frame, so that the replacement becomes the
  // instance.
  AdManager::Instance()->object().DestroyImmediately();
  AdManager::CreateWithoutTemplate(nullptr);
  AdManager::Instance()->InitializeOnStart = false;
  MarinaManager::Instance()->SkipByAd(Slots()[0]);
  Wait(1);
  EXPECT_FALSE(PopupManager::Instance()->IsWaitingPopupOpen());
  EXPECT_TRUE(Sees("AlertPopup"));
  // No ad was seen, so no time may be taken off.
  EXPECT_EQ(Slots()[0]->reducedHours, 0);
}

TEST_F(Marina, TheDecorationShortensARunningSearchAndGivesTheTimeBack) {
  Start("island1");
  MarinaManager::Instance()->SearchVisitCat(Slots()[0], {});
  Wait(1);
  const MarinaSlotData& slot = *Slots()[0];
  const auto hours = [&] { return (slot.GetFinishDate() - DateTime::Parse(slot.startDate)).TotalHours(); };
  const double full = hours();
  // The hours double with each grade: 2 << 0 is 2, 2 << 1 is 4 and 2 << 2 is 8.
  EXPECT_EQ(full, 2 << static_cast<int>(slot.grade));
  MarinaManager::ReduceWaitTimeByDeco();
  // The second call must change nothing. With a factor of 0.5, eight hours become four and stay
  // four, not two.
  MarinaManager::ReduceWaitTimeByDeco();
  EXPECT_NEAR(hours(), full * GameData::Instance().ReduceMarinaWaitTimeMod, 0.001);
  MarinaManager::RevertWaitTimeByDeco();
  EXPECT_NEAR(hours(), full, 0.001);
}

TEST_F(Marina, ASlotOfAnUnknownKindLeavesTheOthersToTheDecoration) {
  Start("island1");
  ASSERT_GE(Slots().size(), 2u);
  for (const auto& slot : {Slots()[0], Slots()[1]}) MarinaManager::Instance()->SearchVisitCat(slot, {});
  Wait(1);
  // Changed only after the search has begun, because the search sets the slot up itself.
  Slots()[0]->catKey = "noSuchCat";
  const MarinaSlotData& known = *Slots()[1];
  // Has to be announced before the call that logs it.
  LogWatch::ExpectError("no catData: noSuchCat");
  MarinaManager::ReduceWaitTimeByDeco();
  EXPECT_FALSE(Slots()[0]->isReducedByDeco);
  EXPECT_TRUE(known.isReducedByDeco);
  EXPECT_GT(known.reducedHours, 0);
  MarinaManager::RevertWaitTimeByDeco();
  // Adding and subtracting fractions may leave a tiny rest, unlike the slot below, which was never
  // touched.
  EXPECT_NEAR(known.reducedHours, 0, 1e-6);
  EXPECT_EQ(Slots()[0]->reducedHours, 0);
}

TEST_F(Marina, BerthsAreBoughtInOrderAndRaiseTheLevelShown) {
  Start("island4", [](SaveData& save) {
    // Level 2 goes with two berths, so buying one more has to give level 3.
    save.FacilityDatas().front()->level = 2;
    save.CatVisits().resize(2);
  });
  // The third berth is tried before the second, and the tap must buy nothing.
  Play("until marinaButton\ntap marinaButton\nwait 2\ntap marina3/locked/unlockReady/UpgradeButton");
  EXPECT_EQ(Slots().size(), 2);
  Tap("marina2/locked/unlockReady/UpgradeButton");
  EXPECT_EQ(Count(CatVisitPhase::Idle), 3);
  EXPECT_EQ(TextOf("levelText"), "Lv.3");
}

}  // namespace
}  // namespace pt
