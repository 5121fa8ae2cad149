/*
 * Tests the rules behind the costume, grade, pose and effect screens. The first test compares
 * computed looks against a table and needs no island. The others call Start before they look up a
 * cat, act through static functions of the screens or by tapping, and then read back the cat's
 * record, the player's data, the saved text or the book. The records are changed directly where a
 * test needs a special starting point, so the order of setup, action and check matters.
 */
#include "cat_screens/book/CostumeBookPopup.h"
#include "cat_screens/book/CostumeBookSetItem.h"
#include "cat_screens/costumes/CatCostumePopup.h"
#include "cat_screens/costumes/CostumeItem.h"
#include "cat_screens/costumes/GiveCostumePopup.h"
#include "cat_screens/grades/GradeInfoPopup.h"
#include "cat_screens/poses/CatPoseUI.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/appearance/CatCostume.h"
#include "cats/appearance/CatPortrait.h"
#include "cats/effects/CatEffectItems.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "quests/events/PTEventInfo.h"
#include "shop/ShopManager.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

using Look = CostumeItem::Look;
// Flags that are not named keep their defaults, so a constant states just what it switches on.
constexpr Look Base{.picture = true};
constexpr Look Owned{.picture = true, .owned = true};
constexpr Look Locked{.picture = true, .lock = true};
constexpr Look Empty{.empty = true};
constexpr Look OwnedLocked{.picture = true, .owned = true, .lock = true};

// One row of the table: the arguments of LookFor in the order it takes them, then the look that
// must come out.
struct LookCase {
  DisplayMode mode;
  bool S, C, I, H;
  Look look;
};

// The cases that differ between the screens, and the ones that a player tells apart: a set's gap, a part
// that is too grand for the cat, a part that the cat has already.
TEST(CostumeCell, EachScreenShowsItsOwnLookOfAPart) {
  const LookCase cases[] = {
      {DisplayMode::CatCostumePopup, false, true, false, false, Locked},
      {DisplayMode::CatCostumePopup, false, false, true, false, Empty},
      {DisplayMode::CatCostumePopup, false, false, false, false, Locked},
      {DisplayMode::CatCostumePopup, true, false, false, false, Empty},
      {DisplayMode::CatCostumePopup, true, false, false, true, Locked},
      {DisplayMode::Guest, true, false, true, true, Base},
      {DisplayMode::GiveCostume, false, true, true, true, Owned},
      {DisplayMode::GiveCostume, false, true, false, true, OwnedLocked},
      {DisplayMode::ReturnCostume, true, false, true, true, Empty},
      {DisplayMode::ReturnCostume, false, true, false, false, Locked},
  };
  for (const LookCase& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, and the message spells out the inputs
    // of the row that failed.
    EXPECT_EQ(CostumeItem::LookFor(c.mode, c.S, c.C, c.I, c.H), c.look)
        << EnumName(c.mode) << " S" << c.S << " C" << c.C << " I" << c.I << " H" << c.H;
  }
  // The inventory counts what it holds, but not the gap in a set.
  Look held = Owned;
  // The shared constants leave count off, so the looks of the inventory are made from copies.
  held.count = true;
  EXPECT_EQ(CostumeItem::LookFor(DisplayMode::Inven, false, true, true, true), held);
  EXPECT_EQ(CostumeItem::LookFor(DisplayMode::Inven, true, false, true, false), Empty);
  Look lockedCounted = Locked;
  lockedCounted.count = true;
  EXPECT_EQ(CostumeItem::LookFor(DisplayMode::Inven, true, false, false, false), lockedCounted);
}

class CostumeScreens : public GameFixture {
 protected:
  static Ref<PopupManager> popups() { return PopupManager::Instance(); }
  static Ref<Cat> Resident(const std::string& key) { return CatManager::Instance()->FindResidentCat(key); }
  static CostumePartData* Part(const std::string& key) { return CostumeData::Instance().Find(key); }
};

TEST_F(CostumeScreens, TheEstimateOfAHandOverIsTheBonusThatTheCatThenHas) {
  Start("island3");
  CatData& cat = *Resident("burmese")->data;
  // Brought up to date first, because this bonus is the baseline that the estimate is compared
  // with.
  cat.UpdateCostumeBonus();
  const std::vector<CostumePartData*> parts = {Part("bowTie"), Part("[wizardSet]specs")};
  const GiveCostumePopup::Estimate estimate = GiveCostumePopup::Estimated(cat, parts, false);
  // The estimate is in percent and the bonus is a fraction: 0.12 must read as 12.
  EXPECT_FLOAT_EQ(estimate.before, 100 * cat.CostumeBonus());
  // No UpdateCostumeBonus follows, so CostumeBonus must reflect the added parts by itself.
  for (const CostumePartData* part : parts) cat.AddCostume(part->name);
  EXPECT_NEAR(estimate.after, 100 * cat.CostumeBonus(), 1e-4);
  // And back again.
  const GiveCostumePopup::Estimate back = GiveCostumePopup::Estimated(cat, parts, true);
  // With true the same parts are counted as taken away, which must lead back to the value from
  // before they were given.
  EXPECT_NEAR(back.after, estimate.before, 1e-4);
  EXPECT_FALSE(back.underGrade);
}

