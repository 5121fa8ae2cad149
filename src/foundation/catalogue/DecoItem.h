#pragma once

#include <string>
#include <vector>

#include "foundation/catalogue/DecoEffect.h"
#include "platform/base/RecordFields.h"
#include "platform/ui/Sprite.h"

namespace pt {

NAMED_ENUM(DecoItemType, noneCollision, sky, collision, action, material, onWater, interaction);

// A price in several resources: an inventory key (or "gem") and an amount for each.
using ResourcePrices = std::vector<std::pair<std::string, int>>;

// One decoration of the catalogue.
struct DecoItem {
  std::string name;
  std::string setName;
  DecoItemType type = DecoItemType::noneCollision;
  bool isOpen = true;
  int materialIndex = 0;  // The slot of the land that a land material replaces.
  int cost = 0;           // Its share of the island's decoration budget.
  float minY = 0;
  float maxY = 0;
  int maxCount = 0;   // The most copies a player may craft or be given.
  std::string grade;  // "Rare", "Special" or "SuperSpecial"; anything else is normal.
  float zoomDist = 0;
  int recipe_gem = 0;
  int recipe_wood = 0;
  int recipe_cloth = 0;
  int recipe_seed = 0;
  int recipe_shootingStar = 0;
  int wood = 0;
  int cloth = 0;
  int seed = 0;
  int shootingStar = 0;
  bool isNew = false;
  DecoEffect decoMainEffect = DecoEffect::None;
  bool haveSound = false;
  bool actionDeco = false;
  bool haveSky = false;
  bool useDBOpen = false;
  bool isRecipeSale = true;

  RECORD_FIELDS(name, setName, type, isOpen, materialIndex, cost, minY, maxY, maxCount, grade, zoomDist,
                recipe_gem, recipe_wood, recipe_cloth, recipe_seed, recipe_shootingStar, wood, cloth, seed,
                shootingStar, isNew, decoMainEffect, haveSound, actionDeco, haveSky, useDBOpen, isRecipeSale);

  bool isSSRecipe = false;  // Set by the screens that list it as a super-special recipe.

  const std::string& GetID() const { return name; }
  std::string TemplatePath() const;
  std::string MaterialPath() const { return TemplatePath(); }
  Sprite Thumbnail() const;
  Sprite GetSprite() const;
  // The number of the Grade that `grade` names.
  int GetGrade() const;
  // The price of the recipe and of one copy, without the resources that they don't need.
  ResourcePrices GetUnlockPrice() const;
  ResourcePrices GetCraftPrice() const;
  std::string ToString() const;
};

struct DecoSetData {
  std::string setName;
  bool isNew = false;
  bool isOpen = true;
  bool useDBOpen = false;

  RECORD_FIELDS(setName, isNew, isOpen, useDBOpen);

  bool IsDefaultDecoSet() const;
  bool IsSSDecoSet() const;
};

}  // namespace pt
