/*
 * Tests the resource search, in which cats are sent out from a slot and each brings back a reward.
 * A slot goes from idle to ongoing to finished, and returns to idle once every cat's reward has
 * been collected. Most tests take a slot that is already finished from one helper and set it back
 * to ongoing where a skip is to be tried. The others check the daily lucky character, the odds,
 * and a start without a network. Some steps call the manager directly, others go through the
 * screen with short play scripts.
 */
#include "core/network/NetworkTimeSynchronizer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/DecoResourceSearchPopup.h"
#include "inventory/search/ResourceSearchManager.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

class Search : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  static ResourceSearchManager& Manager() { return *ResourceSearchManager::Instance(); }
  // The first slot, sent out with the first two residents and already back.
  static std::shared_ptr<DecoResourceSearchSlotData> FinishedSlot() {
    // Has to come first: the slot read on the next line is there only once the search data is set
    // up.
    DecoResourceSearchPopup::InitSearchData();
    const auto slot = PlayData::MyData().ResourceSearchData().at(0);
    const auto& residents = PlayData::MyData().ResidentCatDatas();
    std::vector<std::shared_ptr<SearchCatData>> cats;
    for (size_t i = 0; i < 2; ++i)
      cats.push_back(std::make_shared<SearchCatData>(SearchCatData{residents[i]->key}));
    // The resource is chosen before the start, and the phase is overwritten after it, so no test
    // has to wait out a real search.
    slot->resource = DecoResource::cloth;
    Manager().StartSearch(*slot, cats);
    slot->phase = SearchPhase::Finished;
    return slot;
  }
  static std::shared_ptr<SaveData> DeviceSave() {
    // Parsed anew from the player's JSON, so a test sees what was really written and not the live
    // objects.
    return SaveData::LoadFromString(PlayData::GetRawJsonString());
  }
};

TEST_F(Search, TheLuckyCharacterChangesAtLocalMidnight) {
  const struct {
    DateTime day;
    CatCharacter lucky;
  } cases[] = {
      {DateTime(1970, 1, 1), CatCharacter::shy},
      {DateTime(1970, 1, 2, 23, 59, 59), CatCharacter::cattitude},
      {DateTime(2026, 12, 18), CatCharacter::shy},
      {DateTime(2026, 12, 19), CatCharacter::cattitude},
  };
  // The five characters take turns by days counted from 1 January 1970. 18 December 2026 is day
  // 20805, which divides by 5 and gives shy again; the day after leaves 1 and gives cattitude. The
  // time of day plays no part.
  for (const auto& [day, lucky] : cases)
    EXPECT_EQ(ResourceSearchManager::BonusCatCharacterOn(day), lucky) << day.ToString();
}

// The shares of many rolls, for a row and a cat with or without the day's character.
TEST_F(Search, RollsTheBandsOfTheOddsRowAndTheLuckyBonus) {
  // Luck takes 10 points off the fail share and adds 2 to the great one; normal gets the other 8.
  // So 30/70 turns into 20/78/2, and 30/60, which leaves 10 for great, into 20/68/12.
  const struct {
    float fail, normal;
    bool lucky;
    float expectedFail, expectedNormal, expectedGreat;
  } cases[] = {
      {30, 70, false, 0.30f, 0.70f, 0},
      {30, 70, true, 0.20f, 0.78f, 0.02f},
      {30, 60, true, 0.20f, 0.68f, 0.12f},
      // Past 100 there is no normal band: the great one takes all above the fail share.
      {40, 70, false, 0.40f, 0, 0.60f},
  };
  constexpr int Rolls = 4000;
  constexpr int Grade = 1;
  // A reference, so the rows are changed in the catalogue itself: PickSearchResult is given a cat
  // and a grade, but no odds.
  auto& rows = GameData::Instance().searchSuccessDatas;
  // Sets the day's character, which the cats below are matched against.
  Manager().UpdateBonusCatCharacter();
  for (const auto& c : cases) {
    for (auto& row : rows)
      if (row.intimacyGrade == Grade) row = {Grade, c.fail, c.normal, 0};
    // A copy, so that changing the character leaves the resident's own data alone.
    CatBaseData kind = *PlayData::MyData().ResidentCatDatas().front()->CatBaseData();
    // The next of the five characters, wrapping round at the end, is sure not to be the lucky one.
    kind.catCharacter =
        c.lucky ? Manager().BonusCatCharacter()
                : static_cast<CatCharacter>((static_cast<int>(Manager().BonusCatCharacter()) + 1) % 5);
    int counts[3] = {};
    for (int roll = 0; roll < Rolls; ++roll)
      ++counts[static_cast<int>(Manager().PickSearchResult(kind, Grade))];
    const float expected[3] = {c.expectedFail, c.expectedNormal, c.expectedGreat};
    for (int band = 0; band < 3; ++band) {
      EXPECT_NEAR(counts[band] / static_cast<float>(Rolls), expected[band], 0.025f)
          << c.fail << "/" << c.normal << " band " << band;
      // The tolerance alone would let up to 100 of the 4000 rolls fall into a band that must stay
      // empty.
      if (expected[band] == 0) EXPECT_EQ(counts[band], 0);
    }
  }
}

