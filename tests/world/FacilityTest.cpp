/*
 * Exercises facilities in the running game: unlocking, upgrading, seats, favourite cats and moving
 * to the next island. Most tests adjust the save before the start, act through the island's list
 * or the panel as a player would, and read the outcome from FacilityManager, the saved data or the
 * text on screen. The save, the popups and the camera are shared by all of these, so the order of
 * taps and waits matters.
 */
#include <limits>

#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Format.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CooldownTimer.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/WorldFacilityUI.h"
#include "world/facilities/screens/FacilityBasePopup.h"
#include "world/facilities/screens/FacilityTexts.h"
#include "world/facilities/screens/FavoriteCatSelectPopup.h"
#include "world/islands/FacilityListItem.h"

namespace pt {
namespace {

using testing::ElementsAre;

// Finds an entry by its key and returns it for changing in place. One dereference is for the
// iterator and one for the pointer it leads to, so the key must be in the save.
FacilityData& Saved(SaveData& save, std::string_view key) {
  return **std::ranges::find(save.FacilityDatas(), key, &FacilityData::key);
}

class Facilities : public GameFixture {
 protected:
  static Ref<Facility> Find(std::string_view key) { return FacilityManager::Instance()->FindFacility(key); }
  // Empty when no facility panel is open, which is how the tests tell that it has closed.
  static Ref<FacilityBasePopup> Panel() { return PopupManager::Instance()->CurrentFacilityPopup; }

