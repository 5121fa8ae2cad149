#pragma once

// Shows the gold that the player has earned on a friend's island coming home, and pays it if the game was
// closed before it could.

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace pt {

class FriendGoldArrival : public Component {
 public:
  void Check();

 private:
  Routine PlayEffect(double gold, float earningSeconds);

  Bound<Widget> goldEarnedAnimator{this, "goldEarnedAnimator"};
  Bound<Text> goldEarnedText{this, "goldEarnedText"};
};

}  // namespace pt
