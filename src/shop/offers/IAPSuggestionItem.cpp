/*
 * Fills the shop cells of timed offers from two sources: the catalogue row supplies the reward and
 * its texts, the player's save supplies the end time. The base cell is initialised first, then
 * words in the product id decide which texts are written. The larger detail cell runs all of that
 * and adds the earning effects. Without a saved offer of the same id, the countdown, the badges
 * and the effects are left out.
 */
#include "shop/offers/IAPSuggestionItem.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/SuggestionShopData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

namespace {

constexpr char FacilityOffer[] = "suggestion_facilityunlock";

std::shared_ptr<SuggestionShopData> SavedOffer(const std::string& id) {
  for (const auto& offer : PlayData::MyData().SuggestionShopData()) {
    if (offer && offer->id == id) return offer;
  }
  return nullptr;
}

// Gives the first cat whose favourite item has this key, or null when no cat loves it, so callers
// have to check.
const CatBaseData* CatLoving(const std::string& itemKey) {
  for (const CatBaseData* cat : GameData::Instance().AllCatBaseDatas()) {
    if (cat->favoriteCatItem == itemKey) return cat;
  }
  return nullptr;
}

}  // namespace

REGISTER_COMPONENT(IAPSuggestionItem);
REGISTER_COMPONENT(IAPSuggestionDetailItem);

void IAPSuggestionItem::OnCreate() {
  ShopPackageItem::OnCreate();
  KeepName();
}

void IAPSuggestionItem::OnInit() {
  ShopPackageItem::OnInit();
  const std::string& id = Data->ID;
  // The base class has already run by now, so a wrong id only skips the offer's own texts and its
  // countdown.
  if (!Strings::Contains(id, "suggestion")) return Log::Error("Data is not suggestion item!: " + id);
  const auto offer = SavedOffer(id);
  const auto row = GameData::FindShopProduct(id);
  // Cleared up front, because several branches below never write a name.
  if (catname) catname->SetText("");
  const auto reward = row ? row->GetReward() : nullptr;
  if (!reward) {
    // A missing row or reward is logged, yet the code goes on: the countdown further down needs
    // only the saved offer.
    Log::Error("shopItem." + id);
  } else if (Strings::Contains(id, "ship01") || Strings::Contains(id, "tubelent")) {
    if (descText) descText->SetText(GetSuggestionItemDesc(id));
    // A costume names itself. Only a reward without costumes falls back to the cat that loves its
    // first inventory item.
    if (catname && !reward->costumeDic.empty()) {
      catname->SetText(Locale::Get("costume." + reward->costumeDic.begin()->first));
    } else if (catname && !reward->invenItemDic.empty()) {
      if (const CatBaseData* cat = CatLoving(reward->invenItemDic.begin()->first))
        catname->SetText(CatData(cat->key).Name());
    }
  } else if (Strings::Contains(id, "ship02")) {
    if (descText)
      descText->SetText(
          Locale::Get("shopItem." + id + ".description", reward->gem, Numbers::NumberFormat(reward->gold)));
    if (catname) catname->SetKey("costume.set.tennisSet");
  } else if (Strings::Contains(id, "facilityunlock")) {
    // This reward is held as goldSecond, so the gold amount is worked out when the cell is
    // initialised, where the ship02 branch reads a fixed amount from the reward.
    const double gold = FacilityManager::GetElapseTimeGoldEarningWithoutBonus(reward->goldSecond);
    if (descText)
      descText->SetText(
          Locale::Get("shopItem." + id + ".description", reward->gem, Numbers::NumberFormat(gold)));
    if (catname) catname->SetKey("shopItem." + id + ".catname");
  } else if (Strings::Contains(id, "catbooster")) {
    if (productTitleText) productTitleText->SetKey("shopItem." + id);
  } else {
    Log::Error("This is suggestion Item, but its data seems like isn't suggestion.");
  }
  // Everything below tells of a running offer, so a product without a saved offer stays without
  // countdown and badges.
  if (!offer) return;
  SetCooldown(offer->endDate());
  if (limitedTimeBanner) limitedTimeBanner.SetActive(true);
  if (valueBadge) valueBadge.SetActive(true);
  if (discountBadge) discountBadge.SetActive(true);
  // A valueDisplay of 3 reads "3x".
  if (valueText && row) valueText->SetText(Format("{0}x", row->valueDisplay));
}

void IAPSuggestionDetailItem::OnInit() {
  IAPSuggestionItem::OnInit();
  if (Strings::Contains(Data->ID, "ship02") && descText) descText.SetActive(true);
  const auto offer = SavedOffer(Data->ID);
  if (!offer) return;
  ShowDetailRewards(*offer);
  SetCooldown(offer->endDate());
  if (limitedTimeBanner) limitedTimeBanner.SetActive(true);
}

void IAPSuggestionDetailItem::ShowDetailRewards(const SuggestionShopData& suggestionData) {
  if (!showRewards) return;
  const auto reward = Data->GetReward();
  if (!reward) return;
  // Both bonuses are fractions that add up: 0.1 from the cat and 0.05 from the costume are shown
  // as 15.
  const float bonus = GetCatBonus(*reward) + GetCostumeBonus(*reward);
  rewardEffectText1->SetText(Locale::Get("ui.ShopShowCasePopup.majorEffect.specialPacakge", bonus * 100));
  // The facility case below hides this parent, so it is switched on again for other offers.
  rewardEffectText1->object().parent()->SetActive(true);
  // Emptied first, so a reward without gold leaves no text behind.
  rewardEffectText2->SetText("");
  if (reward->gold > 0) {
    rewardEffectText2->SetText(
        Locale::Get("ui.IAPSuggestionPopup.GoldDesc." + Data->ID, Numbers::NumberFormat(reward->gold)));
  }
  // Has to come last, since it overrides what was just written: the bundle hides the bonus line
  // and uses the second text for its own caption.
  if (suggestionData.id == FacilityOffer) {
    rewardEffectText1->object().parent()->SetActive(false);
    rewardEffectText2->SetKey("shopItem.suggestion_facilityunlock.catname");
  }
}

// Goes from the item key to the catalogue item, from there to the cat that loves it, and reads the
// gold bonus of that cat's grade.
float IAPSuggestionDetailItem::GetCatBonus(const RewardBoxData& reward) {
  float bonus = 0;
  for (const auto& [key, count] : reward.invenItemDic) {
    bonus = 0;
    const InvenItemInfo* item = GameData::FindItem(key);
    const CatBaseData* cat = item ? CatLoving(item->name) : nullptr;
    if (cat) bonus = CatData(cat->key).catGradeStatData().baseGoldBonus;
  }
  return bonus;
}

// Adds up the shares of the costume parts and also writes the name and grade picture while it
// loops. With several parts the last known one stays on show; keys missing from the catalogue are
// skipped.
float IAPSuggestionDetailItem::GetCostumeBonus(const RewardBoxData& reward) {
  float bonus = 0;
  for (const auto& [key, count] : reward.costumeDic) {
    const CostumePartData* part = CostumeData::Instance().Find(key);
    if (!part) continue;
    bonus += CostumeBonusShare(part->costumeGrade);
    if (productNameText) productNameText->SetText(Locale::Get("costume." + part->name));
    if (gradeIcon) gradeIcon->SetSprite(ImageData::Get("Grade." + EnumName(part->costumeGrade)));
  }
  return bonus;
}

}  // namespace pt