TEST_F(CostumeScreens, AnItemOnACatThatHasAnEffectAlreadyCostsNothing) {
  Start("island3");
  PlayData::AddInvenItem("giantCandy", 2);
  PlayData::AddInvenItem("ghostCandy", 1);
  const auto held = [](const char* key) { return PlayData::FindInvenItem(key)->value; };
  // Read after the candies are added and compared relatively, so that whatever the save already
  // holds does not matter.
  const int giants = held("giantCandy");
  const int ghosts = held("ghostCandy");
  ASSERT_TRUE(CatEffectItems::Use("ashort", "ghostCandy"));
  // The refusal has to come before the candy is taken from the inventory, or the player would pay
  // for nothing.
  EXPECT_FALSE(CatEffectItems::Use("ashort", "giantCandy"));
  EXPECT_EQ(held("giantCandy"), giants);
  EXPECT_EQ(held("ghostCandy"), ghosts - 1);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(PlayData::MyData().CatEffects().size(), 1u);
  EXPECT_EQ(PlayData::MyData().CatEffects()[0]->effect, CatEffect::Ghost);
}

TEST_F(CostumeScreens, AClaimedRewardAndABoughtPoseAreOnTheDeviceAtOnce) {
  Start("island3");
  CatData& cat = *Resident("ashort")->data;
  cat.gradeRewardStatus.at(3) = GradeRewardStatus::Available;
  const int gems = PlayData::Gems().Value();
  GradeInfoPopup::Claim(cat, 3);
  // The second claim must pay nothing. With 100 gems and a reward of 30 the total is 130, not 160.
  GradeInfoPopup::Claim(cat, 3);
  EXPECT_EQ(PlayData::Gems().Value(), gems + cat.GradeUpGemReward(3));
  // Read with no Wait after the claim, so the new total must already be in the saved text when
  // Claim returns.
  const std::string device = PlayData::GetRawJsonString();
  EXPECT_THAT(device, testing::HasSubstr(Format("\"gems\":{0}", gems + cat.GradeUpGemReward(3))));

  const PoseSlotInfo gemSlot = GameData::Instance().poseSlots.back();
  const size_t poses = cat.poseDatas.size();
  PoseItem::BuyPose(cat, gemSlot);
  EXPECT_EQ(cat.poseDatas.size(), poses + 1);
  EXPECT_THAT(PlayData::GetRawJsonString(), testing::HasSubstr(gemSlot.key));
}

TEST_F(CostumeScreens, WearingAPartChangesTheCatAndItsRecord) {
  Start("island3");
  const Ref<Cat> cat = Resident("burmese");
  // Takes one bow tie out of the chest and gives it to the cat's record, as a hand-over would, so
  // that the cat owns the part but does not wear it yet.
  PlayData::AddCostumeItem("bowTie", -1, "test");
  cat->data->AddCostume("bowTie");
  const Ref<CatCostumePopup> wardrobe = popups()->OpenCatCostumePopup(cat);
  Wait(0.5f);
  Tap("costume");
  Wait(0.5f);
  EXPECT_TRUE(cat->catCostume->IsEquipped("bowTie"));
  EXPECT_TRUE(wardrobe->IsEquipped());
  // The same cell works as a switch: the first tap puts the part on and the second takes it off.
  Tap("costume");
  Wait(0.5f);
  EXPECT_FALSE(cat->catCostume->IsEquipped("bowTie"));
  EXPECT_FALSE(wardrobe->IsEquipped());
}

// The share of pixels that differ between two portraits.
float Difference(const Sprite& one, const Sprite& other) {
  // Both are drawn at the same size, so the same index means the same pixel in both.
  const Picture a = one.Rasterize(CatPortrait::Size, CatPortrait::Size);
  const Picture b = other.Rasterize(CatPortrait::Size, CatPortrait::Size);
  int differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int apart = 0;
    // The differences of the four channels are added up. Twelve in each gives 48 and still counts
    // as equal; thirteen in each gives 52 and counts as different.
    for (size_t c = 0; c < 4; ++c) apart += std::abs(a.rgba[i + c] - b.rgba[i + c]);
    differing += apart > 48;
  }
  return static_cast<float>(differing) / (CatPortrait::Size * CatPortrait::Size);
}