TEST_F(Search, PaysEachCatOnceAndMarksItInTheSameSave) {
  const auto slot = FinishedSlot();
  // A slot that lost its resource is paid in one of the four, never in none.
  slot->resource = DecoResource::none;
  const std::string first = slot->searchCatDatas[0]->catKey;
  const auto reward = Manager().GetResourceSearchReward(slot, first);
  ASSERT_TRUE(reward);
  // Read straight after the payment, so the reward and its mark can't have come from a later save.
  const auto saved = DeviceSave();
  const auto& savedCat = saved->ResourceSearchData().at(0)->searchCatDatas.at(0);
  EXPECT_TRUE(savedCat->receivedReward);
  EXPECT_EQ(reward->ID.find("_none"), std::string::npos) << reward->ID;
  // A second claim for the same cat pays nothing, and the slot stays finished while the other cat
  // is still unpaid.
  EXPECT_FALSE(Manager().GetResourceSearchReward(slot, first));
  EXPECT_EQ(slot->phase, SearchPhase::Finished);

  // Each payment brings its own screen, hence two rounds of nextButton before the slot is idle.
  Manager().GetResourceSearchReward(slot, slot->searchCatDatas[1]->catKey);
  Play("until nextButton 3");
  Tap("nextButton");
  Play("wait 0.5");
  Play("until nextButton 3");
  Tap("nextButton");
  Play("wait 0.5");
  EXPECT_EQ(slot->phase, SearchPhase::Idle);
  EXPECT_TRUE(slot->canChangeToggle);
  EXPECT_EQ(slot->resource, DecoResource::none);
}

TEST_F(Search, ASkipTakesTheWholeSearchOff) {
  const auto slot = FinishedSlot();
  // The helper hands over a finished slot; a skip needs one still under way.
  slot->phase = SearchPhase::OnGoing;
  const int tickets = PlayData::AdTicketData()->value;
  Manager().OnSkipAdConfirm(slot);
  EXPECT_EQ(PlayData::AdTicketData()->value, tickets - 1);
  EXPECT_FLOAT_EQ(slot->reducedHours, 8);
  Wait(6);
  EXPECT_EQ(slot->phase, SearchPhase::Finished);
}

// Two ads watched while the server's clock can't be read: each takes its eight hours off once the clock is
// back, and later readings take nothing more.
TEST_F(Search, AdsWatchedBeforeTheClockIsReadAreEachPaidOnce) {
  const auto slot = FinishedSlot();
  slot->phase = SearchPhase::OnGoing;
  Play("backend fail GetTime");
  NetworkTimeSynchronizer::Instance()->SyncOnlineTime();
  // The clock must be known to be out before the first ad; otherwise the hours would come off at
  // once and nothing would be held back.
  ASSERT_TRUE(WaitUntil(5, [] { return !NetworkTimeSynchronizer::Synced(); }));
  for (int ad = 0; ad < 2; ++ad) {
    Manager().SkipByAd(slot);
    Wait(8);
    ASSERT_FALSE(Sees("AlertPopup(Clone)")) << TextOf("AlertPopup(Clone)");
  }
  EXPECT_FLOAT_EQ(slot->reducedHours, 0);

  Play("backend mend");
  ASSERT_TRUE(WaitUntil(5, [] { return NetworkTimeSynchronizer::Synced(); }));
  Wait(1);
  // Two ads at eight hours each. The wait that follows spans two more sync intervals, in which a
  // repeated credit would show up.
  EXPECT_FLOAT_EQ(slot->reducedHours, 16);
  Wait(2 * NetworkTimeSynchronizer::syncIntervalTime);
  EXPECT_FLOAT_EQ(slot->reducedHours, 16);
}

// A cat that left the island while it was away has no cell to tap: its find is paid as the boat comes in,
// and the other cat's tap then ends the search.
TEST_F(Search, AFindOfACatThatLeftIsPaidWithoutATap) {
  const auto slot = FinishedSlot();
  // The whole search time is taken off, so the boat is due as soon as the screen opens.
  slot->reducedHours = DecoResourceSearchSlotData::SearchHours;
  const auto gone = slot->searchCatDatas[1];
  // Both the key and the data are replaced, so the cat can't be found either way. The error this
  // logs is announced before the screen opens.
  gone->catKey = "noSuchCat";
  gone->catData = nullptr;
  LogWatch::ExpectError("noSuchCat");
  Tap("Button (searchDecoResource)");
  Play("wait 1\ntap showResultButton\nuntil DecoResourceSearchEventPopup 5\nuntil nextButton 5");
  EXPECT_TRUE(gone->receivedReward);
  Tap("nextButton");
  const std::string home = slot->searchCatDatas[0]->catKey;
  Play("wait 6\ntap " + home +
       "\nuntil nextButton 3\ntap nextButton\nuntil-gone DecoResourceSearchEventPopup 5");
  EXPECT_EQ(slot->phase, SearchPhase::Idle);
}

TEST_F(Search, AnOfflineStartLeavesTheResourceFree) {
  // Opening the screen sets up the slots here, so the slot is read only afterwards. The network
  // goes off later still, which leaves the start itself as the step that fails.
  Tap("Button (searchDecoResource)");
  Play("wait 0.5\ntap actionBtn\nwait 0.5");
  const auto slot = PlayData::MyData().ResourceSearchData().at(0);
  const auto& residents = PlayData::MyData().ResidentCatDatas();
  Play("network off");
  Play("tap " + residents[0]->key + "\nwait 0.3\ntap " + residents[1]->key +
       "\nwait 0.3\ntap confirmButton\nwait 2");
  EXPECT_EQ(slot->phase, SearchPhase::Idle);
  EXPECT_TRUE(slot->canChangeToggle);
}

}  // namespace
}  // namespace pt
