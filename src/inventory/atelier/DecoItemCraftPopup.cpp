/*
 * Splits the open decorations of one set into owned recipes and those still to be had, and shows
 * them in the regular or the super-special view. OnShow loads the set's decorations once; each
 * Refresh sorts them again from the player's data, and AtelierWork::RefreshScreens calls it after
 * a purchase or craft. A tap on a row opens another popup, which does the buying or making.
 */
#include "inventory/atelier/DecoItemCraftPopup.h"

#include <algorithm>

#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ShopProductData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/atelier/DecoResourceBuyItemButton.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoSetList.h"

namespace pt {
namespace {

// Must equal the decoration's full name, set prefix included, or no recipe opens during the
// lesson.
constexpr char TutorialRecipe[] = "[cherryBlossom]cushion";

}  // namespace

REGISTER_COMPONENT(DecoItemCraftPopup);

// Gives null when the data on view is not the player's own.
Ref<DecoItemCraftPopup> PopupManager::OpenDecoItemCraftPopup(DecoSetData& set) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<DecoItemCraftPopup>("inventory/DecoItemCraftPopup");
  popup->Show(set);
  Track(CurrentDecoItemCraftPopup, popup);
  return popup;
}

void DecoItemCraftPopup::OnCreate() {
  Popup::OnCreate();
  // One handler serves both regular lists, since the count popup itself finds out whether to buy
  // the recipe or make copies.
  const auto open = [this](Ref<DecoItemRow> row) { OnClickDecoItem(*row->Data); };
  decoRecipeItemList->onClickItem.Add(this, open);
  decoCraftItemList->onClickItem.Add(this, open);
  ssDecoRecipeItemList->onClickItem.Add(this, &DecoItemCraftPopup::OnClickSSDecoRecipeItem);
}

void DecoItemCraftPopup::Show(DecoSetData& set) {
  // The set is held by address and must outlive the popup; OnShow and Refresh both read it.
  setData = &set;
  Popup::Show();
}

void DecoItemCraftPopup::OnShow() {
  allRecipes = GameData::Instance().GetOpenDecos(setData->setName);
  // Both views start hidden, and Refresh at the end turns on the one that fits the set.
  recipeView.SetActive(false);
  ssRecipeView.SetActive(false);
  const bool special = setData->IsSSDecoSet();
  craftView.SetActive(!special);
  buyByGemGroup.SetActive(!special);
  buyResourcePackageButton.SetActive(!special);
  hintText->SetKey(special ? "ui.DecoItemCraftPopup.ssHint" : "ui.DecoItemCraftPopup.hint");
  if (!special) UpdateShopUI();
  Refresh();
}

void DecoItemCraftPopup::Refresh() { setData->IsSSDecoSet() ? UpdateSSUI() : UpdateUI(); }

void DecoItemCraftPopup::ShowSetHeader() {
  setItem->Init(setData);
  setItem->UpdateUI();
}

// The owned recipes of the set `mark` (named "[mark]..."), in the order they were bought, each once. The
// brackets keep "defaultDeco" from taking in the recipes of "defaultDeco2".
void DecoItemCraftPopup::CollectOwnedRecipes(std::string_view mark, bool onlyWithCopies) {
  ownedRecipes.clear();
  const std::string prefix = "[" + std::string(mark) + "]";
  const DecoData& decorations = PlayData::MyData().DecoData();
  for (const std::string& name : PlayData::MyData().DecoRecipes()) {
    if (!name.starts_with(prefix)) continue;
    DecoItem* item = FindFirst(allRecipes, [&name](const DecoItem& deco) { return deco.name == name; });
    // A saved name that is not among the set's open decorations is logged and left out, and the
    // rest of the list still shows.
    if (!item) {
      Log::Error("recipe " + name + " not found!");
      continue;
    }
    // Comparing addresses is enough, because every entry comes from `allRecipes`.
    if (Contains(ownedRecipes, item)) {
      Log::Error("recipe " + name + " already exists!");
      continue;
    }
    // A recipe that was never on sale came as a gift with its first copy.
    if (onlyWithCopies && !item->isRecipeSale && decorations.GetTotalCount(*item) == 0) continue;
    ownedRecipes.push_back(item);
  }
}

