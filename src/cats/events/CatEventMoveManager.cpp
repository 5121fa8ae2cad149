#include "cats/events/CatEventMoveManager.h"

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
                                                            float time) {
  const Seats free = GetAvailableSeats(seats);
  if (free.empty()) return {};
  const Cats cats = CatManager::Instance()->GetNearestIdleCats(*seats.front());
  for (size_t i = 0; i < std::min(free.size(), cats.size()); ++i)
    cats[i]->ai->EventMove(free[i], eventAni, time);
  return cats;
}

CatEventMoveManager::Cats CatEventMoveManager::CallEventCatForSSDeco(Ref<InteractionDecoItem> deco,
                                                                     const Seats& seats,
                                                                     CatAnimState eventAni, float time) {
  const Seats free = GetAvailableSeats(seats);
  if (free.empty()) return {};
  const Cats cats = CatManager::Instance()->GetNearestIdleCatsForInteractionDecoItem(
      *seats.front(), static_cast<int>(free.size()));
  for (size_t i = 0; i < cats.size(); ++i) cats[i]->ai->EventMoveForSSDeco(deco, free[i], eventAni, time);
  return cats;
}

void CatEventMoveManager::CallOpenCongratulationEvent(const Seats& seats) {
  CallEventCat(seats, CatAnimState::sit_event_happy, CongratulationSeconds);
}

void CatEventMoveManager::CallCatMealEvent() const {
  CallEventCat(catMealSeats, CatAnimState::sit_event_eat, UntilAnimationEnds);
}

void CatEventMoveManager::CallCatXmasEvent() const {
  CallEventCat(xMasEventSeats, CatAnimState::sit_event_happy, XmasSeconds);
}

}  // namespace pt
