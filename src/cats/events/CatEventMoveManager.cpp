/*
 * Collects the seat markers at start and sends idle cats to those that are still active.
 * CallEventCat pairs cats and seats by index, after an optional reordering of the seats, and
 * passes each pair to the cat's AI; the named events are calls of it with their own seats, clip
 * and duration. The active flag of a marker is all that tells a free seat from a taken one.
 */
#include "cats/events/CatEventMoveManager.h"

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "platform/scene/ComponentRegistry.h"
#include "world/environment/Markers.h"

namespace pt {
namespace {

constexpr float CongratulationSeconds = 5;
constexpr float XmasSeconds = 30;
constexpr float UntilAnimationEnds = -1;

}  // namespace

REGISTER_COMPONENT(CatEventMoveManager);

void CatEventMoveManager::OnStart() {
  catMealSeats = FindMarker("catMealSeats")->children();
  inviteEventSeats = FindMarker("inviteEventSeats")->children();
  xMasEventSeats = FindMarker("xMasEventSeats")->children();
}

CatEventMoveManager::Seats CatEventMoveManager::GetAvailableSeats(const Seats& seats) {
  Seats free = seats;
  std::erase_if(free, [](const Ref<SceneObject>& seat) { return !seat->activeSelf(); });
  return free;
}

CatEventMoveManager::Cats CatEventMoveManager::CallEventCat(const Seats& seats, CatAnimState eventAni,
                                                            float time, bool shareOut) {
  const Seats free = GetAvailableSeats(seats);
  if (free.empty()) return {};
  // Nearness is measured from the first free seat alone, not from the middle of the group.
  const Cats cats = CatManager::Instance()->GetNearestIdleCats(*seats.front());
  // The cats come from all sides: they share out the seats so that their ways are the shortest together,
  // which is also where no two of them cross the ring, or each other, on their way.
  const size_t count = std::min(free.size(), cats.size());
  Seats chosen = free;
  const auto length = [&](size_t cat, size_t seat) {
    return glm::distance(cats[cat]->transform().position(), chosen[seat]->position());
  };
  // Without shareOut the seats keep their marker order, so the first cat of the list takes the
  // first free seat.
  for (bool swapped = shareOut; swapped;) {
    swapped = false;
    for (size_t a = 0; a < count; ++a) {
      // A cat may also swap onto a seat that nobody takes.
      for (size_t b = a + 1; b < chosen.size(); ++b) {
        // A seat at or beyond count has no cat and costs nothing. With 2 cats and 3 seats, a = 0
        // and b = 2 compares just cat 0's two possible ways.
        const float now = length(a, a) + (b < count ? length(b, b) : 0);
        std::swap(chosen[a], chosen[b]);
        const float then = length(a, a) + (b < count ? length(b, b) : 0);
        // Each swap that is kept shortens the total by more than 0.001, so the loop must end;
        // without the margin, rounding could swap equal ways for ever.
        if (then + 1e-3f < now) {
          swapped = true;
        } else {
          std::swap(chosen[a], chosen[b]);
        }
      }
    }
  }
  for (size_t i = 0; i < count; ++i) cats[i]->ai->EventMove(chosen[i], eventAni, time);
  return cats;
}

CatEventMoveManager::Cats CatEventMoveManager::CallEventCatForSSDeco(Ref<InteractionDecoItem> deco,
                                                                     const Seats& seats,
                                                                     CatAnimState eventAni, float time) {
  const Seats free = GetAvailableSeats(seats);
  if (free.empty()) return {};
  const Cats cats = CatManager::Instance()->GetNearestIdleCatsForInteractionDecoItem(
      *seats.front(), static_cast<int>(free.size()));
  // Indexing free by cat relies on getting no more cats than the number of seats asked for above.
  for (size_t i = 0; i < cats.size(); ++i) cats[i]->ai->EventMoveForSSDeco(deco, free[i], eventAni, time);
  return cats;
}

void CatEventMoveManager::CallOpenCongratulationEvent(const Seats& seats) {
  CallEventCat(seats, CatAnimState::sit_event_happy, CongratulationSeconds);
}

void CatEventMoveManager::CallCatMealEvent() const {
  CallEventCat(catMealSeats, CatAnimState::sit_event_eat, UntilAnimationEnds, true);
}

void CatEventMoveManager::CallCatXmasEvent() const {
  CallEventCat(xMasEventSeats, CatAnimState::sit_event_happy, XmasSeconds);
}

}  // namespace pt
