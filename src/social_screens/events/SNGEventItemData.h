#pragma once

// One line of the events screen: a friend's action, or a message that a travelling cat brought home, with the
// reward it earns and what the cat says of it.

#include <memory>
#include <string>

#include "foundation/save/FriendAction.h"
#include "foundation/save/MessengerCatData.h"

namespace pt {

class SNGEventPopup;
class RewardBoxData;

struct SNGEventItemData {
  std::string catKey;
  std::shared_ptr<FriendMessage> friendMessage;
  std::shared_ptr<FriendAction> friendAction;
  // Counts the day's pets that still pay; none on a travel report.
  Ref<SNGEventPopup> sngEventPopup;
  bool showRewardIcon = true;

  SNGEventItemData() = default;
  SNGEventItemData(std::string catKey, std::shared_ptr<FriendMessage> friendMessage,
                   std::shared_ptr<FriendAction> friendAction, Ref<SNGEventPopup> screen);
  // A fresh copy of the line's reward row, or none; `rewardKey` names the pets that count against the day.
  std::shared_ptr<RewardBoxData> GetRewardBox(std::string& rewardKey) const;
  std::string RewardKey() const;
  std::string GetMessage() const;
};

}  // namespace pt
