// The end of a cat's travel, which hands the hearts it brought to the cat that is back on the island. Here
// rather than beside the rest of the travel record, as it needs the cat.

#include "cats/Cat.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/MessengerCatData.h"

namespace pt {

void MessengerCatData::FinishTravel(Cat& cat) {
  travelCat = false;
  for (const auto& message : chatList) {
    if (message && message->getHeart) cat.data->IncreaseHeartCount();
  }
  chatList.clear();
  PlayData::SetSaveData();
}

}  // namespace pt
