/*
 * Checks whom the event visit brings as the player's purchases change what is still on offer. Each
 * test records purchases through PlayData, has VisitManager choose the next event cat, then
 * compares the queued visitor with the package or costume key that the manager reports. Packages
 * and costume sets are bought separately, because either kind can bring a visitor by itself.
 */
#include <map>

#include "cats/visits/VisitManager.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class Visitors : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }
  static Ref<VisitManager> visits() { return VisitManager::Instance(); }
  static Ref<ShopManager> shop() { return ShopManager::Instance(); }
};

// A published sale brings the cat that its package invites; once it is bought, nothing is on offer and
// nobody comes.
TEST_F(Visitors, ASaleBringsTheCatOfItsPackageAndNoSaleBringsNobody) {
  for (const bool social : {false, true}) {
    SNGManager::SngOn() = social;
    // Emptied each round, so that a visitor found afterwards was put there by this call.
    visits()->visitCatDatas.clear();
    visits()->SetNextEventVisitCat(false);
    ASSERT_FALSE(visits()->visitCatDatas.empty()) << social;
    const auto& guest = *visits()->visitCatDatas.front();
    EXPECT_EQ(guest.type, CatType::eventGuest);
    // Either sale may be the one on offer; the visitor must match whichever key is reported.
    const std::map<std::string, std::string> catOf{{"event_ragdoll_package", "ragdoll"},
                                                   {"siamese_package", "siamese"}};
    ASSERT_TRUE(catOf.contains(visits()->EventPackageKey())) << visits()->EventPackageKey();
    EXPECT_EQ(guest.key, catOf.at(visits()->EventPackageKey()));
  }

  // The costume sets must be bought as well, since a set still on offer brings a visitor without
  // any package.
  for (const char* product :
       {"event_ragdoll_package", "siamese_package", "event_pirate_set", "costume_event_bee"})
    PlayData::AddInvenItem(product, 1, "shop");
  for (const bool social : {false, true}) {
    SNGManager::SngOn() = social;
    visits()->visitCatDatas.clear();
    visits()->SetNextEventVisitCat(false);
    EXPECT_TRUE(visits()->visitCatDatas.empty()) << social;
  }
}

// A visitor in a costume set's outfit wears every part of the set it tells of.
TEST_F(Visitors, ACostumeSetAloneDressesARandomCatInIt) {
  SNGManager::SngOn() = false;
  // Only the packages are bought, which leaves the costume sets as the reason for a visit.
  for (const char* product : {"event_ragdoll_package", "siamese_package"})
    PlayData::AddInvenItem(product, 1, "shop");
  visits()->SetNextEventVisitCat(false);
  ASSERT_EQ(visits()->visitCatDatas.size(), 1u);
  const CatData& guest = *visits()->visitCatDatas.front();
  // An empty package key shows that the visit comes from a costume set.
  EXPECT_TRUE(visits()->EventPackageKey().empty());
  const std::map<std::string, std::vector<std::string>> partsOf{
      {"event_pirate_set", {"[pirateSet]hat", "[pirateSet]patch", "[pirateSet]chest"}},
      {"costume_event_bee", {"[beeSet]feelers", "[beeSet]wings", "[beeSet]ruff"}}};
  ASSERT_TRUE(partsOf.contains(visits()->EventCostumeKey())) << visits()->EventCostumeKey();
  // The parts may come in any order, but none may be missing or extra.
  EXPECT_THAT(guest.equippedCostumes,
              testing::UnorderedElementsAreArray(partsOf.at(visits()->EventCostumeKey())));
}

}  // namespace
}  // namespace pt
