/*
 * Holds earned gold in a scene object of its own, flies its label on the player's or a friend's
 * island, and pays on landing.
 */
#include "world/drops/GoldPayment.h"

#include "foundation/player/PlayData.h"
#include "social/SNGManager.h"
#include "world/drops/DropRewardUI.h"

namespace pt {

Ref<GoldPayment> GoldPayment::Promise(double gold, std::string reason) {
  const Ref<GoldPayment> payment = SceneObject::Create("GoldPayment")->AddComponent<GoldPayment>();
  payment->gold = gold;
  payment->reason = std::move(reason);
  return payment;
}

void GoldPayment::FlyFrom(Vec3 worldPosition) {
  const Action<> onLanded(this, [this] {
    Pay();
    object().Destroy();
  });
  DropRewardUI& labels = *DropRewardUI::Instance();
  if (SNGManager::IsMyData()) return labels.DisplayDropReward(worldPosition, gold, onLanded);
  labels.DisplayDropRewardAtFriendHome(worldPosition, gold, onLanded);
}

void GoldPayment::Pay() {
  // Zeroes the amount as it is paid, so the OnDestroy after a landing adds nothing: 50 is paid
  // once.
  if (gold > 0 && PlayData::HasMyData()) PlayData::AddGold(std::exchange(gold, 0), reason);
}

}  // namespace pt
