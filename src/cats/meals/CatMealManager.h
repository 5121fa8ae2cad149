#pragma once

// The meal place, where the player feeds all the cats at once for some gold: every four hours at home, and
// once a day at each friend's.

#include "foundation/singletons/Singleton.h"
#include "platform/base/TimeSpan.h"

namespace pt {

class Image;
class ParticleSystem;
class Text;
class Widget;

class CatMealManager : public Singleton<CatMealManager> {
 public:
  static constexpr float mealFxDelay = 1;

  // After a meal at home.
  Action<> onGiveMeal;

  static float MealCooldownMinute();
  static bool IsDecoBonusReceived();
  // Of the wait at home.
  static TimeSpan RemainTime();
  static bool IsTimeOver();
  // For the decoration that shortens the wait. Neither does anything twice in a row.
  static void ReduceWaitTimeByDeco();
  static void RevertWaitTimeByDeco();

  void Init();
  // Shows the marker that invites feeding, or else the food and for a moment the time left.
  void CheckMeal();
  void ShowUI() { CheckMeal(); }
  void HideUI();
  // Shows the time left for a few seconds.
  void ShowProgressBar();

  void GiveMeal();
  void ResetRemainTime();

 protected:
  void OnStart() override;

 private:
  void GiveMealAtHome();
  void GiveMealAtFriends();
  static void SetCatMealCooldown();
  // `showGold` runs when the bowl is full.
  Routine Feed(Action<Vec3> showGold);
  Routine ShowProgress();

  Bound<ParticleSystem> giveCatMealEffect{this, "giveCatMealEffect"};
  Bound<SceneObject> mealObject{this, "mealObject"};
  Bound<SceneObject> giveMealUI{this, "giveMealUI"};
  Bound<Widget> remainTimeBar{this, "remainTimeBar"};
  Bound<Image> remainTimeProgress{this, "remainTimeProgress"};
  Bound<Text> remainTimeText{this, "remainTimeText"};
  RoutineHandle progress;
  Tween barFade;
};

}  // namespace pt
