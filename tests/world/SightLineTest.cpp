/*
 * Checks which renderers SightLine makes see-through between an eye and a cat, and how far out of
 * a solid a camera has to come. The scenes are flat walls and poles across the z axis, usually
 * with the eye at z = -5 and the cat at z = 10, so each crossing can be worked out by hand. Update
 * changes shaders and remembers what it changed; a later Update or Clear puts them back.
 */
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/save/CatData.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/PlayerTest.h"
#include "world/camera/SightLine.h"

namespace pt {
namespace {

// A wall across the z axis at z, from x = -2 to 2 and y = 0 to 4, with an opening from x = -1 to 1 below y =
// 3 when it is an arch.
Ref<MeshRenderer> Wall(const std::string& name, float z, bool arch, Ref<SceneObject> parent = {}) {
  auto mesh = std::make_shared<Mesh>();
  // Adds a rectangle as two triangles. The indices start from the number of corners already there,
  // so several rectangles can share one mesh.
  const auto quad = [&](float x0, float y0, float x1, float y1) {
    const auto first = static_cast<uint32_t>(mesh->positions.size());
    mesh->positions.insert(mesh->positions.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    mesh->indices.Append({first, first + 1, first + 2, first, first + 2, first + 3});
  };
  if (arch) {
    // Two posts and a beam on top. The gap has no triangles, though it lies inside the mesh's
    // bounding box, which tells a test of triangles from a test of boxes.
    quad(-2, 0, -1, 4);
    quad(1, 0, 2, 4);
    quad(-1, 3, 1, 4);
  } else {
    quad(-2, 0, 2, 4);
  }
  // Called once the corners and indices are all in, and before the mesh is given to a renderer.
  mesh->Complete();
  const Ref<SceneObject> wall = SceneObject::Create(name, parent.get());
  wall->SetPosition({0, 0, z});
  const Ref<MeshRenderer> renderer = wall->AddComponent<MeshRenderer>();
  // Each wall has a material of its own, so a changed shader on one cannot show on another.
  renderer->SetMesh(mesh, {std::make_shared<Material>()});
  return renderer;
}

// A pole from x0 to x1, from the ground to a height of 4, across the z axis at z = 5.
Ref<MeshRenderer> Pole(const std::string& name, float x0, float x1) {
  auto mesh = std::make_shared<Mesh>();
  // Flat like the walls, and placed by its x range alone, so a line hits it or misses it by its
  // sideways offset at z = 5.
  mesh->positions = {{x0, 0, 0}, {x1, 0, 0}, {x1, 4, 0}, {x0, 4, 0}};
  mesh->indices.Append({0, 1, 2, 0, 2, 3});
  mesh->Complete();
  const Ref<SceneObject> pole = SceneObject::Create(name);
  pole->SetPosition({0, 0, 5});
  const Ref<MeshRenderer> renderer = pole->AddComponent<MeshRenderer>();
  renderer->SetMesh(mesh, {std::make_shared<Material>()});
  return renderer;
}

class SightLineTest : public PlayerTest {};

TEST_F(SightLineTest, OnlyWhatStandsBetweenTheEyeAndTheCatTurnsSeeThroughAndBackAgain) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 1, 10});
  const Ref<MeshRenderer> parasol = Wall("parasol", 5, false);
  const Ref<MeshRenderer> arch = Wall("arch", 3, true);
  const Ref<MeshRenderer> behind = Wall("behind", 14, false);
  // A child of the cat, so it is left alone although it crosses the line.
  const Ref<MeshRenderer> worn = Wall("hat", 9.8f, false, cat);
  // Not part of the cat, but only 0.3 in front of it; things that near are left solid.
  const Ref<MeshRenderer> underfoot = Wall("cushion", 9.7f, false);

  SightLine sight;
  const Vec3 eye(0, 1, -5);
  sight.Update(eye, cat->position(), *cat);
  EXPECT_TRUE(sight.IsSeeThrough(*parasol));
  EXPECT_EQ(parasol->sharedMaterials()[0]->shader(), Shader::transparent);
  EXPECT_FALSE(sight.IsSeeThrough(*arch)) << "the way through the arch is clear";
  EXPECT_FALSE(sight.IsSeeThrough(*behind));
  EXPECT_FALSE(sight.IsSeeThrough(*worn));
  EXPECT_FALSE(sight.IsSeeThrough(*underfoot)) << "what the cat sits in";

  // From higher up the line crosses the top of the arch; the parasol has been carried aside.
  parasol->transform().SetPosition({10, 0, 5});
  // The line falls from 6.4 to 1 over 15 units. At z = 3 it has gone 8 of them and is at 3.52,
  // within the beam between 3 and 4.
  sight.Update({0, 6.4f, -5}, cat->position(), *cat);
  EXPECT_TRUE(sight.IsSeeThrough(*arch));
  // An Update also restores what no longer stands in the way, without a Clear.
  EXPECT_FALSE(sight.IsSeeThrough(*parasol));
  EXPECT_EQ(parasol->sharedMaterials()[0]->shader(), Shader::standard);

  sight.Clear();
  EXPECT_FALSE(sight.IsSeeThrough(*arch));
  EXPECT_EQ(arch->sharedMaterials()[0]->shader(), Shader::standard);
}

TEST_F(SightLineTest, APoleAcrossTheEdgeOfTheFaceTurnsSeeThroughToo) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 1, 10});
  const Ref<MeshRenderer> renderer = Pole("flagpole", 0.2f, 0.3f);

  SightLine sight;
  sight.Update({0, 1, -5}, cat->position(), *cat);
  EXPECT_FALSE(sight.IsSeeThrough(*renderer)) << "it misses the middle of the face";
  // The last number widens the check around the face. At z = 5 the line is two thirds of the way,
  // so 0.4 to the side becomes 0.27, inside the pole from 0.2 to 0.3.
  sight.Update({0, 1, -5}, cat->position(), *cat, 0.4f);
  EXPECT_TRUE(sight.IsSeeThrough(*renderer));
}

