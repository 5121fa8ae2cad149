// The panel's goods: currencies, items, costume parts, decorations and their resources, and the save resets.

#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/TypedInput.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ItemRows.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/DecoData.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/Log.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Changes what the player owns: currencies by fixed steps or typed amounts, inventory entries by
// catalogue key, and costume and decoration lists as a whole. The handlers keep no state of their
// own and work through PlayData and the lists of its save data. Where a handler calls SetSaveData
// it does so after its change, and a Reload comes later still. The two save resets share one
// order: reset, complete the tutorial, add goods if wanted, then save and reload.
constexpr int AdminGold = 100000;
constexpr int AdminGems = 50000;
constexpr int AdminCatnip = 1000;
constexpr int AdminChuru = 1000;
constexpr int AdminAdTickets = 10;
constexpr int DollCount = 5;
constexpr int EveryItemCount = 10;
constexpr int ResourceBundle = 1000;
constexpr int ResourcePile = 10000;
// The amount is far beyond a 32-bit int, hence the double, which still holds this whole number
// exactly.
constexpr double RichGold = 10000000000000.0;
constexpr int RichGems = 100000;
// AddAllDecoResource and RemoveAllDecoResource both walk this list, so a key added here is covered
// by the grant and by the zeroing alike.
constexpr const char* Resources[] = {"wood", "cloth", "seed", "shootingStar"};

void GrantSaved(const char* key, int count) {
  PlayData::AddInvenItem(key, count, "default");
  PlayData::SetSaveData();
}

}  // namespace

