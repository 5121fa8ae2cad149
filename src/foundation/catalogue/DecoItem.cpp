/*
 * Turns a decoration's catalogue row into what a screen needs: resource paths and icons built from
 * its name, a grade number and price lists. Results are worked out from the row's fields on each
 * call, so no order of calls matters, except that isSSRecipe must be set before GetSprite.
 */
#include "foundation/catalogue/DecoItem.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

ResourcePrices WithoutFree(ResourcePrices prices) {
  // Negative amounts go too: wood 5, cloth 0 leaves just wood 5, and a row without a positive
  // amount gives an empty list.
  std::erase_if(prices, [](const auto& price) { return price.second <= 0; });
  return prices;
}

}  // namespace

std::string DecoItem::TemplatePath() const { return "Deco/prefab/" + name; }

Sprite DecoItem::Thumbnail() const { return GameHooks::icon("Deco." + name); }

Sprite DecoItem::GetSprite() const {
  // Both conditions are needed: a flagged recipe of another grade keeps its ordinary thumbnail.
  return isSSRecipe && grade == GameData::SuperSpecial ? GameHooks::icon("SSDecoItem." + name) : Thumbnail();
}

int DecoItem::GetGrade() const {
  for (const Grade known : {Grade::Rare, Grade::Special, Grade::SuperSpecial}) {
    // The match is exact, so "rare" or an empty grade falls through to Normal.
    if (grade == EnumName(known)) return static_cast<int>(known);
  }
  return static_cast<int>(Grade::Normal);
}

ResourcePrices DecoItem::GetUnlockPrice() const {
  return WithoutFree({{GameData::gem, recipe_gem},
                      {GameData::wood, recipe_wood},
                      {GameData::cloth, recipe_cloth},
                      {GameData::seed, recipe_seed},
                      {GameData::shootingStar, recipe_shootingStar}});
}

ResourcePrices DecoItem::GetCraftPrice() const {
  return WithoutFree({{GameData::wood, wood},
                      {GameData::cloth, cloth},
                      {GameData::seed, seed},
                      {GameData::shootingStar, shootingStar}});
}

std::string DecoItem::ToString() const {
  return Format("name: {0}, setName: {1}, useDBOpen: {2}, isOpen: {3}", name, setName, useDBOpen, isOpen);
}

// A name such as "defaultDeco2" counts as well, whereas IsSSDecoSet wants the whole name.
bool DecoSetData::IsDefaultDecoSet() const { return Strings::Contains(setName, GameData::DefaultDecoSet); }

bool DecoSetData::IsSSDecoSet() const { return setName == GameData::SuperSpecial; }

}  // namespace pt