TEST_F(SightLineTest, APostAcrossTheHipsTurnsSeeThroughWhenTheHipsAreAsked) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 1, 10});
  // At two thirds of the way the hips at 1.5 are seen through x = 1.0, which the post covers. The
  // chest at 0.5 passes at 0.33 and the edge of the face at 0.23, both clear of it.
  const Ref<MeshRenderer> renderer = Pole("arch post", 0.9f, 1.1f);

  SightLine sight;
  const Vec3 eye(0, 1, -5);
  const Vec3 chest(0.5f, 1, 10);
  const Vec3 hips(1.5f, 1, 10);
  sight.Update(eye, cat->position(), *cat, 0.35f, {chest});
  EXPECT_FALSE(sight.IsSeeThrough(*renderer)) << "the face and the chest are clear";
  sight.Update(eye, cat->position(), *cat, 0.35f, {chest, hips});
  EXPECT_TRUE(sight.IsSeeThrough(*renderer));
}

TEST_F(SightLineTest, APlaceForTheCameraInsideARoofIsBroughtOutOfItButNotOneUnderAnArch) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 1, 10});
  Wall("roof", 0, false);
  Wall("arch", 20, true);
  // The walls are flat, so an eye in the plane of one is inside its box.
  const std::optional<float> reach = SightLine::ReachOutside({0, 1, 0}, cat->position(), *cat);
  ASSERT_TRUE(reach);
  // The cat is 10 away from the eye in the wall, and the place has to be half a unit clear of it,
  // so 9.5 from the cat remains.
  EXPECT_NEAR(*reach, 10 - 0.5f, 0.01f);
  // Inside the arch's box but in its opening, so no move is called for and the result is empty.
  EXPECT_FALSE(SightLine::ReachOutside({0, 1, 20}, cat->position(), *cat)) << "in the way through the arch";
  EXPECT_FALSE(SightLine::ReachOutside({0, 1, -5}, cat->position(), *cat)) << "in the open";
}

TEST_F(SightLineTest, AnEyeInsideARoofIsToldHowNearToComeToBeOutOfIt) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 1, 10});
  const Ref<MeshRenderer> roof = Wall("roof", 0, false);
  SightLine sight;
  const Vec3 eye(0, 1, 0.0f);
  // The wall is flat, so the eye in its plane is inside its box.
  sight.Update(eye + Vec3(0, 0, -0.01f), cat->position(), *cat);
  ASSERT_TRUE(sight.IsSeeThrough(*roof));
  // Unlike the static form, this one is given no cat to leave out; it is asked after an Update.
  const std::optional<float> reach = sight.ReachOutside(eye, cat->position());
  ASSERT_TRUE(reach);
  EXPECT_NEAR(*reach, 10 - 0.5f, 0.01f);
  EXPECT_FALSE(sight.ReachOutside({0, 1, -5}, cat->position())) << "an eye outside every box";
}

TEST_F(SightLineTest, ALineReachesTheSeaOnlyPastWhatIsSolid) {
  const Ref<MeshRenderer> pier = Wall("pier", 5, false);
  const Vec3 eye(0, 2, -5);
  // The line drops from 2 to 0 over 15 units and meets the pier at z = 5 at a height of 0.67, well
  // within the wall.
  EXPECT_FALSE(SightLine::ReachesSea(eye, {0, 0, 10})) << "the pier stands in the way";
  // The target at z = 3 comes before the pier, so what stands beyond the end of the line does not
  // count.
  EXPECT_TRUE(SightLine::ReachesSea(eye, {0, 0, 3})) << "short of the pier";
  pier->SetShader(Shader::transparent);
  EXPECT_TRUE(SightLine::ReachesSea(eye, {0, 0, 10})) << "what is see-through";
}

TEST_F(SightLineTest, ACatInTheWayTurnsSeeThroughWithAllThatItWears) {
  const Ref<SceneObject> cat = SceneObject::Create("cat");
  cat->SetPosition({0, 0.3f, 10});
  auto record = std::make_shared<CatData>("kshort");
  record->costumes = record->equippedCostumes = {"[pirateSet]hat", "[pirateSet]patch", "[pirateSet]chest"};
  const Ref<Cat> pirate = CatManager::SpawnRenderOnlyCat(record, SceneObject::Create("stage"), false);
  ASSERT_TRUE(pirate);
  pirate->transform().SetPosition({0, 0, 5});
  const std::vector<Ref<MeshRenderer>> renderers = pirate->object().GetComponentsInChildren<MeshRenderer>();
  // Guards the loops below, which would prove little if the costume had not been put on.
  ASSERT_GT(renderers.size(), 3u) << "a body and three parts";

  // Low across its legs, well under the hat.
  SightLine sight;
  // A level line at a height of 0.3 touches only the lower body. The hat must turn as well, or it
  // would be left hanging in the air.
  sight.Update({0, 0.3f, -5}, cat->position(), *cat);
  for (const Ref<MeshRenderer>& renderer : renderers)
    EXPECT_TRUE(sight.IsSeeThrough(*renderer)) << renderer->object().name();
  sight.Clear();
  // The parts that no line touched have to be restored along with the rest.
  for (const Ref<MeshRenderer>& renderer : renderers)
    EXPECT_EQ(renderer->sharedMaterials()[0]->shader(), Shader::standard) << renderer->object().name();
}

}  // namespace
}  // namespace pt
