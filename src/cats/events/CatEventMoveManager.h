#pragma once

// The groups of seats at which cats gather for an event. A seat is free while its marker is active.
// TODO(cats/events): the other groups, and calling cats to them.

#include "foundation/singletons/Singleton.h"

namespace pt {

class CatEventMoveManager : public Singleton<CatEventMoveManager> {
 public:
  std::vector<Ref<SceneObject>> inviteEventSeats;

  static void CallOpenCongratulationEvent(const std::vector<Ref<SceneObject>>& seats) {}
  static void TakeSeat(Ref<SceneObject> seat) { seat->SetActive(false); }
  static void ReturnSeat(Ref<SceneObject> seat) { seat->SetActive(true); }

 protected:
  void OnStart() override { inviteEventSeats = SceneObject::FindInScene("inviteEventSeats")->children(); }
};

}  // namespace pt
