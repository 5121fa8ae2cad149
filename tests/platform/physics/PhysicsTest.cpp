/*
 * Puts colliders through rays, overlap queries, closest points and simulated contacts. Each test
 * starts with a floor at height 0 on the layer "Map" and adds its own objects. The query tests
 * never step the runtime, so a change has to show in the very next query. The tests of landings
 * and triggers do advance it, and count callbacks.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Runtime.h"
#include "support/Shapes.h"

namespace pt {
namespace {

struct Colliders : testing::Test {
  Colliders() {
    floor->SetLayer(Layer::Named("Map"));
    floor->AddComponent<MeshCollider>();
  }

  template <class T>
  static Ref<T> Add(Vec3 position) {
    const auto object = SceneObject::Create("thing");
    object->SetPosition(position);
    return object->AddComponent<T>();
  }

  Runtime runtime;
  Ref<SceneObject> floor = MakeFloor({-20, -20}, {20, 20});
  const Ray down{{0, 100, 0}, {0, -1, 0}};
};

TEST_F(Colliders, RaysSeeMovesLayersAndActivityAtOnce) {
  const auto box = Add<BoxCollider>({5, 2, 0});
  EXPECT_NEAR(Physics::Raycast(down, 999)->point.y, 0, 1e-3f);
  box->transform().SetPosition({0, 2, 0});
  box->transform().SetLocalScale(2);
  // No step lies between the move and this ray. Scaled by 2, the box reaches 1 above its centre at
  // height 2, hence 3.
  EXPECT_NEAR(Physics::Raycast(down, 999)->point.y, 3, 0.01f);
  EXPECT_EQ(Physics::RaycastAll(down, 999).size(), 2u);

  const LayerMask map = LayerMask::Of({"Map"});
  EXPECT_EQ(Physics::Raycast(down, 999, map)->collider->name(), "floor");
  box->object().SetLayer(Layer::Named("Map"));
  EXPECT_EQ(Physics::Raycast(down, 999, map)->collider, Ref<Collider>(box));
  box->SetActive(false);
  // The shorter reach matters: from height 100, 99 units end at height 1, above the floor, which
  // is on the same layer and would be hit at 999.
  EXPECT_FALSE(Physics::Raycast(down, 99, map));
}

TEST_F(Colliders, AMeshColliderTakesIndicesOfEitherWidth) {
  // A roof whose first half is indexed in 16 bits, and whose second half, beyond a crowd of unused
  // vertices, needs 32 bits for the whole list.
  for (const size_t unused : {size_t{0}, size_t{70000}}) {
    auto mesh = std::make_shared<Mesh>();
    for (const float left : {-10.f, 0.f}) {
      if (left == 0) mesh->positions.resize(mesh->positions.size() + unused);
      // In the second round the right half starts at 4 + 70000 = 70004, past the 65535 that 16
      // bits hold.
      const auto first = static_cast<uint32_t>(mesh->positions.size());
      mesh->positions.insert(mesh->positions.end(),
                             {{left, 5, -10}, {left, 5, 10}, {left + 10, 5, 10}, {left + 10, 5, -10}});
      mesh->indices.Append({first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->Complete();
    EXPECT_EQ(mesh->indices.Wide(), unused > 0);
    const auto roof = SceneObject::Create("roof");
    roof->AddComponent<MeshRenderer>()->SetMesh(mesh, {});
    roof->AddComponent<MeshCollider>();
    for (const float x : {-5.f, 5.f}) {
      const auto hit = Physics::Raycast({{x, 100, 0}, {0, -1, 0}}, 999);
      ASSERT_TRUE(hit) << unused << " " << x;
      EXPECT_NEAR(hit->point.y, 5, 1e-3f) << unused << " " << x;
    }
    // A roof left standing would catch the next round's rays at the same height and hide a failure
    // there.
    roof->DestroyImmediately();
  }
}

TEST_F(Colliders, ALargeMeshSortedAheadMeetsRaysWhereTheMeshIsWhenTheyCome) {
  // Large enough to be sorted on another thread as its collider is enabled.
  const auto grid = [](float height) {
    constexpr int Side = 25;
    auto mesh = std::make_shared<Mesh>();
    for (int z = 0; z <= Side; ++z) {
      for (int x = 0; x <= Side; ++x)
        mesh->positions.emplace_back(static_cast<float>(x) - Side / 2.0f, height,
                                     static_cast<float>(z) - Side / 2.0f);
    }
    for (uint32_t z = 0; z < Side; ++z) {
      for (uint32_t x = 0; x < Side; ++x) {
        // A row holds Side + 1 = 26 vertices, so the one at at + 26 lies a row further along z.
        const uint32_t at = z * (Side + 1) + x;
        mesh->indices.Append({at, at + Side + 1, at + 1, at + 1, at + Side + 1, at + Side + 2});
      }
    }
    mesh->Complete();
    return mesh;
  };
  for (const bool swapped : {false, true}) {
    const auto roof = SceneObject::Create("roof");
    const auto renderer = roof->AddComponent<MeshRenderer>();
    renderer->SetMesh(grid(5), {});
    roof->AddComponent<MeshCollider>();
    // The collider was enabled with the mesh at height 5; a hit there now would come from stale
    // triangles.
    if (swapped) renderer->SetMesh(grid(7), {});
    const auto hit = Physics::Raycast({{0.3f, 100, 0.3f}, {0, -1, 0}}, 999);
    ASSERT_TRUE(hit) << swapped;
    EXPECT_NEAR(hit->point.y, swapped ? 7 : 5, 1e-3f) << swapped;
    roof->DestroyImmediately();
  }
}

TEST_F(Colliders, FindOverlapsAndClosestPoints) {
  const auto box = Add<BoxCollider>({0, 5, 0});
  EXPECT_EQ(Physics::OverlapSphere({1, 5, 0}, 0.6f).size(), 1u);
  // The sphere's bounds overlap the box, but the nearest corner, (0.5, 5.5, 0.5), is about 0.87
  // away, beyond the radius of 0.6.
  EXPECT_EQ(Physics::OverlapSphere({1, 6, 1}, 0.6f).size(), 0u);
  EXPECT_EQ(box->ClosestPoint({0.1f, 5, 0}), Vec3(0.1f, 5, 0));
  EXPECT_EQ(box->ClosestPoint({9, 5, 0}), Vec3(0.5f, 5, 0));
  EXPECT_LT(glm::distance(floor->GetComponent<Collider>()->ClosestPoint({30, 1, 3}), Vec3(20, 0, 3)), 0.05f);
}

TEST_F(Colliders, AFastBodyLandsAndSaysSo) {
  const auto coin = Add<SphereCollider>({0, 60, 0})->object().AddComponent<Rigidbody>();
  coin->velocity = {0, -60, 0};
  int landings = 0;
  coin->onCollisionEnter.Add(coin.get(), [&] { ++landings; });
  runtime.RunFor(12);
  // A bounce may land again, so the count has only a lower limit.
  EXPECT_GE(landings, 1);
  EXPECT_NEAR(coin->transform().position().y, 0.5f, 0.05f);
}

TEST_F(Colliders, ATriggerFiresForAFlyByAndWhenEnabledInside) {
  const auto paw = Add<SphereCollider>({0, 5, 0});
  const auto ball = Add<SphereCollider>({-4, 5, 0});
  paw->isTrigger = true;
  int hits = 0;
  paw->onTriggerEnter.Add(paw.get(), [&] { ++hits; });
  runtime.Step();
  // The ball jumps from one side to the other and touches the paw at neither end, so the hit has
  // to be found along the way.
  ball->transform().SetPosition({4, 5, 0});
  runtime.RunFor(0.1);
  EXPECT_EQ(hits, 1);

  // Disabled first, the paw can't count the ball's arrival; the second hit must come from enabling
  // it around a ball already inside.
  paw->SetEnabled(false);
  ball->transform().SetPosition({0, 5.2f, 0});
  runtime.Step();
  paw->SetEnabled(true);
  runtime.RunFor(0.1);
  EXPECT_EQ(hits, 2);
}

}  // namespace
}  // namespace pt