TEST_F(CostumeScreens, APortraitShowsWhatTheCatWearsAndIsFilmedAgainWhenThatChanges) {
  Start("island3");
  Renderer& renderer = Renderer::Instance();
  CatData& cat = *Resident("ashort")->data;
  // The test takes off the last part below, which needs a list that is not empty.
  ASSERT_FALSE(cat.equippedCostumes.empty());
  // Without anything to draw with, the drawing stands in.
  EXPECT_EQ(cat.GetIcon(), CatPortrait::Drawn(cat));
  if (!renderer.UseOwnContext()) GTEST_SKIP() << "There is no OpenGL without a display.";

  const Sprite dressed = cat.GetIcon();
  ASSERT_NE(dressed.SourcePicture(), nullptr);
  EXPECT_EQ(cat.GetIcon(), dressed) << "filmed once, while what it wears stays the same";

  // A copy, so that the full outfit can be put back after the list has been cut down and cleared.
  const std::vector<std::string> worn = cat.equippedCostumes;
  cat.equippedCostumes.pop_back();
  // The list was changed directly and nothing was told of it, so GetIcon has to notice the change
  // by itself.
  const Sprite lessDressed = cat.GetIcon();
  EXPECT_NE(lessDressed, dressed);
  EXPECT_GT(Difference(lessDressed, dressed), 0.002f) << "the part that came off shows";
  cat.equippedCostumes.clear();
  // A cat that wears nothing gets the drawing even though there is a context to film with.
  EXPECT_EQ(cat.GetIcon(), CatPortrait::Drawn(cat));
  cat.equippedCostumes = worn;
  EXPECT_GT(Difference(cat.GetIcon(), lessDressed), 0.002f);
  // The portraits are dropped while the context still exists, then the context is released.
  CatPortrait::Forget();
  renderer.ReleaseGraphics();
}

TEST_F(CostumeScreens, AnEffectChangesTheCatForItsMinutesAndOutlastsARestart) {
  Start("island3");
  PlayData::AddInvenItem("ghostCandy", 1);
  ASSERT_TRUE(CatEffectItems::Use("burmese", "ghostCandy"));
  Wait(3);
  EXPECT_TRUE(Resident("burmese")->IsOnCatEffect());
  Restart(60);
  Wait(3);
  // Looked up by key again, as a reference from before the restart must not be relied on.
  EXPECT_TRUE(Resident("burmese")->IsOnCatEffect());
  ASSERT_EQ(PlayData::MyData().CatEffects().size(), 1u);
  // Ten minutes from the candy, less the minute away.
  Wait(8 * 60);
  // 3 + 60 + 3 + 480 makes 546 of the 600 seconds, so the effect must still be there.
  EXPECT_TRUE(Resident("burmese")->IsOnCatEffect());
  // Brings the total to 611 seconds, just past the end.
  Wait(60 + 5);
  EXPECT_FALSE(Resident("burmese")->IsOnCatEffect());
  EXPECT_TRUE(PlayData::MyData().CatEffects().empty());
}

// Two in the chest and two cats that own it make four; an entry of nothing and no cat is not owned.
TEST_F(CostumeScreens, TheBookCountsTheChestAndEveryCatThatOwnsAPart) {
  Start("island3");
  PlayData::AddCostumeItem("bowTie", 1, "test");
  Resident("burmese")->data->AddCostume("bowTie");
  Resident("tabbycat")->data->AddCostume("bowTie");
  PlayData::AddCostumeItem("halo", 0, "test");
  const OwnedCostumes owned = CostumeBookPopup::CountOwnedCostumes(PlayData::MyData());
  EXPECT_EQ(owned.at("bowTie"), 4);
  EXPECT_EQ(owned.at("rabbit"), 1);
  // The key must be absent, not present with a count of zero.
  EXPECT_FALSE(owned.contains("halo"));
}

// A shop set that a live event sells shows once its sale has begun, online only; records that sell no
// costume, or name a product without a reward, are passed over.
TEST_F(CostumeScreens, AnEventSetIsInTheBookOnlineOnceItsSaleHasBegun) {
  Start("island3");
  ShopManager& shop = *ShopManager::Instance();
  const CostumeSetItemData& bee = *CostumeSetData::Instance().Find("beeSet");
  // The test keeps its own pointer to the record, so a later change of its start is seen through
  // the shop's list without adding it again.
  const auto sale =
      std::make_shared<EventCostumeInfo>("costume_event_bee", "2025-06-01 00:00:00", "2027-12-31 23:59:59");
  // The two records that must be passed over stand in front of the real sale, so the search has to
  // get past them.
  shop.eventCostumes = {std::make_shared<EventCostumeInfo>("costume_special_1"),
                        std::make_shared<EventCostumeInfo>("noSuchProduct"), sale};
  EXPECT_EQ(CostumeBookItemSetList::FindSale("beeSet"), sale);
  EXPECT_TRUE(CostumeBookItemSetList::IsOnSale(bee));
  sale->start = "2030-01-01 00:00:00";
  EXPECT_FALSE(CostumeBookItemSetList::IsOnSale(bee));
  // The start is put back so that the next refusal can come from the network alone.
  sale->start = "2025-06-01 00:00:00";
  Play("network off");
  EXPECT_FALSE(CostumeBookItemSetList::IsOnSale(bee));
  shop.eventCostumes.clear();
  // The network is still off here: a set without an event does not depend on it.
  EXPECT_TRUE(CostumeBookItemSetList::IsOnSale(bee)) << "a set that no event sells";
}

}  // namespace
}  // namespace pt
