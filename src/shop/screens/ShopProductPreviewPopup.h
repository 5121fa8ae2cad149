#pragma once

// The base of the shop screens that show their product on a cat: the lucky boxes and the bundles. The cat
// poses in a loop of showcase animations, a tap on it moves on to the next, and closing puts the shop and the
// HUD back.

#include <functional>
#include <memory>
#include <utility>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/catalogue/ShopProductData.h"
#include "platform/base/OrderedMap.h"
#include "ui/popups/Popup.h"

namespace pt {

class Cat;
class CatData;

// Plays what `pick` chooses, as many times as it says, then chooses again, for as long as the cat lives. A
// set `skip` ends the running animation and holds the next press back for a second; the loop clears it.
Routine PlayShowcase(Ref<Cat> cat, std::function<std::pair<CatAnimState, int>()> pick, bool* skip = nullptr);
// One entry of a showcase table: a key from 0 to 99 for each, the smallest winning, ties to the earlier one.
std::pair<CatAnimState, int> PickShowcaseAnimation(const OrderedMap<CatAnimState, int>& table);

class ShopProductPreviewPopup : public Popup {
 public:
  std::shared_ptr<ShopProductData> productData;

  void ShowCatParent();
  void HideCatParent();

 protected:
  void OnStart() override;
  void OnShow() override;

  // What the cat plays next, and how many times.
  virtual std::pair<CatAnimState, int> GetCatAnimation() { return {CatAnimState::sit_idle_wait, 1}; }
  virtual std::shared_ptr<CatData> InitPreviewCatData();
  virtual void SetPreviewCatCostume(Ref<Cat> cat) {}
  virtual void SetPreviewCatAndCostume();
  virtual void OnClose();
  virtual void ShowRateInfo() {}

  Ref<Cat> GenerateCat(std::shared_ptr<CatData> catData);
  Routine ShowCatAnim(Ref<Cat> cat);
  static std::pair<CatAnimState, int> PickAnimation(const OrderedMap<CatAnimState, int>& table) {
    return PickShowcaseAnimation(table);
  }

  Bound<SceneObject> catParent{this, "catParent"};
  Bound<Button> showRateInfoButton{this, "showRateInfoButton", Need::Optional};
  Bound<Button> skipAnimationButton{this, "skipAnimationButton"};
  RoutineHandle catAnimRoutine;
  bool skipAnimation = false;

 private:
  Vec3 defaultCatParentPosition;
};

}  // namespace pt
