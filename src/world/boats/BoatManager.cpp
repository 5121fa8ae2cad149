/*
 * Keeps the list of boats in the harbour and places them by scene markers that are looked up once,
 * on creation. A launch gives each boat a berth number, which then picks its parking point and
 * landing point. The boat holds that number, whatever its state, until it is taken off the list.
 */
#include "world/boats/BoatManager.h"

#include <algorithm>

#include "foundation/collections/Lists.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "world/environment/Markers.h"

namespace pt {

REGISTER_COMPONENT(BoatManager);

void BoatManager::OnCreate() {
  Singleton::OnCreate();
  if (!isInstance()) return;
  startPoint = FindMarker("startPoint");
  entryPoint = FindMarker("entryPoint");
  inviteEntryPoint = FindMarker("inviteEntryPoint");
  boatSpawnPosition = FindMarker("boatSpawnPosition");
  specialBoatSpawnPosition = FindMarker("specialBoatSpawnPosition");
  // The order of the children in the scene sets the berth numbers, counted from 0.
  parkingPoint = FindMarker("parkingPoint")->children();
  landPoints = FindMarker("landPoints")->children();
}

std::vector<Ref<Boat>> BoatManager::parkingBoats() const {
  std::vector<Ref<Boat>> parked = allBoats;
  // Dropping entries keeps the launch order, so the last one left is the newest parked boat.
  std::erase_if(parked,
                [](const Ref<Boat>& boat) { return !boat || boat->boatState != Boat::BoatState::parking; });
  return parked;
}

Ref<Boat> BoatManager::SpawnBoat() { return Launch("world/Boat", *boatSpawnPosition); }

Ref<Boat> BoatManager::SpawnSpecialBoat() { return Launch("world/SpecialBoat", *specialBoatSpawnPosition); }

Ref<Boat> BoatManager::Launch(std::string_view boatTemplate, const SceneObject& from) {
  const Ref<Boat> boat = Templates::Instantiate(boatTemplate, nullptr, [&from](SceneObject& hull) {
                           hull.SetPosition(from.position());
                         })->RequireComponent<Boat>();
  boat->index = debugIndex++;
  // Not its place in the list: a boat may come while an earlier one is leaving or sinking.
  while (FindFirst(allBoats, [&](const Boat& other) { return other.berth == boat->berth; })) ++boat->berth;
  // Only after the search for a berth, or the boat would find itself at every number and the loop
  // would never end.
  allBoats.push_back(boat);
  return boat;
}

Vec3 BoatManager::GetParkPosition() const {
  // The newest boat is already counted, so equal numbers still fit: with 3 points the third boat
  // passes, and a fourth gets the zero vector.
  if (AllBoatCount() > ParkingPointCount()) {
    Log::Warning("boat seat is full!!!");
    return {};
  }
  return parkingPoint.at(allBoats.empty() ? 0 : allBoats.back()->berth)->position();
}

Ref<Boat> BoatManager::GetLastParkingBoat() {
  const std::vector<Ref<Boat>> parked = parkingBoats();
  if (parked.empty()) {
    Log::Error("GetLastParkingBoat: no boat!");
    return nullptr;
  }
  // The new state hides the boat from the next call, which then claims the one launched before it.
  parked.back()->boatState = Boat::BoatState::waitForLeaving;
  return parked.back();
}

void BoatManager::RemoveBoat(Ref<Boat> boat) {
  if (std::erase(allBoats, boat) == 0) Log::Error("no boat in list!");
}

std::optional<Vec3> BoatManager::BerthMouth(Vec3 position) const {
  // Far enough out for a boat to turn clear of the boats in their berths.
  constexpr float MouthDistance = 7;
  constexpr float Near = 0.6f;
  for (size_t berth = 0; berth < parkingPoint.size(); ++berth) {
    const Vec3 place = parkingPoint[berth]->position();
    // Height is left out, so a boat bobbing on the water still matches its berth.
    if (glm::distance(Vec2{place.x, place.z}, Vec2{position.x, position.z}) > Near) continue;
    const Vec3 pier = landPoints.at(berth % landPoints.size())->position();
    Vec3 inwards{pier.x - place.x, 0, pier.z - place.z};
    // Points this close give no usable direction to normalize.
    if (glm::length(inwards) < Near) return std::nullopt;
    return Vec3{position.x, position.y, position.z} - glm::normalize(inwards) * MouthDistance;
  }
  return std::nullopt;
}

void BoatManager::Moor(Boat& boat) const {
  const Vec3 place = parkingPoint.at(boat.berth)->position();
  Vec3 pier = landPoints.at(boat.berth % landPoints.size())->position();
  // Levelled with the berth, so that the boat turns to the pier without tipping its bow.
  pier.y = place.y;
  boat.transform().SetPosition(place);
  boat.transform().LookAt(pier);
}

Vec3 BoatManager::GetLandPoint(Ref<Boat> boat) const {
  const auto found = std::ranges::find(allBoats, boat);
  if (found == allBoats.end()) Log::Error("GetLandPoint: no boat!");
  const auto berth = found == allBoats.end() ? 0 : boat->berth;
  // Berths may outnumber landing points and then share them: with 3 points, berth 4 uses point 1.
  return landPoints.at(berth % landPoints.size())->position();
}

}  // namespace pt
