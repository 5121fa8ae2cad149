/*
 * Opens and fills two popups: one explains an item from the bag, the other shows a cat, costumed
 * or not, playing animations. The PopupManager functions create, show and track them, and return
 * null without creating anything when the data on view is not the player's own. The Show overloads
 * of the closer look store what to display before calling Popup::Show, because OnShow builds the
 * cat from those fields and then starts the showcase on it.
 */
#include "shop/screens/ItemInfoPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/appearance/CatCostume.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/InvenItemData.h"
#include "inventory/items/InvenItemListItem.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/screens/ShopProductPreviewPopup.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {

namespace {

// Shared by the three overloads below: the arguments pick the matching Show of the popup. The
// popup is tracked before it is shown, and callers must expect null.
template <class... Args>
Ref<ItemDetailLookPopup> OpenLook(PopupManager& popups, const Args&... arguments) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = popups.Create<ItemDetailLookPopup>("shop/ItemDetailLookPopup");
  popups.Track(popups.CurrentItemDetailLookPopup, popup);
  popup->Show(arguments...);
  return popup;
}

}  // namespace

REGISTER_COMPONENT(ItemInfoPopup);
REGISTER_COMPONENT(ItemDetailLookPopup);

Ref<ItemInfoPopup> PopupManager::OpenItemInfoPopup(std::shared_ptr<InvenItemData> itemData) {
  if (!SNGManager::IsMyData() || !itemData) return nullptr;
  const auto popup = Create<ItemInfoPopup>("shop/ItemInfoPopup");
  popup->Show(std::move(itemData));
  Track(CurrentItemInfoPopup, popup);
  return popup;
}

Ref<ItemDetailLookPopup> PopupManager::OpenItemDetailLookPopup(const CatBaseData& catBaseData) {
  return OpenLook(*this, catBaseData);
}

Ref<ItemDetailLookPopup> PopupManager::OpenItemDetailLookPopup(std::vector<std::string> costumeKeys) {
  return OpenLook(*this, costumeKeys);
}

Ref<ItemDetailLookPopup> PopupManager::OpenItemDetailLookPopup(const CatBaseData& catBaseData,
                                                               std::vector<std::string> costumeKeys) {
  return OpenLook(*this, catBaseData, costumeKeys);
}

// What an item is for.

std::string ItemInfoPopup::MessageKey(const std::string& itemKey) {
  // An effect's message is looked up by the item key, a resource's by its catalogue name. An
  // unknown item, a category without a text and an unlisted resource all give an empty key, which
  // Show turns into an empty message without asking Locale.
  const InvenItemInfo* kind = GameData::FindItem(itemKey);
  if (!kind) return "";
  const std::string& name = kind->name;
  switch (kind->category) {
    case InvenItemCategory::CatItem: return "ui.ItemInfoPopup.CatItem";
    case InvenItemCategory::FacilityAddOn: return "ui.ItemInfoPopup.specialAddon";
    case InvenItemCategory::CatEffect: return "ui.ItemInfoPopup." + itemKey;
    case InvenItemCategory::Resource:
      if (name == "wood" || name == "cloth" || name == "seed" || name == "shootingStar")
        return "ui.ItemInfoPopup.decoresource";
      if (name == "catnip") return "ui.ItemInfoPopup.catnip";
      if (name == "churu") return "ui.ItemInfoPopup.Churu";
      if (name == "skein") return "ui.ItemInfoPopup.skein";
      if (name == "adTicket") return "ui.ItemInfoPopup.adTicket";
      if (name == "freeItemGachaTicket") return "ui.ItemInfoPopup.freeItemGachaTicket";
      if (name == "sandGlass") return "ui.ItemInfoPopup.sandglass";
      if (name == "seasonEventPoint") return "ui.ItemInfoPopup.seasonEventPoint";
      return "";
    default: return "";
  }
}

// Dereferences itemData at once, so it must not be null; OpenItemInfoPopup checks that beforehand.
// An item missing from the catalogue is still shown, without its favourite cat.
void ItemInfoPopup::Show(std::shared_ptr<InvenItemData> itemData) {
  const InvenItemInfo* kind = GameData::FindItem(itemData->key);
  SetTitle(Locale::Get("CatItem." + itemData->key));
  invenItem->Init(itemData);
  if (kind && kind->category == InvenItemCategory::CatItem) invenItem->ShowFavoriteCat(true);
  invenItem->UpdateUI();
  invenItem.SetActive(true);
  const std::string key = MessageKey(itemData->key);
  SetMessage(key.empty() ? "" : Locale::Get(key));
  // Qualified because the Show declared in this class hides the inherited one.
  Popup::Show();
}

// A closer look.

void ItemDetailLookPopup::Show(const CatBaseData& kind) {
  // Only the address is kept, so the kind must outlive the popup.
  catBaseData = &kind;
  SetTitle(Locale::Get("catName." + kind.key));
  Popup::Show();
}

void ItemDetailLookPopup::Show(std::vector<std::string> keys) {
  costumeKeys = std::move(keys);
  // An empty list leaves the title as it was, and SetCatAndCostume then shows a cat without
  // costume parts.
  if (!costumeKeys.empty()) SetTitle(Locale::Get("costume." + costumeKeys.front()));
  Popup::Show();
}

// Sets no title; a caller that wants one uses SetTitleText.
void ItemDetailLookPopup::Show(const CatBaseData& kind, std::vector<std::string> keys) {
  catBaseData = &kind;
  costumeKeys = std::move(keys);
  Popup::Show();
}

void ItemDetailLookPopup::OnShow() {
  // The button merely raises a flag. The showcase routine holds its address and so can see the
  // change while it runs.
  if (skipAnimationButton) skipAnimationButton->onClick.Set(this, [this] { skipAnimation = true; });
  SetCatAndCostume();
  // SetCatAndCostume has to come first, as it fills cat; when that stays null no showcase starts.
  if (cat) {
    StartRoutine(PlayShowcase(
        cat, [] { return PickShowcaseAnimation(GameData::Instance().shopCostumeAnims); }, &skipAnimation));
  }
}

std::shared_ptr<CatData> ItemDetailLookPopup::InitPreviewCatData(const CatBaseData& kind) {
  return std::make_shared<CatData>(kind.key);
}

// Spawns the cat under catParent and dresses it. Without a given kind it draws one at random and
// keeps it in catBaseData; with no kinds to draw from, cat stays null.
void ItemDetailLookPopup::SetCatAndCostume() {
  if (!catBaseData) {
    const std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
    if (kinds.empty()) return;
    // Each kind gets a key from 0 to 99 and the smallest wins.
    int best = 100;
    for (const CatBaseData* kind : kinds) {
      const int key = Random::Range(0, 100);
      if (key < best) {
        best = key;
        catBaseData = kind;
      }
    }
  }
  cat = CatManager::SpawnRenderOnlyCat(InitPreviewCatData(*catBaseData), catParent.ref(), true);
  if (!cat) return;
  // As triggers, the colliders of the previewed cat report overlaps instead of pushing other
  // bodies.
  for (const Ref<Collider>& collider : cat->object().GetComponentsInChildren<Collider>())
    collider->isTrigger = true;
  // A key that the costume catalogue lacks is skipped, and the other parts are still put on.
  for (const std::string& key : costumeKeys) {
    if (const CostumePartData* part = CostumeData::Instance().Find(key))
      cat->catCostume->ApplyCostume(part->category, key);
  }
  // Done after dressing, so that objects a costume may have added beneath the cat are moved to the
  // UI layer as well.
  cat->object().SetLayerRecursively(Layer::Named("UI"));
}

}  // namespace pt
