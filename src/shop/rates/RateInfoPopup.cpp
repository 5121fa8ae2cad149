/*
 * Opens the drop-rate screen in one of its modes and fills its three lists from freshly built
 * tables. An opener creates the popup, sets its flags and calls Show, which stores the mode before
 * the base class takes over. OnShow then turns the mode and the rate-up flag into tables, and each
 * row draws itself from its own Data.
 */
#include "shop/rates/RateInfoPopup.h"

#include "foundation/numbers/Numbers.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr char DetailKey[] = "ui.ShopLuckyBoxPopup.RandomBoxDetailItemInfo.";

Ref<RateInfoPopup> OpenRates(PopupManager& popups, std::string_view layout) {
  return popups.Create<RateInfoPopup>(layout);
}

}  // namespace

REGISTER_COMPONENT(ItemRateInfoItem);
REGISTER_COMPONENT(ItemRateInfoList);
REGISTER_COMPONENT(RateInfoPopup);

void PopupManager::OpenItemRateInfoPopup() {
  OpenRates(*this, "shop/RateInfoPopup")->Show(RateInfoPopup::InfoMode::item);
}

void PopupManager::OpenRateUpItemRateInfoPopup() {
  const Ref<RateInfoPopup> popup = OpenRates(*this, "shop/RateInfoPopup");
  // Has to be set before Show, because OnShow reads it when it builds the tables.
  popup->isRateUp = true;
  popup->Show(RateInfoPopup::InfoMode::item);
}

void PopupManager::OpenCostumeRateInfoPopup() {
  OpenRates(*this, "shop/CostumeRateInfoPopup")->Show(RateInfoPopup::InfoMode::costume);
}

void RateInfoPopup::Show(InfoMode mode) {
  infoMode = mode;
  Popup::Show();
}

void RateInfoPopup::OnShow() {
  const RateTables tables =
      infoMode == InfoMode::item ? RateTables::ForItems(isRateUp) : RateTables::ForCostumes();
  infoListByType->ShowList(tables.byType);
  infoListByEachItem->ShowList(tables.byEachItem);
  infoListByMileage->ShowList(tables.byMileage);
}

// The first flag that is set decides the wording, so the order of the tests matters. A row with no
// flag reaches the last line, where "churu" borrows the item's name and any other kind of outcome
// uses its detail text.
std::string ItemRateInfoItem::NameOf() const {
  if (Data.isCat) {
    return Locale::Get("catName." + Data.catName) + "\n" +
           Locale::Get(Data.isFullPackage ? "ui.ShopLuckyBoxPopup.fullPackage"
                                          : "shopItem.rare_lucky_box_01");
  }
  if (Data.isCostume) return Locale::Get("costume." + Data.itemName);
  if (Data.isItem) return Locale::Get("CatItem." + Data.itemName);
  if (Data.isMileage || Data.isCostumeMileage) return Locale::Get(DetailKey + Data.itemName);
  if (Data.isCostumeType)
    return Locale::Get(Data.itemName == "skein" ? "CatItem.skein" : DetailKey + Data.itemName);
  return Locale::Get(Data.itemName == "churu" ? "CatItem.churu" : DetailKey + Data.itemName);
}

void ItemRateInfoItem::OnInit() {
  thumbnail->SetSprite(ImageData::Get(Data.thumbnailKey));
  count->SetText(Format("x {0}", Data.count));
  // A single piece shows no "x 1"; the label appears from 2 up.
  count.SetActive(Data.count > 1);
  grade->SetSprite(ImageData::Get(Format("Grade.{0}", Data.grade)));
  nameText->SetText(NameOf());
  rateUp.SetActive(Data.isRateUp);
  if (Data.isRateUp && !ShopManager::Instance()->CurrentEventRateUpCatInfo())
    Log::Error("Data is rate up, but event data not exist!");
  // A rate of 0.0125 becomes 1.25 and reads "1.250%".
  probabilityText->SetText(Numbers::Decimal(Data.rate * 100, "0.000") + "%");
  highlightBg.SetActive(Data.usehighlightBG);
}

}  // namespace pt
