/*
 * Checks the draw-lots board in two ways. The first test calls the static weight functions
 * directly with a list of won marks, so no random draw is involved. The others open papers on a
 * started game and read two lists from the save: TodayDrawLots marks the prizes won and
 * DrawLotsCheck the papers opened. Both lists are as long as the prize table, so a full day ends
 * with each of them all ones.
 */
#include <numeric>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "shop/draw_lots/DrawLotsManager.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

using Marks = std::vector<std::uint8_t>;

const std::vector<DrawLotsData>& Table() { return GameData::Instance().drawLotsList; }

// How many of all the rolls from 1 to the weights left give each prize.
std::vector<int> HitsOfEveryRoll(const Marks& won) {
  std::vector<int> hits(Table().size(), 0);
  // Rolls are one-based and include the last weight. With weights 2 and 3 the rolls 1 to 5 should
  // give hits of 2 and 3. A pick of -1 becomes a huge index here, so at() throws instead of
  // counting it.
  for (int roll = 1; roll <= DrawLotsManager::RemainWeight(won); ++roll)
    ++hits.at(static_cast<std::size_t>(DrawLotsManager::PickPrize(won, roll)));
  return hits;
}

class DrawBoard : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }
  static SaveData& Save() { return PlayData::MyData(); }
  static Ref<DrawLotsManager> Board() { return DrawLotsManager::Instance(); }
  void DrawPaper(int paper) {
    Board()->GetDrawLotsReward(paper);
    // Each tap may bring up another step, so this goes on until the button is gone. When nothing
    // was drawn the loop body doesn't run.
    while (Sees("nextButton")) {
      Tap("nextButton");
      Wait(0.5f);
    }
  }
};

TEST_F(DrawBoard, EachPrizeComesAsOftenAsItsWeightAmongThoseNotWonYet) {
  Marks won(Table().size(), 0);
  std::vector<int> weights;
  for (const DrawLotsData& row : Table()) weights.push_back(row.percent);
  EXPECT_EQ(HitsOfEveryRoll(won), weights);

  // Won prizes must drop to zero hits while the others keep exactly their own weight, so the rolls
  // close up over the gaps.
  won[0] = won[3] = 1;
  weights[0] = weights[3] = 0;
  EXPECT_EQ(HitsOfEveryRoll(won), weights);
  EXPECT_EQ(DrawLotsManager::RemainWeight(won), std::accumulate(weights.begin(), weights.end(), 0));

  won.assign(Table().size(), 1);
  EXPECT_EQ(DrawLotsManager::RemainWeight(won), 0);
  EXPECT_EQ(DrawLotsManager::PickPrize(won, 1), -1);
}

TEST_F(DrawBoard, EveryPaperOfTheDayWinsADifferentPrize) {
  Board()->ResetDrawLots();
  EXPECT_TRUE(DrawLotsManager::IsNotiOn());
  const int papers = static_cast<int>(Table().size());
  for (int paper = papers - 1; paper >= 0; --paper) DrawPaper(paper);
  EXPECT_EQ(Save().TodayDrawLots(), Marks(Table().size(), 1));
  EXPECT_EQ(Save().DrawLotsCheck(), Marks(Table().size(), 1));
  EXPECT_EQ(DrawLotsManager::GetRemainDrawCount(), 0);
  EXPECT_FALSE(Board()->IsButtonOffered());

  // Nothing is left to draw, and nothing changes.
  DrawPaper(0);
  EXPECT_EQ(Save().TodayDrawLots(), Marks(Table().size(), 1));
}

// A save from before the table grew holds shorter lists: they are made up with zeros, and what was drawn
// stays.
TEST_F(DrawBoard, ASaveWithShorterListsIsMadeUpWithZeros) {
  Save().TodayDrawLots() = {1, 0};
  Save().DrawLotsCheck() = {0, 1};
  DrawPaper(static_cast<int>(Table().size()) - 1);
  const Marks& won = Save().TodayDrawLots();
  const Marks& opened = Save().DrawLotsCheck();
  ASSERT_EQ(won.size(), Table().size());
  ASSERT_EQ(opened.size(), Table().size());
  EXPECT_EQ(won[0], 1);
  // The test doesn't fix which prize falls, so it counts marks: the one kept from the old save
  // plus one new win.
  EXPECT_EQ(std::accumulate(won.begin(), won.end(), 0), 2);
  EXPECT_EQ(opened[1], 1);
  // The paper drawn was the last index, which the two-entry list could not hold before it was
  // lengthened.
  EXPECT_EQ(opened.back(), 1);
  EXPECT_EQ(DrawLotsManager::GetRemainDrawCount(), static_cast<int>(Table().size()) - 2);
}

}  // namespace
}  // namespace pt