  // As the player does it, through the island's list.
  void TapRow(std::string_view key) {
    PopupManager::Instance()->OpenIslandInfoPopup();
    const auto isWanted = [key](const FacilityListItem& row) { return row.Data->key == key; };
    // The row is pressed through its handler, so it need not be scrolled into view.
    FindOfType<FacilityList>()->FindItem(isWanted)->OnClickButton();
    // Gives the list and the camera time to settle before the next tap.
    Wait(1.5f);
  }
};

TEST_F(Facilities, EveryModelHasWhatItsCatalogueRowPromises) {
  Start("island5");
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    SCOPED_TRACE(row.key);
    const Ref<Facility> facility = Find(row.key);
    // Has to stop the test here, as the facility is dereferenced in the checks below.
    ASSERT_TRUE(facility);
    // Strictly more, because the first seat has no cost: three costs call for at least four seats.
    if (!row.addSeatCosts.empty()) EXPECT_GT(facility->availableSeats.size(), row.addSeatCosts.size());
    // Starts at 1, so a facility without bonus levels needs no such parts.
    for (int n = 1; n <= row.GetMaxBonusLevel(); ++n)
      EXPECT_TRUE(facility->object().FindDescendant(Format("Lv{0}", n)));
  }
  for (const Ref<Facility>& listed : FacilityManager::Instance()->OrderedFacilities()) {
    EXPECT_FALSE(listed->data->FacilityBaseData()->IsShip()) << listed->key;
  }
}

TEST_F(Facilities, AnUnlockHalfAGoldShortIsShownShort) {
  Start("island1");
  const auto facilities = FacilityManager::Instance()->OrderedFacilities();
  const auto locked = std::ranges::find_if(facilities, [](const auto& each) { return !each->IsUnlocked(); });
  ASSERT_NE(locked, facilities.end());
  const Ref<Facility> next = *locked;
  const double cost = next->data->FacilityBaseData()->unlockCost;
  // With a cost of 1000 this is 999.5, which plain rounding would show as the full price.
  PlayData::SetGold(cost - 0.5);
  PopupManager::Instance()->OpenFacilityUnlockPopup(next);
  const std::string costText = Numbers::NumberFormat(cost);
  // Equal numbers on both sides would tell the player that there is enough while the unlock is
  // still refused.
  EXPECT_NE(TextOf("savingsText"), costText + " / " + costText);
  // A default span is no time at all, and the wait for the last half gold must not read as that.
  EXPECT_NE(TextOf("leftTimeText"), CooldownTimer::FormatLeftTime({}, CooldownTimeFormat::Days));
}

// A balance far below zero, or no number at all, waits as long as a span can say, and the screen opens.
TEST_F(Facilities, TheNextLevelsGainIsNeverShownAsNothing) {
  // Below one, the gain is cut to a tenth, so 0.36 gives 0.3, but never under 0.1 unless it is
  // exactly zero. Above one it is rounded whole, so 3.7 gives 4.
  const std::pair<double, const char*> cases[] = {
      {0.36, "+0.3"}, {0.04, "+0.1"}, {0, "+0"}, {3.7, "+4"}, {1, "+1"},
  };
  for (const auto& [gain, text] : cases) EXPECT_EQ(FacilityTexts::GoldGain(gain), text) << gain;
}

TEST_F(Facilities, ThePayoutTimerOverAFacilityTakesTheDecimalMarkOfTheLanguage) {
  Start("island1");
  Locale::SetLocale(SystemLanguage::Russian);
  TapRow("fishingSpot");
  const Ref<WorldFacilityUI> label = FindOfType<WorldFacilityUI>(Search::All);
  ASSERT_TRUE(label);
  const Ref<SceneObject> timer = label->object().FindDescendant("timeText");
  ASSERT_TRUE(timer);
  // The pattern has to match the whole text: "3,5" passes and "3.5" does not.
  EXPECT_THAT(timer->GetComponent<Text>()->text(), testing::MatchesRegex("[0-9]+,[0-9]"));
}

TEST_F(Facilities, AnUnlockOutOfAllReachStillOpens) {
  Start("island1");
  const auto facilities = FacilityManager::Instance()->OrderedFacilities();
  const auto locked = std::ranges::find_if(facilities, [](const auto& each) { return !each->IsUnlocked(); });
  ASSERT_NE(locked, facilities.end());
  // NaN compares false with everything, so a simple upper limit would let it through; it is tried
  // apart from the huge debt.
  for (const double gold : {-1e300, std::numeric_limits<double>::quiet_NaN()}) {
    PlayData::SetGold(gold);
    // More than a thousand years, for both balances.
    EXPECT_GT(FacilityManager::GetUnlockLeftTime(*locked).TotalDays(), 365.0 * 1000);
    PopupManager::Instance()->OpenFacilityUnlockPopup(*locked);
    Wait(0.5);
    // Closes the popup, so that the next balance opens a new one.
    Back();
  }
}

TEST_F(Facilities, SeatsAreLentOnceAndOnlyThoseBought) {
  Start("island1", [](SaveData& save) {
    // With no residents, no cat can take a seat before the test does.
    save.ResidentCatDatas().clear();
    Saved(save, "fishingSpot").seatLevel = 2;
  });
  const Ref<Facility> spot = Find("fishingSpot");
  const Ref<SceneObject> first = spot->TakeSeat();
  EXPECT_NE(spot->TakeSeat(), first);
  // Seat level 2 lends two seats; the third request comes back empty.
  EXPECT_FALSE(spot->TakeSeat());
  spot->ReturnSeat(first);
  // The other seat is still out, so the returned one is the only one that can be lent.
  EXPECT_EQ(spot->TakeSeat(), first);
}

TEST_F(Facilities, HoldingUpgradesAsFarAsTheIslandsCap) {
  // So much gold that the cap, and not the price, ends the upgrades.
  Start("island1", [](SaveData& save) { save.SetGolds(1e12); });
  TapRow("fishingSpot");
  Play("hold UpgradeListMain/UpgradeButton 8");
  EXPECT_EQ(Find("fishingSpot")->data->level, FacilityManager::CurrentIslandData()->maxLv);
  EXPECT_TRUE(Sees("lockUpgradeMain"));
}

TEST_F(Facilities, ALevelBonusHoldsThePanelOpenUntilItsShowEnds) {
  // One level short of 50, so that a single upgrade reaches the bonus and its "Lv2" part.
  Start("island1", [](SaveData& save) { Saved(save, "fishingSpot").level = 49; });
  const Ref<SceneObject> addOn = Find("fishingSpot")->object().FindDescendant("Lv2");
  TapRow("fishingSpot");
  EXPECT_FALSE(addOn->activeSelf());
  Tap("UpgradeListMain/UpgradeButton");
  EXPECT_TRUE(addOn->activeSelf());
  Back();
  // The first Back falls into the show and must be ignored; the second, after it, closes the
  // panel.
  EXPECT_TRUE(Panel());
  Wait(3.5f);
  Back();
  EXPECT_FALSE(Panel());
  // The view must return to normal too, or the player would be left at the facility's close-up.
  EXPECT_EQ(CameraController::Instance()->cameraMode, CameraController::CameraMode::normal);
}

TEST_F(Facilities, OnlyTheNextLockedRowOffersUnlockingThoughAShipWasLeftBehind) {
  Start("island2", [](SaveData& save) { save.SetGolds(1e15); });
  TapRow("cave");
  // The cave is locked but not next in line, so its row must not lead to an unlock.
  EXPECT_FALSE(PopupManager::Instance()->IsFacilityUnlockPopupOpen());
  TapRow("balloonRider");
  Tap("UpgradeButton");
  Restart();
  EXPECT_EQ(Find("balloonRider")->data->level, 1);
  EXPECT_EQ(FacilityManager::Instance()->NextUnlockableFacility()->key, "waterfallObservatory");
  // Already unlocked, so a second unlock is refused.
  EXPECT_FALSE(FacilityManager::Instance()->UnlockFacility("balloonRider"));
}

TEST_F(Facilities, AFavouriteCanTakeTheSameSlotEverywhere) {
  Start("island2", [](SaveData& save) {
    const std::string first = save.ResidentCatDatas().at(0)->key;
    // Three cases: the slot is free, the cat sits in another slot while a different cat has this
    // one, and the slot does not exist.
    Saved(save, "fishingSpot").favoriteCats = {"", ""};
    Saved(save, "sunbed").favoriteCats = {first, "other"};
    Saved(save, "scratcher").favoriteCats = {first};
  });
  // Read again from the running game, as the one above is local to the lambda.
  const std::string first = PlayData::MyData().ResidentCatDatas().at(0)->key;
  TapRow("fishingSpot");
  const auto picker = PopupManager::Instance()->OpenFavoriteCatSelectPopup({"fishingSpot"}, 1, true);
  // The front of the list is expected to be the first resident, the cat named in the saved
  // favourites.
  picker->catList->GetList().front()->OnClickButton();
  Play("wait 1\ntap toggleRegisterOtherFacility\ntap confirmButton");
  EXPECT_THAT(Find("fishingSpot")->data->favoriteCats, ElementsAre("", first));
  // The cat moves from slot 0 to slot 1 and replaces "other", so it is never entered twice.
  EXPECT_THAT(Find("sunbed")->data->favoriteCats, ElementsAre("", first));
  // Only one slot here, so slot 1 is out of reach and the entry stays as it was.
  EXPECT_THAT(Find("scratcher")->data->favoriteCats, ElementsAre(first));
}

TEST_F(Facilities, MovingOnTakesBothTheShipAndTheQuest) {
  Start("island1_ready");
  const auto facilities = FacilityManager::Instance();
  EXPECT_TRUE(facilities->CanTransferIsland());
  // One level below the finished state is enough to hold the move back.
  --facilities->Ship(1)->data->level;
  EXPECT_FALSE(facilities->CanTransferIsland());
  // Put back, so that the open quest alone is the reason for the next refusal.
  ++facilities->Ship(1)->data->level;
  PlayData::MyData().SetMainQuest(std::make_shared<QuestStatus>(GameData::Instance().mainQuests.front().id));
  EXPECT_FALSE(facilities->CanTransferIsland());
}

}  // namespace
}  // namespace pt
