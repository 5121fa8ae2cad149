/*
 * Paints one cell of the costume book and fills the list of such cells. OnInit sets what depends
 * on the part alone; the list's ShowList then applies the sale dates and the owned count, which
 * may hide the cell or turn its portrait into a silhouette. The count comes from the map handed to
 * the list, so that map must be set before the list is shown.
 */
#include "cat_screens/book/CostumeBookItem.h"

#include "core/admin/Admin.h"
#include "core/network/NetworkManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/events/PTEventInfo.h"
#include "shop/ShopManager.h"
#include "ui/localization/ImageData.h"

namespace pt {
namespace {

// A part that nobody has yet is a faint shadow of itself.
Color Silhouette() { return {0.35f, 0.27f, 0.21f, 0.3f}; }

}  // namespace

REGISTER_COMPONENT(CostumeBookItem);
REGISTER_COMPONENT(CostumeBookItemList);

void CostumeBookItem::OnInit() {
  if (!Data) return Log::Error("Data not found!");
  const CostumePartData& part = *Data;
  // A blank set name and "0" both mean that the part is in no set.
  isSet = !Strings::IsBlank(part.setName) && part.setName != "0";
  costumeThumbnail->SetSprite(part.Thumbnail());
  costumeName->SetKey("costume." + part.name);
  intimacyGrade->SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", part.intimacyGrade)));
  costumeGrade->SetSprite(ImageData::Get(Format("Grade.{0}", part.costumeGrade)));
  rarityOutline->SetColor(ImageData::GetGradeColor(part.costumeGrade));
  ShowAll(false);
  UpdateUI();
}

void CostumeBookItem::UpdateUI() {
  countText->SetText(ToText(count));
  ShowAll(false);
  Refresh(isSet);
}

void CostumeBookItem::Refresh(bool inSet) {
  setIcon.SetActive(inSet);
  ShowAll(false);
  ShowDefaultInfo();
  costume.SetActive(true);
}

// The isDev mark does not follow the argument: it shows for an admin on a part that is not open,
// even when the rest is hidden.
void CostumeBookItem::ShowAll(bool visible) {
  costume.SetActive(visible);
  ShowInfoAll(visible);
  isDev.SetActive(Admin::IsOn() && Data && !Data->isOpen);
}

void CostumeBookItem::ShowInfoAll(bool visible) {
  for (const Binding* part : std::initializer_list<const Binding*>{
           &countBadge, &intimacyGrade, &costumeGrade, &setIcon, &connectionRequired, &saleFinished,
           &otherCategoryTag, &notCollected}) {
    part->SetActive(visible);
  }
}

void CostumeBookItem::ShowDefaultInfo() {
  intimacyGrade.SetActive(true);
  costumeGrade.SetActive(true);
  setIcon.SetActive(isSet);
}

void CostumeBookItem::ShowGrade(bool visible) {
  intimacyGrade.SetActive(visible);
  costumeGrade.SetActive(visible);
}

// The portrait stays in place either way; a part not owned is drawn in the silhouette colour, with
// the notCollected mark instead of the count.
void CostumeBookItem::UpdateBookInfo(bool show) {
  ShowGrade(show);
  costumeThumbnail->SetColor(show ? Color(1, 1, 1, 1) : Silhouette());
  notCollected.SetActive(!show);
  costumeThumbnail.SetActive(true);
  countBadge.SetActive(show);
  countText->SetText(ToText(count));
}

void CostumeBookItem::ShowOwnership(const OwnedCostumes& owned) {
  // A cell without data takes the same path as a part that is not in the map.
  const auto found = Data ? owned.find(Data->name) : owned.end();
  if (found != owned.end()) {
    count = found->second;
    UpdateBookInfo(true);
  } else {
    count = 0;
    UpdateBookInfo(false);
    // UpdateBookInfo(false) has just hidden the grades, but a missing part still shows them here.
    ShowGrade(true);
  }
}

void CostumeBookItem::SetOtherCategoryText(CostumeBookCategory source) {
  static constexpr std::pair<CostumeBookCategory, const char*> Labels[] = {
      {CostumeBookCategory::RandomBox, "ui.luckyBox"},
      {CostumeBookCategory::Mileage, "ui.mileage"},
      {CostumeBookCategory::Exchange, "ui.trade"},
      {CostumeBookCategory::Shop, "ui.shop"}};
  for (const auto& [category, key] : Labels) {
    if (category == source) return otherCategoryText->SetKey(key);
  }
  // A source without a label, such as None, hides the tag. A match only sets the text, so showing
  // the tag is left to ShowOtherCategoryUI.
  otherCategoryTag.SetActive(false);
}

void CostumeBookItem::UpdateBookEventInfo(const EventCostumeInfo& sale) {
  // Offline the dates are not judged at all, so the cell stays visible even if the sale has yet to
  // begin.
  if (!NetworkManager::IsNetworkAvailable()) {
    connectionRequired.SetActive(true);
    saleFinished.SetActive(false);
    return;
  }
  const DateTime now = Clock::Now();
  // Both bounds belong to the sale: at the exact end it is not finished, and at the exact start
  // the cell stays.
  saleFinished.SetActive(now > sale.EndDate() && Data->getCategory == CostumeBookCategory::Shop);
  if (now < sale.StartDate()) {
    Log::Warning("isEventNotStarted: " + Data->name);
    Show(false);
  }
}

// Without a shop, data or a sale for the part, the cell keeps the visibility it had.
bool CostumeBookItem::ShowSale() {
  const Ref<ShopManager> shop = ShopManager::Find();
  const std::shared_ptr<EventCostumeInfo> sale =
      shop && Data ? shop->GetEventCostumeInfo(Data->name) : nullptr;
  if (sale) UpdateBookEventInfo(*sale);
  return object().activeSelf();
}

void CostumeBookItemList::ShowList(const std::vector<CostumePartData*>& parts) {
  Init();
  Clear();
  for (CostumePartData* part : parts) {
    const Ref<CostumeBookItem> cell = AddRow(part);
    // The result is not used: a hidden cell stays in the list, so whoever counts visible parts
    // must look at the cells' active state.
    cell->ShowSale();
    cell->ShowOwnership(costumeMap);
  }
  FinishFill();
}

}  // namespace pt
