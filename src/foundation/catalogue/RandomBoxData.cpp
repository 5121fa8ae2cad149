/*
 * Draws one outcome from a weighted table and reports the odds of an outcome.
 */
#include "foundation/catalogue/RandomBoxData.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace pt {

int RandomBoxData::TotalWeight() const {
  int total = 0;
  for (const auto& [item, weight] : ratioDict) total += weight;
  return total;
}

// Walks the weights in map order until the draw is used up. With weights 70 and 30 and a sum of
// 100, a draw of 69 gives the first item and 70 the second. A sum above the total weight can run
// past the last item, which logs an error and gives none.
RandomItems RandomBoxData::PickItem() const {
  int left = Random::Range(0, sum);
  for (const auto& [item, weight] : ratioDict) {
    left -= weight;
    if (left < 0) return item;
  }
  Log::Error("PickItem() failed.");
  return RandomItems::none;
}

float RandomBoxData::GetProbability(std::string_view key, RandomItems item) {
  const RandomBoxData* box = Find(key);
  if (!box) {
    Log::Error(Format("key does not exist: {0}", key));
    return -1;
  }
  const int* weight = box->ratioDict.Find(item);
  if (!weight) Log::Error(Format("randomBoxData.ratioDict does not contain key: {0}", item));
  // The zero check also keeps a box whose weights are all 0 from dividing by 0.
  return weight && *weight != 0 ? static_cast<float>(*weight) / static_cast<float>(box->TotalWeight()) : 0;
}

}  // namespace pt
