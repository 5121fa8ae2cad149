/*
 * Checks that the island models hold the named parts, seats, points and walkable ground that the
 * catalogue's rows call for. The fixture puts the islands and the markers under one `world`
 * object, so a search by name covers all of them at once, and loads the navigation mesh beside it.
 * The tests of reach send one walker from point to point over that mesh.
 */
#include <set>

#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Templates.h"
#include "support/PlayerTest.h"

namespace pt {
namespace {

// The bare models of all five islands, with no game on them.
struct WorldArt : PlayerTest {
  WorldArt() {
    for (const IslandBaseData& island : GameData::Instance().islands)
      Templates::Instantiate("Island/" + island.key, world);
    Templates::Instantiate("Island/markers", world);
    Templates::Instantiate("Island/pebblemere05_NavMesh");
  }

  Ref<SceneObject> Find(std::string_view name) const { return world->FindDescendant(name); }

  static void ExpectOnTheGround(Ref<SceneObject> point, float reach) {
    // The search reaches far beyond the allowed distance, so a point that is somewhat off the
    // ground still finds a nearest place and is reported with its path.
    const Vec3 nearest = Navigation::SamplePosition(point->position(), 20, Navigation::AllAreas).value();
    EXPECT_LE(glm::distance(nearest, point->position()), reach) << point->path();
  }

  void ExpectToReach(Ref<SceneObject> point, int areaMask) {
    // The walker is made at the entry point on first use and then kept, so each later walk starts
    // where the last one ended.
    if (!walker) {
      walker = SceneObject::Create("walker")->AddComponent<NavAgent>();
      walker->transform().SetPosition(Find("entryPoint")->position());
      walker->speed = 12;
    }
    walker->areaMask = areaMask;
    // A failed assertion returns from this helper only; the calling test goes on with its next
    // point.
    ASSERT_TRUE(walker->SetDestination(point->position()));
    const auto left = [&] { return glm::distance(walker->transform().position(), walker->destination()); };
    // The walk ends early once the walker is within 0.2. At a speed of 12, forty seconds allow a
    // path of about 480.
    for (int second = 0; second < 40 && left() > 0.2f; ++second) runtime->RunFor(1);
    EXPECT_LE(left(), 0.2f) << point->path();
  }

  // This is initialized before the constructor's body runs, which needs it as the parent of the
  // islands.
  Ref<SceneObject> world = SceneObject::Create("world");
  Ref<NavAgent> walker;
};

TEST_F(WorldArt, EveryFacilityHasTheSeatsAndAddOnsThatItsRowSells) {
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    SCOPED_TRACE(row.key);
    const Ref<SceneObject> facility = Find(row.key);
    ASSERT_TRUE(facility);
    // The search by name covers all islands, so the path shows whether the facility stands on the
    // one its row names.
    EXPECT_THAT(facility->path(), testing::HasSubstr(row.islandKey));
    for (size_t n = 1; n <= row.levelBonuses.size(); ++n)
      EXPECT_TRUE(facility->FindDescendant("Lv" + std::to_string(n)));
    if (row.usingTime == 0) continue;
    for (const char* list : {"availableSeats", "facilityObject_seat"}) {
      // There must be one seat more than the row has seats to sell: three costs need at least four
      // seats, in both lists.
      EXPECT_GT(facility->FindDescendant(list)->childCount(), std::ssize(row.addSeatCosts)) << list;
    }
  }
}

// The game finds a facility's parts by name, its add-ons by a part of their name, and plays its shows at its
// event points by number.
TEST_F(WorldArt, EveryFacilityHasThePartsThatTheGameLooksFor) {
  const std::map<std::string, int> eventPoints = {
      {"tubelent", 5},   {"springride", 4},    {"cave", 1},     {"balloonRider", 1},
      {"lightHouse", 6}, {"hotAirBalloon", 2}, {"catTree", 2},  {"bungeeJump", 4},
      {"flyFish", 3},    {"camping", 1},       {"catHouse", 2}, {"atelier", 2}};
  std::vector<std::string> markers = {"S1", "S2"};
  for (int level = 1; level <= 9; ++level) markers.push_back(fmt::format("Lv{}", level));
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    SCOPED_TRACE(row.key);
    const Ref<SceneObject> facility = Find(row.key);
    ASSERT_TRUE(facility);
    const Ref<SceneObject> touch = facility->FindChild("TouchCollider");
    EXPECT_TRUE(touch && touch->GetComponent<BoxCollider>());
    for (const char* part : {"baseObj", "unlockSign", "facilityObject_main", "enterTransform",
                             "exitTransform", "uiTransform", "fxTransform"}) {
      EXPECT_TRUE(facility->FindDescendant(part)) << part;
    }
    const Ref<SceneObject> points = facility->FindDescendant("eventPoints");
    // The art studio needs a point for each seat, the first included; the others take their number
    // from the table, or 0 if not listed. A facility without `eventPoints` counts as having 0,
    // which passes only where none are wanted.
    const int wanted = row.key == "artStudio" ? std::ssize(row.addSeatCosts) + 1
                                              : (eventPoints.contains(row.key) ? eventPoints.at(row.key) : 0);
    EXPECT_GE(points ? points->childCount() : 0, wanted);
    for (const Ref<SceneObject>& part : facility->Descendants()) {
      for (const std::string& marker : markers) {
        // A part may bear a marker as its whole name but not within a longer one: `Lv1` is fine,
        // while `Lv10` contains `Lv1` and fails.
        EXPECT_TRUE(part->name() == marker || part->name().find(marker) == std::string::npos)
            << part->path() << " would be taken for the add-on " << marker;
      }
    }
  }
}

