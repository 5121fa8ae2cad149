#pragma once

// The player's name board on the own island, as the social manager sees it: the manager shows and hides the
// board and tells it when the player's board level or points have changed, and the board draws itself.

#include "world/input/InputBehaviour.h"

namespace pt {

class ProfileBoard : public InputBehaviour {
 public:
  // The board of the island that is loaded, if any; a board enters itself when it is made.
  static Ref<ProfileBoard>& Live();

  // Shows the model of the player's board level.
  virtual void UpdateObject() = 0;
  // Shows the points that friends have earned on the island.
  virtual void UpdateText() = 0;
  virtual void Disable() = 0;
};

}  // namespace pt
