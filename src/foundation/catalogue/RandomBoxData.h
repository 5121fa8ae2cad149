#pragma once

#include "foundation/collections/DataTable.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/RecordFields.h"

namespace pt {

// What a random box can give. A "Full" outcome gives as many of a cat item as an invitation takes.
NAMED_ENUM(RandomItems, none = -1, churu, gold, catItem_Normal, catItem_Rare, catItem_Special,
           catItem_SuperSpecial, catItem_NormalFull, catItem_RareFull, catItem_SpecialFull,
           catItem_SuperSpecialFull, costume_Normal, costume_Rare, costume_Special, costume_SuperSpecial,
           facilityAddOn, skein);

using RatioDictionary = OrderedMap<RandomItems, int>;

// The odds and amounts of one random box. Upper bounds are exclusive.
struct RandomBoxData : DataTable<RandomBoxData> {
  static constexpr std::string_view TableName = "RandomBoxData";

  int churuCount_min = 0;
  int churuCount_max = 0;
  int skeinCount_min = 0;
  int skeinCount_max = 0;
  int catItemCount = 0;
  int goldSecond = 0;
  int costumeCount = 0;
  int facilityAddOnCount = 0;
  RatioDictionary ratioDict;
  int sum = 0;  // The range of the draw. The catalogue fills in the total weight when a row leaves it out.

  RECORD_FIELDS(ID, churuCount_min, churuCount_max, skeinCount_min, skeinCount_max, catItemCount, goldSecond,
                costumeCount, facilityAddOnCount, ratioDict, sum);

  int TotalWeight() const;
  RandomItems PickItem() const;
  // The share of an outcome in a box: -1 for an unknown box, 0 for an outcome that it lacks.
  static float GetProbability(std::string_view key, RandomItems item);
};

}  // namespace pt
