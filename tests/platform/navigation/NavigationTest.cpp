/*
 * Walks agents over small floors and checks where they go, what they avoid and when they wait,
 * then checks the mesh behind them. The fixture lays one floor, and tests add further areas,
 * obstacles or links before giving orders. Movement happens as the runtime steps, so each order is
 * followed by simulated time. The last test calls the tile cache directly and counts builds to
 * tell a tile that was read from one that was built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavArea.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "support/Shapes.h"

namespace pt {
namespace {

struct Walking : testing::Test {
  // The runtime is a member and so already exists when this body creates the floor.
  Walking() { AddArea("Walkable", {-10, -10}, {10, 10}); }

  static void AddArea(const char* area, Vec2 min, Vec2 max, float height = 0) {
    MakeFloor(min, max, height)->AddComponent<NavArea>()->area = area;
  }
  static Ref<NavAgent> AddAgent(Vec3 position) {
    const auto object = SceneObject::Create("agent");
    object->SetPosition(position);
    return object->AddComponent<NavAgent>();
  }
  // Measured to the agent's own destination, which is the point snapped to the mesh and not the
  // one that was asked for.
  static float DistanceLeft(Ref<NavAgent> agent) {
    return glm::distance(agent->transform().position(), agent->destination());
  }

  Runtime runtime;
};

TEST_F(Walking, GoesRoundObstaclesAndMaskedAreasToASnappedDestination) {
  // The wall leaves a way round between z = -10 and -3, and the terrace closes its upper half to
  // this agent. What remains is the strip beyond z = -6.
  AddArea("Not Walkable", {-1, -3}, {1, 10});
  AddArea("Terrace", {-1, -6}, {1, -3});
  const auto agent = AddAgent({-6, 0, 0});
  agent->areaMask = 1 << Navigation::AreaFromName("Walkable");
  // The goal is off the floor and above it. It snaps to the nearest edge, about half a unit inside
  // x = 10, at ground height.
  ASSERT_TRUE(agent->SetDestination({30, 4, 0}));
  EXPECT_NEAR(agent->destination().x, 9.5f, 0.3f);
  EXPECT_NEAR(agent->destination().y, 0, 0.03f);

  float widestSwing = 0;
  for (int frame = 0; frame < 600; ++frame) {
    runtime.Step();
    widestSwing = std::min(widestSwing, agent->transform().position().z);
  }
  // Crossing the terrace would keep z above this limit, so passing it proves that the mask was
  // obeyed.
  EXPECT_LT(widestSwing, -5.5f);
  EXPECT_LE(DistanceLeft(agent), agent->stoppingDistance);
}

TEST_F(Walking, AStandingAgentStaysWhereItIsPutAndWalksOnFromThere) {
  const auto agent = AddAgent({0, 0, 0});
  runtime.RunFor(0.1);
  // Above the ground on purpose: without an order the agent must not be pulled down to the mesh.
  // It returns there when it walks.
  agent->transform().SetPosition({5, 0.8f, 5});
  runtime.RunFor(1);
  EXPECT_EQ(agent->transform().position(), Vec3(5, 0.8f, 5));
  agent->SetDestination({5, 0, 8});
  runtime.RunFor(2);
  EXPECT_LE(DistanceLeft(agent), agent->stoppingDistance);
}

TEST_F(Walking, PassesAMoreImportantAgentWithoutMovingIt) {
  const auto sitter = AddAgent({0, 0, 0});
  // Ranks the sitter above the walker, which keeps its default, so the walker alone gives way.
  sitter->avoidancePriority = 1;
  const auto walker = AddAgent({-5, 0, 0});
  walker->SetDestination({5, 0, 0});
  for (int frame = 0; frame < 480; ++frame) {
    runtime.Step();
    // The sitter stands at the origin, on the straight line of the walk, so this length is the gap
    // between the two in each frame.
    ASSERT_GT(glm::length(walker->transform().position()), 0.7f);
  }
  EXPECT_EQ(sitter->transform().position(), Vec3(0));
  EXPECT_LE(DistanceLeft(walker), walker->stoppingDistance);
}

TEST_F(Walking, WaitsAtALinkUntilItIsCarriedAcross) {
  // A second floor, two units higher and three away from the first, can be reached by the link
  // alone.
  AddArea("Walkable", {13, -3}, {20, 3}, 2);
  SceneObject::Create("gap", nullptr, [](SceneObject& link) {
    SceneObject::Create("start", &link)->SetPosition({9, 0, 0});
    SceneObject::Create("end", &link)->SetPosition({14, 2, 0});
    link.AddComponent<NavLink>();
  });
  const auto agent = AddAgent({0, 0, 0});
  // The agent then stops at the link and leaves the crossing to the caller.
  agent->crossesLinksItself = false;
  agent->SetDestination({18, 2, 0});
  runtime.RunFor(5);
  ASSERT_TRUE(agent->currentLink());
  EXPECT_LT(glm::distance(agent->currentLink()->end, Vec3(14, 2, 0)), 0.2f);

  // The caller does the carrying: first place the agent at the far end, then complete the link, so
  // that the rest of the path starts from the new floor.
  agent->transform().SetPosition(agent->currentLink()->end);
  agent->CompleteLink();
  runtime.RunFor(3);
  EXPECT_LE(DistanceLeft(agent), agent->stoppingDistance);
}

TEST_F(Walking, ADisabledAgentIgnoresOrdersAndSamplingKeepsItsDistance) {
  const auto agent = AddAgent({0, 0, 0});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  // The point is 10 units from the floor's edge, so a search within 5 finds nothing and one within
  // 60 does.
  EXPECT_FALSE(Navigation::SamplePosition({20, 0, 0}, 5, Navigation::AllAreas));
  EXPECT_TRUE(Navigation::SamplePosition({20, 0, 0}, 60, Navigation::AllAreas));
}

TEST_F(Walking, AMeshBuiltAheadIsTakenOnlyForTheGroundItWasBuiltOf) {
  Navigation::BuildAhead();
  // Changes the ground after the mesh was built ahead, so that mesh no longer fits. The nearest
  // walkable point must then lie outside the block, more than 2 from its centre.
  const auto block = MakeFloor({-2, -2}, {2, 2});
  block->AddComponent<NavArea>()->area = "Not Walkable";
  const auto aside = Navigation::SamplePosition({0, 0, 0}, 5, Navigation::AllAreas);
  ASSERT_TRUE(aside);
  EXPECT_GT(glm::length(Flattened(*aside)), 2) << "the ground as it is now, not as it was";

  // As a scene that is loaded again brings its ground back.
  block->DestroyImmediately();
  // With the block gone the ground is the same as at first, and its middle can be walked on again.
  Navigation::BuildAhead();
  const auto middle = Navigation::SamplePosition({0, 0, 0}, 5, Navigation::AllAreas);
  ASSERT_TRUE(middle);
  EXPECT_LT(glm::distance(*middle, Vec3(0)), 0.1f);
  const auto agent = AddAgent({-6, 0, 0});
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  runtime.RunFor(5);
  EXPECT_LE(DistanceLeft(agent), agent->stoppingDistance);
}

TEST(NavMeshCache, ReadsWhatWasBuiltOnTheSameGroundAndBuildsWhatIsNewOrDamaged) {
  const Runtime runtime;
  int builds = 0;
  // Wraps the real builder, so the count rises when a tile is built and stays when one is read.
  const NavTileBuilder counting = [&](const NavGeometry& geometry) {
    ++builds;
    return BuildNavTile(geometry);
  };
  NavGeometry ground;
  // Two triangles that share a diagonal form a square floor of 16 by 16.
  ground.triangles = {{{Vec3(-8, 0, -8), Vec3(-8, 0, 8), Vec3(8, 0, 8)}, 0},
                      {{Vec3(-8, 0, -8), Vec3(8, 0, 8), Vec3(8, 0, -8)}, 0}};
  const std::vector<unsigned char> built = CachedNavTile(ground, counting);
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(CachedNavTile(ground, counting), built);
  EXPECT_EQ(builds, 1);

  NavGeometry moved = ground;
  // One corner moves by one unit, which must be enough to count as different ground and get a tile
  // of its own.
  moved.triangles[1].corners[2].x = 9;
  EXPECT_NE(CachedNavTile(moved, counting), built);
  EXPECT_EQ(builds, 2);

  const auto files = [] {
    // The name "x" serves just to find the folder in which cache files lie.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::CachePath("x").parent_path()))
      if (entry.path().filename().string().starts_with("navmesh-")) found.push_back(entry.path());
    return found;
  };
  // One file for each of the two grounds. This and the counts above need a cache folder that held
  // no tiles before.
  ASSERT_EQ(files().size(), 2u);
  using Damage = std::function<void(const std::filesystem::path&)>;
  // One byte changed near the end, a file cut to 40 bytes and an emptied one. The first keeps its
  // length, so checking the size alone would not notice it.
  for (const Damage& damage : {Damage([](const auto& file) {
                                 std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
                                 bytes.seekp(-3, std::ios::end);
                                 bytes.put('\x5A');
                               }),
                               Damage([](const auto& file) { std::filesystem::resize_file(file, 40); }),
                               Damage([](const auto& file) { std::ofstream(file, std::ios::trunc); })}) {
    // Both files are damaged but just one ground is asked for. Its first call rebuilds and writes
    // the tile again, and the second reads it, which makes one build.
    for (const auto& file : files()) damage(file);
    builds = 0;
    EXPECT_EQ(CachedNavTile(ground, counting), built);
    EXPECT_EQ(CachedNavTile(ground, counting), built);
    EXPECT_EQ(builds, 1) << "a damaged file is built once and then read";
  }
}

}  // namespace
}  // namespace pt
