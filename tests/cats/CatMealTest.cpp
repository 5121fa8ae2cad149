// A meal on the own island: it pays at once, calls cats to the bowl and then waits four hours.

#include "cats/CatIsland.h"
#include "cats/meals/CatMealManager.h"
#include "foundation/catalogue/GameData.h"

namespace pt {
namespace {

class CatMeal : public CatIsland {};

TEST_F(CatMeal, AMealPaysOnceCallsCatsToTheBowlAndThenWaits) {
  Start("island2");
  CatMealManager& meals = *CatMealManager::Instance();
  meals.ResetRemainTime();
  ASSERT_TRUE(CatMealManager::IsTimeOver());
  const double gold = PlayData::Golds().Value();

  meals.GiveMeal();
  Wait(0.5f);
  const double paid = PlayData::Golds().Value();
  EXPECT_GT(paid, gold);
  EXPECT_FALSE(CatMealManager::IsTimeOver());
  const double minutes = CatMealManager::RemainTime().TotalMinutes();
  const double expected =
      CatMealManager::MealCooldownMinute() *
      (CatMealManager::IsDecoBonusReceived() ? GameData::Instance().CatMealWaitReduceTimeMod : 1);
  EXPECT_NEAR(minutes, expected, 1);

  Wait(2);
  const auto eating = std::ranges::count_if(
      manager().cats, [](const Ref<Cat>& cat) { return cat->ai->currentAction == CatAction::eventMove; });
  EXPECT_GT(eating, 0);

  // The facilities go on earning meanwhile, but far less than a meal.
  const double before = PlayData::Golds().Value();
  meals.GiveMeal();
  Wait(0.5f);
  EXPECT_LT(PlayData::Golds().Value() - before, (paid - gold) / 10);
}

}  // namespace
}  // namespace pt
