#pragma once

// The groups of seats at which cats gather for an event, and the call that sends the nearest idle cats to
// them. A seat is free while its marker is active.

#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

class Cat;
class InteractionDecoItem;

class CatEventMoveManager : public Singleton<CatEventMoveManager> {
 public:
  using Seats = std::vector<Ref<SceneObject>>;
  using Cats = std::vector<Ref<Cat>>;

  Seats catMealSeats;
  Seats inviteEventSeats;
  Seats xMasEventSeats;

  static Seats GetAvailableSeats(const Seats& seats);
  static void TakeSeat(Ref<SceneObject> seat) { seat->SetActive(false); }
  static void ReturnSeat(Ref<SceneObject> seat) { seat->SetActive(true); }

  // A negative time means until the animation ends. Gives every idle cat, those that got a seat first; none
  // when no seat is free.
  // With `shareOut`, as round the bowl, the cats share out the seats so that their ways do not cross.
  static Cats CallEventCat(const Seats& seats, CatAnimState eventAni, float time, bool shareOut = false);
  // Gives only the cats that got a seat.
  static Cats CallEventCatForSSDeco(Ref<InteractionDecoItem> deco, const Seats& seats, CatAnimState eventAni,
                                    float time);
  static void CallOpenCongratulationEvent(const Seats& seats);
  void CallCatMealEvent() const;
  void CallCatXmasEvent() const;

 protected:
  void OnStart() override;
};

}  // namespace pt
