// Where cats may walk on every island, against the land itself.

#include <fmt/format.h>

#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "support/GameFixture.h"

namespace pt {
namespace {

class WalkableGround : public GameFixture {};

// A cat on walkable ground deep under the land would be inside a hill, out of sight. What lies a little under
// it, at the foot of a stairway, under a bridge or under the lip of a terrace's wall, is still in the open.
TEST_F(WalkableGround, NoneLiesInsideTheLandOfAnyIsland) {
  // Deeper than a cat is tall and than the lip of a wall, less than a terrace is high.
  constexpr float DeepestUnder = 4;
  constexpr float Step = 1;
  // The last island's save has all five islands, each where the world map puts it.
  Start("island5");
  int looked = 0;
  std::vector<std::string> inside;
  for (float x = -90; x <= 170; x += Step) {
    for (float z = -110; z <= 130; z += Step) {
      const std::optional<RaycastHit> land =
          Physics::Linecast({x, 60, z}, {x, -5, z}, LayerMask::Of({"Map"}));
      if (!land) continue;
      ++looked;
      // Walkable ground right under this point of the land, and well below it, at any depth down to the sea.
      constexpr float Reach = 1;
      for (float depth = DeepestUnder + Reach; land->point.y - depth > -Reach; depth += 2 * Reach * 0.9f) {
        const Vec3 below(x, land->point.y - depth, z);
        const std::optional<Vec3> walk = Navigation::SamplePosition(below, Reach, Navigation::AllAreas);
        if (!walk || walk->y >= land->point.y - DeepestUnder ||
            glm::distance(Vec2(walk->x, walk->z), Vec2(x, z)) >= 0.5f)
          continue;
        inside.push_back(fmt::format("({}, {}) at {:.1f} under {:.1f}", x, z, walk->y, land->point.y));
        break;
      }
    }
  }
  EXPECT_GT(looked, 10000) << "the islands' land";
  EXPECT_THAT(inside, testing::IsEmpty());
}

}  // namespace
}  // namespace pt
