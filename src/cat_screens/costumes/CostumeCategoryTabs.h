#pragma once

// The row of costume category tabs that the wardrobe, the hand-over and the book share: All, then one tab for
// each category, and last the sets. Its layout is cat_screens/CostumeTabs. A tab's index is its category's
// value (All 0 to Necklace 6), and SetButtonIndex for the sets; a screen hears a press through onSelect and
// marks the tab it shows with Select.

#include <vector>

#include "foundation/catalogue/CostumePartData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace pt {

class TabButton;

class CostumeCategoryTabs : public Component {
 public:
  // The number of CostumeCategory values, less one.
  static constexpr int SetButtonIndex = 7;

  Action<int> onSelect;

  void Select(int index);
  // The first chosen tab, or -1.
  int SelectedIndex() const;
  // Only All, which then can't be pressed: for a cat that is not the player's to dress.
  void ShowAllOnly();
  Ref<TabButton> Tab(int index) const;
  static bool IsSet(int index) { return index == SetButtonIndex; }
  static CostumeCategory CategoryOf(int index) { return static_cast<CostumeCategory>(index); }

 protected:
  void OnCreate() override;

 private:
  Bound<Text> categoryName{this, "categoryName", Need::Optional};
  std::vector<Ref<TabButton>> categoryButtons;
};

}  // namespace pt
