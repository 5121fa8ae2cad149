// A meal on the own island: it pays at once, calls cats to the bowl and then waits four hours.

#include "cats/CatIsland.h"
#include "cats/events/CatEventMoveManager.h"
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

// Cats called to the bowl from all sides each take the seat nearest to them, so that no two of them cross
// on the way: the lines from where they were to where they sit meet nowhere.
TEST_F(CatMeal, CatsCalledToTheBowlDoNotCrossOnTheWay) {
  Start("island2");
  const auto flat = [](Vec3 point) { return Vec2{point.x, point.z}; };
  const auto cross = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
      return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
  };
  std::map<const Cat*, Vec2> from;
  for (const Ref<Cat>& cat : manager().cats) from[cat.get()] = flat(cat->transform().position());
  CatEventMoveManager::Instance()->CallCatMealEvent();
  // Where each called cat was last seen on its way or in its seat.
  std::map<const Cat*, Vec2> to;
  for (int step = 0; step < 60; ++step) {
    Wait(0.5f);
    for (const Ref<Cat>& cat : manager().cats) {
      if (cat->ai->currentAction == CatAction::eventMove) to[cat.get()] = flat(cat->transform().position());
    }
  }
  std::vector<std::pair<Vec2, Vec2>> ways;
  for (const auto& [cat, seat] : to) ways.emplace_back(from[cat], seat);
  ASSERT_GE(ways.size(), 3u);
  for (size_t i = 0; i < ways.size(); ++i) {
    for (size_t j = i + 1; j < ways.size(); ++j)
      EXPECT_FALSE(cross(ways[i].first, ways[i].second, ways[j].first, ways[j].second)) << i << " " << j;
  }
}

}  // namespace
}  // namespace pt
