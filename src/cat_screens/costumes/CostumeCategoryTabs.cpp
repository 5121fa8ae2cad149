/*
 * Builds the tabs once from child objects found by name and keeps them in index order, so a
 * position in `categoryButtons` is also the tab's index. A press only reports that index through
 * onSelect; marking the tab is left to Select, and SelectedIndex reads the mark back from the
 * tabs.
 */
#include "cat_screens/costumes/CostumeCategoryTabs.h"

#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/hud/MainUI.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

// The string is the child object's name and also ends the `costume.category.` key, so layout and
// texts must both match it.
std::string TabName(int index) {
  return CostumeCategoryTabs::IsSet(index) ? "Set" : EnumName(CostumeCategoryTabs::CategoryOf(index));
}

}  // namespace

REGISTER_COMPONENT(CostumeCategoryTabs);

void CostumeCategoryTabs::OnCreate() {
  for (int index = 0; index <= SetButtonIndex; ++index) {
    const std::string name = TabName(index);
    const Ref<TabButton> tab = object().FindDescendant(name)->RequireComponent<TabButton>();
    tab->Init(TabButtonData{index, name});
    tab->button->onClick.Add(this, [this, index] {
      MainUI::PreventTouchUntil();
      onSelect(index);
    });
    categoryButtons.push_back(tab);
  }
}

void CostumeCategoryTabs::Select(int index) {
  // An index that no tab has, such as -1, clears every mark and leaves the heading as it was.
  for (const Ref<TabButton>& tab : categoryButtons) tab->Select(tab->Data.index == index);
  if (categoryName && index >= 0 && index <= SetButtonIndex)
    categoryName->SetKey("costume.category." + TabName(index));
}

int CostumeCategoryTabs::SelectedIndex() const {
  for (const Ref<TabButton>& tab : categoryButtons) {
    if (tab->IsSelected()) return tab->Data.index;
  }
  return -1;
}

void CostumeCategoryTabs::ShowAllOnly() {
  for (const Ref<TabButton>& tab : categoryButtons) tab->SetActive(tab->Data.index == 0);
  categoryButtons.front()->SetInteractable(false);
}

Ref<TabButton> CostumeCategoryTabs::Tab(int index) const {
  return index >= 0 && index < std::ssize(categoryButtons) ? categoryButtons[index] : nullptr;
}

}  // namespace pt