// The set's decorations that are still to be had, with the text over them.
void DecoItemCraftPopup::CollectRecipesOnSale(bool onlyOnSale) {
  recipeList.clear();
  // Reads `ownedRecipes`, so CollectOwnedRecipes must run first. An unsold gift recipe without a
  // copy is missing from that list too, and for a regular set the sale test keeps it out of this
  // one.
  std::ranges::copy_if(allRecipes, std::back_inserter(recipeList), [this, onlyOnSale](const DecoItem* item) {
    return !Contains(ownedRecipes, item) && (!onlyOnSale || item->isRecipeSale);
  });
  ShowSetHeader();
  recipeDescText->SetKey(recipeList.empty() ? "ui.DecoItemCraftPopup.completeAllRecipe"
                                            : "ui.DecoItemCraftPopup.openRecipeGift");
}

void DecoItemCraftPopup::UpdateUI() {
  recipeView.SetActive(true);
  // Owned recipes come first, as the sale list is what remains of the set without them.
  CollectOwnedRecipes(setData->setName, true);
  CollectRecipesOnSale(true);
  decoRecipeItemList->ShowList(recipeList);
  craftDescText->SetKey(ownedRecipes.empty() ? "ui.DecoItemCraftPopup.noRecipe"
                                             : "ui.DecoItemCraftPopup.installDesc");
  decoCraftItemList->ShowList(ownedRecipes);
}

void DecoItemCraftPopup::UpdateSSUI() {
  ssRecipeView.SetActive(true);
  // The names here carry the super-special mark instead of the set's name. Neither copies nor the
  // sale flag matter: whatever is not owned is listed.
  CollectOwnedRecipes(GameData::SuperSpecial, false);
  CollectRecipesOnSale(false);
  ssDecoRecipeItemList->Show(!recipeList.empty());
  // With nothing left to buy, the list is hidden without being refilled and the text below takes
  // its place.
  if (!recipeList.empty()) ssDecoRecipeItemList->ShowList(recipeList);
  noSSDecoItemText.SetActive(recipeList.empty());
}

void DecoItemCraftPopup::UpdateShopUI() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  buyResourcePackageButton->onClick.Set(shop.get(), &ShopManager::BuyDecoPackage);
  // Without this product in the catalogue, the price text is left as it is.
  if (const auto package = GameData::FindShopProduct("decopackage"))
    shop->UpdatePriceText(*package, *buyDecoPackagePriceText, 1);
  const auto buttons = buyByGemGroup->GetComponentsInChildren<DecoResourceBuyItemButton>();
  for (size_t index = 0; index < buttons.size(); ++index) {
    // The position among the children picks the resource, so the buttons in the scene must stand
    // in the order of DecoResource.
    const auto resource = static_cast<DecoResource>(index);
    buttons[index]->SetResource(resource);
    // This runs at each showing of a regular set. Without the removal, a second showing would
    // leave two purchases on one press.
    buttons[index]->RemoveCallback();
    buttons[index]->RegisterCallback({shop.get(), [shop, resource] { shop->BuyDecoResource(resource); }});
  }
}

void DecoItemCraftPopup::SetTutorialMode(bool on) { tutorialMode = on; }

void DecoItemCraftPopup::OnClickDecoItem(const DecoItem& item) {
  // Touches are held back even when the lesson then refuses the tap.
  MainUI::PreventTouchUntil();
  if (tutorialMode && item.name != TutorialRecipe) return;
  PopupManager::Instance()->OpenDecoItemCountPopup(item);
}

void DecoItemCraftPopup::OnClickSSDecoRecipeItem(Ref<DecoRecipeItem> row) {
  MainUI::PreventTouchUntil();
  // No super-special recipe opens during the lesson.
  if (tutorialMode) return;
  PopupManager::Instance()->OpenSSDecoBuyPopup(*row->Data);
}

}  // namespace pt
