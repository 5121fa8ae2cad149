/*
 * Turns key presses into changes on the popup that is open, or into actions on the island. Each
 * function reads the keys and the current popup afresh and keeps nothing between calls, so it has
 * to be called every frame to catch a press.
 */
#include "devtools/tests/KeyTests.h"

#include <utility>

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "core/admin/Admin.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FacilityData.h"
#include "platform/input/Input.h"
#include "social/SNGManager.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/screens/NormalFacilityPopup.h"

namespace pt::KeyTests {
namespace {

constexpr int TenLevels = 10;
constexpr int CatItems = 100;

}  // namespace

// The keys of one frame all apply, in this order; a level never falls below 0.
void TestAddFacilityLevel() {
  const Ref<FacilityBasePopup> open = PopupManager::Instance()->CurrentFacilityPopup;
  const Ref<NormalFacilityPopup> popup = open ? open->GetComponent<NormalFacilityPopup>() : nullptr;
  if (!popup || !popup->facility) return;
  constexpr std::pair<Key, int> Steps[] = {{Key::LeftArrow, -1}, {Key::RightArrow, 1}, {Key::DownArrow, -10},
                                           {Key::UpArrow, 10},   {Key::PageUp, 75},    {Key::PageDown, -75}};
  FacilityData& data = *popup->facility->data;
  // Upgrade gets the difference to the bounded level, not the key's amount: at level 4 the down
  // arrow aims at -6, the bound makes that 0, and the change is -4. The level is read again for
  // each key, so later keys build on earlier ones.
  for (const auto& [key, amount] : Steps)
    if (Input::KeyDown(key)) data.Upgrade(Admin::BoundedFacilityLevel(data.level + amount) - data.level);
}

void TestAddCatXP() {
  const Ref<CatInfoPopup> popup = PopupManager::Instance()->CurrentCatInfoPopup;
  if (!popup || !popup->data) return;
  constexpr std::pair<Key, int> Steps[] = {
      {Key::LeftArrow, -1}, {Key::RightArrow, 1}, {Key::DownArrow, -10}, {Key::UpArrow, 10}};
  // XP goes to the cat itself, so these keys need one; the keys below go through the popup and are
  // not held back without it.
  for (const auto& [key, amount] : Steps)
    if (Input::KeyDown(key) && popup->cat) popup->cat->AddXp(amount);
  if (Input::KeyDown(Key::PageUp)) popup->Admin_LvUp();
  if (Input::KeyDown(Key::PageDown)) popup->Admin_LvDown();
  if (Input::KeyDown(Key::Home)) popup->Admin_LvUp(TenLevels);
  if (Input::KeyDown(Key::End)) popup->Admin_LvDown(TenLevels);
  if (Input::KeyDown(Key::Insert)) popup->AddCatItem(CatItems);
}

void IslandKeys() {
  if (!SNGManager::IsMyData()) return;
  Admin::TestMoveCatToPosition();
  Admin::TestRenderResourceResult();
  // Has to follow the resource test, which uses Left Shift with a digit; without this return the
  // same digit would also send a cat to a facility.
  if (Input::KeyHeld(Key::LeftShift)) return;
  switch (Admin::switches().digitKeys) {
    case Admin::DigitKeys::none: break;
    case Admin::DigitKeys::island04: Admin::TestIsland04Facility(); break;
    case Admin::DigitKeys::island05: Admin::TestIsland05Facility(); break;
    case Admin::DigitKeys::facility: Admin::TestFacility(); break;
  }
}

}  // namespace pt::KeyTests
