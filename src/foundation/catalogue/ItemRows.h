#pragma once

#include <string>

#include "foundation/catalogue/Grade.h"
#include "foundation/save/CatEffectStatus.h"
#include "platform/base/RecordFields.h"
#include "platform/ui/Sprite.h"

namespace pt {

// The catalogue's rows about inventory items: what they are, cost and do, and how they are found.

NAMED_ENUM(InvenItemCategory, None = -1, CatItem, FacilityAddOn, Resource, CatEffect);
NAMED_ENUM(TradeMode, None = -1, Buy, Sell);

// One kind of inventory item.
struct InvenItemInfo {
  std::string name;
  Grade grade = Grade::Normal;
  InvenItemCategory category = InvenItemCategory::None;
  bool isOpen = true;
  bool isRandomBox = true;  // It can come out of random boxes.
  bool isHidden = false;    // The inventory and the market leave it out.

  RECORD_FIELDS(name, grade, category, isOpen, isRandomBox, isHidden);

  const std::string& GetID() const { return name; }
  Sprite Thumbnail() const;
  std::string ToString() const;
};

// The market's prices for goods of one grade, as the player sees them.
struct TradeData {
  Grade grade = Grade::Normal;
  int buy = 0;
  int sell = 0;

  RECORD_FIELDS(grade, buy, sell);
};
using CatItemTradeData = TradeData;
using CostumeTradeData = TradeData;

struct ItemEffectData {
  std::string itemId;
  CatEffect effect = CatEffect::None;
  float durationMinutes = 0;

  RECORD_FIELDS(itemId, effect, durationMinutes);

  std::string ToString() const;
};

// The odds, in percent, of a resource search by a cat of one intimacy grade.
struct SearchSuccessData {
  int intimacyGrade = 0;
  float fail = 0;
  float success_normal = 0;
  float success_great = 0;

  RECORD_FIELDS(intimacyGrade, fail, success_normal, success_great);
};

// One paper of the daily draw board.
struct DrawLotsData {
  std::string rewardsId;
  int percent = 0;

  RECORD_FIELDS(rewardsId, percent);
};

}  // namespace pt
