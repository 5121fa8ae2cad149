#pragma once

// The whole of a start whose data folder can't be written, being read-only or on a full device: nothing the
// player did would be kept, so rather than play, the game says where the folder is and what to do, and quits
// once the player has read it.

#include "platform/scene/Component.h"

namespace pt {

class UnwritableFolderNotice : public Component {
 public:
  static constexpr char SceneName[] = "unwritable";

 protected:
  void OnStart() override;
};

}  // namespace pt
