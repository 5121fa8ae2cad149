#pragma once

#include <optional>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "world/boats/Boat.h"

namespace pt {

// The harbour. A new boat gets the first free berth, and boats leave in the reverse order of their coming.
class BoatManager : public Singleton<BoatManager> {
 public:
  std::vector<Ref<Boat>> allBoats;
  // Where leaving boats sail to.
  Ref<SceneObject> startPoint;
  // Where cats appear on land without a boat.
  Ref<SceneObject> entryPoint;
  Ref<SceneObject> inviteEntryPoint;

  int AllBoatCount() const { return static_cast<int>(allBoats.size()); }
  int ParkingPointCount() const { return static_cast<int>(parkingPoint.size()); }
  bool IsFull() const { return AllBoatCount() >= ParkingPointCount(); }
  std::vector<Ref<Boat>> parkingBoats() const;

  Ref<Boat> SpawnBoat();
  Ref<Boat> SpawnSpecialBoat();
  // The berth of the boat added last.
  Vec3 GetParkPosition() const;
  // Claims it for a leaving cat. Empty, with an error, when none is parked.
  Ref<Boat> GetLastParkingBoat();
  // Takes it off the list; the caller destroys it.
  void RemoveBoat(Ref<Boat> boat);
  // Where a boat lines up, out at sea, to come straight into the berth at that position, or leaves it
  // for; none when no berth lies there.
  std::optional<Vec3> BerthMouth(Vec3 position) const;
  // Puts the boat in its berth at once, head first, towards the pier.
  void Moor(Boat& boat) const;
  // The spot on the pier beside the boat's berth.
  Vec3 GetLandPoint(Ref<Boat> boat) const;

 protected:
  void OnCreate() override;

 private:
  Ref<Boat> Launch(std::string_view boatTemplate, const SceneObject& from);

  Ref<SceneObject> boatSpawnPosition;
  Ref<SceneObject> specialBoatSpawnPosition;
  std::vector<Ref<SceneObject>> parkingPoint;
  std::vector<Ref<SceneObject>> landPoints;
  int debugIndex = 0;
};

}  // namespace pt