TEST_F(WorldArt, ACatCanWalkToEveryFacility) {
  // At these a cat jumps, climbs or swims to its seat.
  const std::set<std::string> scripted{"tubelent",   "springride",    "cave",    "balloonRider",
                                       "lightHouse", "hotAirBalloon", "catTree", "bungeeJump",
                                       "flyFish",    "trampoline"};
  for (const FacilityBaseData& row : GameData::Instance().facilityBaseDatas) {
    const Ref<SceneObject> facility = Find(row.key);
    for (const char* list : {"waitingSeats", "openCongratulationSeats"}) {
      for (const auto& point : facility->FindDescendant(list)->children()) ExpectOnTheGround(point, 0.4f);
    }
    for (const char* name : {"enterTransform", "exitTransform"}) {
      ExpectOnTheGround(facility->FindDescendant(name), 0.4f);
      ExpectToReach(facility->FindDescendant(name), Navigation::AllAreas);
    }
    // The scripted facilities have had their waiting places, entrance and exit checked by now;
    // only their seats are left out.
    if (scripted.contains(row.key)) continue;
    for (const auto& seat : facility->FindDescendant("availableSeats")->children()) {
      ExpectOnTheGround(seat, 0.9f);
      ExpectToReach(seat, Navigation::AllAreas);
    }
  }
}

TEST_F(WorldArt, AStrollingCatCanGetToEveryIslandAndGathering) {
  // Shifts bind tighter than `|`, so this sets one bit for each of the two areas: areas 0 and 3
  // would give 1 | 8 = 9.
  const int strolling =
      1 << Navigation::AreaFromName("Walkable") | 1 << Navigation::AreaFromName("pairAniSafe");
  for (const auto& point : Find("catSpawnPoints")->children()) ExpectToReach(point, strolling);
  for (const char* list : {"landPoints", "catMealSeats", "inviteEventSeats", "xMasEventSeats"}) {
    for (const auto& point : Find(list)->children()) {
      ExpectOnTheGround(point, 0.3f);
      ExpectToReach(point, Navigation::AllAreas);
    }
  }
}

// The marina admits six guests at once, and boats, planes and gatherings each need their places.
TEST_F(WorldArt, TheHarbourAndTheGatheringsHaveRoom) {
  EXPECT_GE(Find("parkingPoint")->childCount(), 6);
  EXPECT_GE(Find("landPoints")->childCount(), 1);
  // The number must match exactly, one spawn point for each island, where the other lists only
  // have a minimum.
  EXPECT_EQ(Find("catSpawnPoints")->childCount(), std::ssize(GameData::Instance().islands));
  for (const char* seats : {"catMealSeats", "inviteEventSeats", "xMasEventSeats"})
    EXPECT_GE(Find(seats)->childCount(), 1) << seats;
  for (const char* marker :
       {"boatSpawnPosition", "specialBoatSpawnPosition", "startPoint", "entryPoint", "mealPlace",
        "islandPath", "eventPath", "catVisitCam", "catHouseCam", "atelierCam"})
    EXPECT_TRUE(Find(marker)) << marker;
}

TEST_F(WorldArt, BuiltInDecorationsStandWhereThePlayerCouldPutThem) {
  for (const IslandBaseData& row : GameData::Instance().islands) {
    const Ref<SceneObject> island = Find(row.key + "(Clone)");
    // The area is switched on before the rays are cast down onto its layer.
    island->FindDescendant("decoArea")->SetActive(true);
    for (const auto& deco : island->FindDescendant("defaultDecos")->children()) {
      // The ray starts 50 above the decoration and runs 100 down, so it finds ground up to 50
      // below it too. A miss is compared as a height of -1.
      const auto hit =
          Physics::Raycast({deco->position() + WorldUp * 50.0f, -WorldUp}, 100, LayerMask::Of({"DecoArea"}));
      EXPECT_NEAR(hit ? hit->point.y : -1, deco->position().y, 0.1f) << deco->path();
    }
  }
}

}  // namespace
}  // namespace pt
