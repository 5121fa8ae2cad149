/*
 * Lets the player choose a count and confirm, then either buys the recipe or makes copies,
 * depending on whether the recipe was owned when the popup was shown. Both paths check, pay,
 * change the player's data and save before AtelierWork::Show starts. The reward popups follow one
 * after another, and the last one ends in RefreshScreens.
 */
#include "inventory/atelier/DecoItemCountPopup.h"

#include <algorithm>

#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/atelier/AtelierWork.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

constexpr float RecipeEventSeconds = 6.6f;
constexpr float CraftEventSeconds = 4;

}  // namespace

REGISTER_COMPONENT(DecoItemCountPopup);

// Gives null when the data on view is not the player's own, so callers must expect no popup.
Ref<DecoItemCountPopup> PopupManager::OpenDecoItemCountPopup(const DecoItem& item) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<DecoItemCountPopup>("inventory/DecoItemCountPopup");
  Track(CurrentDecoItemCountPopup, popup);
  popup->Show(item);
  return popup;
}

void DecoItemCountPopup::Show(const DecoItem& item) {
  // Only the address is kept, so the decoration must outlive the popup. It is set before
  // Popup::Show because OnShow reads it.
  decoItem = &item;
  Popup::Show();
}

void DecoItemCountPopup::OnShow() {
  const DecoItem& item = *decoItem;
  const bool single = item.maxCount == 1;
  for (const Bound<Button>* button : {&minus1Button, &minus10Button, &plus1Button, &plus10Button})
    button->SetActive(!single);
  // The room left under the limit: 10 allowed and 7 owned leave 3.
  max = item.maxCount - PlayData::MyData().DecoData().GetTotalCount(item);
  decoCraftItem->Init(const_cast<DecoItem*>(&item));
  // These calls follow Init because the row's own set-up decides the owned count and hides the
  // limit mark, which would undo them.
  decoCraftItem->ShowOwnedCount(false);
  decoCraftItem->ShowMaxCountIf();
  decoCraftItem->button->SetInteractable(false);
  const bool owned = DecoManager::CanMakeDeco(item.name);
  craftCount.SetActive(owned);
  recipeBuyText.SetActive(!owned);
  SetTitle(Locale::Get("deco." + item.name));
  SetConfirmButtonText(Locale::Get(owned ? "ui.DecoItemCountPopup.make" : "ui.DecoItemCountPopup.buy"));
  // `owned` is the value read above, so the press does what the button's text says.
  onConfirm.Add(this, [this, owned] { owned ? MakeRecipe(*decoItem, amount) : BuyRecipe(*decoItem); });
  UpdateAmountText();
}

void DecoItemCountPopup::UpdateAmountText() {
  amountText->SetText(Format("+{0}", amount));
  decoCraftItem->UpdatePrice(DecoManager::CanMakeDeco(decoItem->name), amount);
}

bool DecoItemCountPopup::BuyRecipe(const DecoItem& item) {
  PopupManager& popups = *PopupManager::Instance();
  // Payment comes first, so a refusal leaves the recipes and copies untouched.
  if (!PlayData::PurchaseDecoResource(item.GetUnlockPrice(), 1)) {
    popups.AlertError("no_resource");
    return false;
  }
  DecoManager::UnlockDeco(item.name);
  DecoManager::MakeDeco(item.name, 1);
  // Saved before the animation, so leaving the game while it plays loses neither the recipe nor
  // the copy.
  PlayData::SaveToDisk();
  AtelierWork::Show("make_recipe", RecipeEventSeconds,
                    {&popups, [&popups, &item] {
                       // Two reward popups in a row, the first for the recipe and the second for
                       // its copy. The popup manager owns these actions, as this popup may be gone
                       // by then; `item` is held by reference and must still exist.
                       popups.ShowRewards(item, 1, true, {&popups, [&popups, &item] {
                                                            popups.ShowRewards(
                                                                item, 1, false,
                                                                {&popups, &AtelierWork::RefreshScreens});
                                                          }});
                     }});
  return true;
}

bool DecoItemCountPopup::MakeRecipe(const DecoItem& item, int amount) {
  PopupManager& popups = *PopupManager::Instance();
  // Tested before payment, against the count owned now: with a limit of 10 and 7 owned, 3 more
  // pass (10 < 10 is false) and 4 are refused (10 < 11).
  if (item.maxCount < PlayData::MyData().DecoData().GetTotalCount(item) + amount) {
    popups.Alert(Locale::Get("ui.popup.error.title"), Locale::Get("ui.popup.decoLimit"));
    return false;
  }
  if (!PlayData::PurchaseDecoResource(item.GetCraftPrice(), amount)) {
    popups.AlertError("no_resource");
    return false;
  }
  DecoManager::MakeDeco(item.name, amount);
  PlayData::SaveToDisk();
  AtelierWork::Show("craft", CraftEventSeconds,
                    {&popups, [&popups, &item, amount] {
                       popups.ShowRewards(item, amount, false, {&popups, &AtelierWork::RefreshScreens});
                     }});
  return true;
}

}  // namespace pt
