#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/atelier/DecoItemCountPopup.h"
#include "inventory/atelier/DecoItemCraftPopup.h"
#include "support/GameFixture.h"
#include "support/LogWatch.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

constexpr char Parasol[] = "[summer]parasol";  // A recipe of 300 cloth, each copy 100 cloth, 30 at most.
constexpr char PhotoZone[] = "[summer]surfingPhotoZone";  // A recipe of 1200 wood, each copy 400, 3 at most.

class Atelier : public GameFixture {
 protected:
  void SetUp() override { Start("island2"); }

  static const DecoItem& Deco(const char* name) { return *GameData::FindDecoItem(name); }
  static int Copies(const char* name) { return PlayData::MyData().DecoData().GetTotalCount(Deco(name)); }
};

TEST_F(Atelier, SellsARecipeWithItsFirstCopyAndSavesBoth) {
  const int cloth = PlayData::ClothData()->value;
  ASSERT_TRUE(DecoItemCountPopup::BuyRecipe(Deco(Parasol)));
  EXPECT_TRUE(DecoManager::CanMakeDeco(Parasol));
  EXPECT_EQ(Copies(Parasol), 1);
  EXPECT_EQ(PlayData::ClothData()->value, cloth - 300);
  const auto saved = SaveData::LoadFromString(PlayData::GetRawJsonString());
  EXPECT_EQ(saved->DecoRecipes().back(), Parasol);
  EXPECT_EQ(saved->DecoData().GetTotalCount(Deco(Parasol)), 1);

  // The atelier works, then shows the recipe and then the copy.
  Play("until recipe 10");
  Tap("nextButton");
  Play("until-gone recipe 3");
  Play("until nextButton 3");
}

TEST_F(Atelier, RefusesWhatThePlayerCannotPayAndChangesNothing) {
  PlayData::ClothData()->value = 299;
  EXPECT_FALSE(DecoItemCountPopup::BuyRecipe(Deco(Parasol)));
  EXPECT_FALSE(DecoManager::CanMakeDeco(Parasol));
  EXPECT_EQ(PlayData::ClothData()->value, 299);

  PlayData::MyData().DecoRecipes().push_back(PhotoZone);
  PlayData::WoodData()->value = 799;
  EXPECT_FALSE(DecoItemCountPopup::MakeRecipe(Deco(PhotoZone), 2));
  EXPECT_EQ(PlayData::WoodData()->value, 799);
  EXPECT_EQ(Copies(PhotoZone), 0);
}

// A price in two resources is paid in both or in neither, whichever of the two falls short.
TEST_F(Atelier, APriceInTwoResourcesIsPaidInBothOrNeither) {
  DecoItem recipe = Deco(Parasol);  // 300 cloth for the recipe, 100 cloth a copy.
  recipe.recipe_wood = 500;
  recipe.wood = 50;
  const struct {
    int wood, cloth;
    bool paid;
  } cases[] = {{500, 299, false}, {499, 300, false}, {500, 300, true}};
  for (const auto& [wood, cloth, paid] : cases) {
    PlayData::WoodData()->value = wood;
    PlayData::ClothData()->value = cloth;
    EXPECT_EQ(DecoItemCountPopup::BuyRecipe(recipe), paid) << wood << " " << cloth;
    EXPECT_EQ(PlayData::WoodData()->value, paid ? 0 : wood) << wood << " " << cloth;
    EXPECT_EQ(PlayData::ClothData()->value, paid ? 0 : cloth) << wood << " " << cloth;
  }
  // Two copies: 100 wood and 200 cloth.
  PlayData::WoodData()->value = 100;
  PlayData::ClothData()->value = 199;
  EXPECT_FALSE(DecoItemCountPopup::MakeRecipe(recipe, 2));
  EXPECT_EQ(PlayData::WoodData()->value, 100);
  PlayData::ClothData()->value = 200;
  EXPECT_TRUE(DecoItemCountPopup::MakeRecipe(recipe, 2));
  EXPECT_EQ(PlayData::WoodData()->value, 0);
  EXPECT_EQ(PlayData::ClothData()->value, 0);
}

TEST_F(Atelier, KeepsTheAmountWithinWhatMayStillBeOwned) {
  PlayData::MyData().DecoRecipes().push_back(PhotoZone);
  PlayData::MyData().DecoData().AddDecoToInven(Deco(PhotoZone), 2, true);
  Ref<DecoItemCountPopup> dialog = PopupManager::Instance()->OpenDecoItemCountPopup(Deco(PhotoZone));
  dialog->AddAmount(10);
  EXPECT_EQ(dialog->Amount(), 1);
  dialog->Dismiss();

  // With all three owned there is no room at all: the amount stays 1, and making it meets the limit.
  PlayData::MyData().DecoData().AddDecoToInven(Deco(PhotoZone), 1, true);
  dialog = PopupManager::Instance()->OpenDecoItemCountPopup(Deco(PhotoZone));
  dialog->AddAmount(1);
  EXPECT_EQ(dialog->Amount(), 1);
  const int wood = PlayData::WoodData()->value;
  Tap("confirmButton");
  EXPECT_TRUE(Sees("AlertPopup(Clone)"));
  EXPECT_EQ(Copies(PhotoZone), 3);
  EXPECT_EQ(PlayData::WoodData()->value, wood);
}

TEST_F(Atelier, MakesCopiesForTheirPriceTimesTheAmount) {
  PlayData::MyData().DecoRecipes().push_back(Parasol);
  const int cloth = PlayData::ClothData()->value;
  const Ref<DecoItemCountPopup> dialog = PopupManager::Instance()->OpenDecoItemCountPopup(Deco(Parasol));
  dialog->AddAmount(1);
  Tap("confirmButton");
  EXPECT_EQ(Copies(Parasol), 2);
  EXPECT_EQ(PlayData::ClothData()->value, cloth - 200);
}

// A set whose name begins another's ("defaultDeco", "defaultDeco2") lists only its own recipes, with no
// error for the other's (this player owns recipes of both).
TEST_F(Atelier, ASetListsOnlyItsOwnRecipesWhenAnotherSetsNameBeginsWithItsName) {
  for (DecoSetData* set : GameData::Instance().OpenDecoSetDatas()) {
    if (set->setName != "defaultDeco") continue;
    const Ref<DecoItemCraftPopup> craft = PopupManager::Instance()->OpenDecoItemCraftPopup(*set);
    EXPECT_EQ(LogWatch::Count("not found"), 0);
    craft->Dismiss();
    return;
  }
  FAIL() << "no open set defaultDeco";
}

}  // namespace
}  // namespace pt