void AdminPopup::AddGold() {
  PlayData::AddGold(AdminGold, "admin");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveGold() {
  PlayData::Golds().Set(0);
  PlayData::SetSaveData();
}

void AdminPopup::SetGoldByInputField() {
  const auto gold = TypedInput::FiniteNumber("GoldInputField", GoldInputField->text());
  // This asks whether a number was read, not what it is: a typed 0 is set, while text that gives
  // no number leaves the gold as it was.
  if (!gold) return;
  PlayData::SetGold(*gold);
  MainUI::PreventTouchUntil();
}

void AdminPopup::AddGem() {
  PlayData::AddGem(AdminGems, "admin");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveGem() {
  PlayData::Gems().Set(0);
  PlayData::SetSaveData();
}

void AdminPopup::SetGemByInputField() {
  if (const auto gems = TypedInput::Integer("GemInputField", GemInputField->text())) PlayData::SetGem(*gems);
}

void AdminPopup::AddCatnip() {
  PlayData::AddCatnip(AdminCatnip, "admin");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveCatnip() {
  // Adding the negated balance brings it to zero through the same call that grants catnip: with
  // 1000 held, it adds -1000.
  PlayData::AddCatnip(-PlayData::CatnipData()->value, "admin");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveSeasonEventPoint() {
  PlayData::AddSeasonEventPoint(-PlayData::SeasonEventPointData()->value, "default");
  PlayData::SetSaveData();
}

void AdminPopup::AddChuru() { PlayData::AddChuru(AdminChuru, "default"); }
void AdminPopup::AddAdTicket() { PlayData::AddAdTicket(AdminAdTickets, "default"); }

void AdminPopup::RemoveAdTicket() {
  PlayData::AdTicketData()->value = 0;
  // The value is zeroed first, so the entry handed to the listeners already carries the 0.
  PlayData::AdTicket().SetAndNotify(PlayData::AdTicketData());
}

void AdminPopup::AddMouseDoll() { PlayData::AddInvenItem("mouseDoll", DollCount, "default"); }
void AdminPopup::AddFishDoll() { PlayData::AddInvenItem("fishDoll", DollCount, "default"); }

void AdminPopup::AddAllItem() {
  for (const InvenItemInfo* item : GameData::Instance().AllInvenItems()) {
    // Only the CatItem category passes, and these two keys are left out even there because
    // AddAdTicket and AddChuru grant them.
    if (item->name == "adTicket" || item->name == "churu" || item->category != InvenItemCategory::CatItem)
      continue;
    PlayData::AddInvenItem(item->name, EveryItemCount, "default");
  }
}

void AdminPopup::AddFacilityAddOn() {
  for (const InvenItemInfo* item : GameData::Instance().AllInvenItems())
    if (item->category == InvenItemCategory::FacilityAddOn) PlayData::AddInvenItem(item->name, 1, "default");
}

// The HUD's counters watch inventory entries: after emptying the list they are bound to fresh ones, or they
// would show the old counts and take grants that are never saved.
void AdminPopup::RemoveAllItem() {
  PlayData::Data().InvenItems().clear();
  PlayData::RefreshLiveValues();
}

void AdminPopup::AddAllCostumes() {
  for (const CostumePartData* part : CostumeData::Instance().All())
    PlayData::AddCostumeItem(part->name, 1, "default");
}

void AdminPopup::RemoveAllCostume() { PlayData::Data().CostumeItems().clear(); }

void AdminPopup::AddInvenItem() { PopupManager::Instance()->OpenAddItemPopup(false); }
void AdminPopup::AddCostumeItem() { PopupManager::Instance()->OpenAddItemPopup(true); }

void AdminPopup::AddDecoItems() {
  for (const DecoItem* deco : GameData::Instance().AllDecoItems()) {
    PlayData::Data().DecoData().AddDecoToInven(*deco, 1, true);
    PlayData::SaveToDisk();
  }
  PlayData::SetSaveData();
}

void AdminPopup::RemoveInstallDeco() {
  // Only placed decorations are dropped here; those in the inventory stay until RemoveInvenDeco
  // clears their separate list.
  PlayData::Data().DecoData().installedDecos.clear();
  PlayData::SetSaveData();
  Reload();
}

void AdminPopup::RemoveInvenDeco() {
  PlayData::Data().DecoData().inventoryDecos.clear();
  PlayData::SetSaveData();
  Reload();
}

void AdminPopup::AddAllDecoResource() {
  for (const char* resource : Resources) PlayData::AddInvenItem(resource, ResourceBundle, "default");
  PlayData::SetSaveData();
}

void AdminPopup::RemoveAllDecoResource() {
  // Entries are zeroed, not erased, so whatever holds one sees the 0. A resource that has no entry
  // is skipped.
  for (const char* resource : Resources)
    if (const auto entry = PlayData::MyData().FindInvenItem(resource)) entry->value = 0;
  PlayData::SetSaveData();
}

void AdminPopup::ClearDecoRecipes() {
  SaveData& save = PlayData::Data();
  // The list has to be emptied before the defaults go in, so the save ends with the default
  // recipes and not with none.
  save.DecoRecipes().clear();
  save.AddDefaultDecoRecipe();
}

void AdminPopup::AddWood() { GrantSaved("wood", ResourcePile); }
void AdminPopup::AddCloth() { GrantSaved("cloth", ResourcePile); }
void AdminPopup::AddSeed() { GrantSaved("seed", ResourcePile); }
void AdminPopup::AddShootingStar() { GrantSaved("shootingStar", ResourcePile); }

void AdminPopup::ResetSaveData() {
  PlayData::ResetSaveFile();
  // The tutorial is marked after the reset, so that the mark lands in the new save.
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  PlayData::SetSaveData();
  Reload();
  MainUI::PreventTouchUntil();
}

void AdminPopup::ResetSaveDataWithResource() {
  PlayData::ResetSaveFile();
  PlayData::SetTutorialComplete(TutorialProgress::Complete);
  // Gold and gems are added on top of what the new save starts with, and before SetSaveData so
  // that they are part of what it stores.
  PlayData::AddGold(RichGold, "admin");
  PlayData::AddGem(RichGems, "default");
  PlayData::SetSaveData();
  Reload();
}

}  // namespace pt
