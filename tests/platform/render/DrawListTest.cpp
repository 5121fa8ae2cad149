/*
 * Checks the order in which a sorted DrawList holds its opaque draws. Two renderers are added in
 * the wrong order on purpose of the check, so only Sort can bring the crate ahead of the ground
 * and the lawn ahead of the sand.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/View.h"
#include "platform/scene/Runtime.h"

namespace pt {
namespace {

Ref<MeshRenderer> Place(const std::shared_ptr<Mesh>& mesh, int materials) {
  mesh->Complete();
  const auto renderer = SceneObject::Create(mesh->name)->AddComponent<MeshRenderer>();
  std::vector<MaterialPtr> slots;
  // Every slot gets a material of its own, so that a draw can be traced to its part by the
  // material's address.
  for (int slot = 0; slot < materials; ++slot) slots.push_back(std::make_shared<Material>());
  renderer->SetMesh(mesh, slots);
  return renderer;
}

TEST(DrawList, WhatStandsOnTheGroundComesFirstAndTheGroundFromItsTopLayerDown) {
  Runtime runtime;
  // Sand under all of it, and a raised lawn over the middle, as two parts of one wide mesh.
  const auto ground = Place(std::make_shared<Mesh>(Mesh{.name = "ground",
                                                        .positions = {{-50, 0, -50},
                                                                      {-50, 0, 50},
                                                                      {50, 0, 50},
                                                                      {50, 0, -50},
                                                                      {-20, 1, -20},
                                                                      {-20, 1, 20},
                                                                      {20, 1, 20},
                                                                      {20, 1, -20}},
                                                        .indices = {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3},
                                                        .parts = {{.firstIndex = 6, .indexCount = 6},
                                                                  {.firstIndex = 0, .indexCount = 6}}}),
                            2);
  // The crate stands on the lawn, from height 1 to 3, and is added after the ground yet expected
  // before it.
  const auto crate =
      Place(std::make_shared<Mesh>(Mesh{
                .name = "crate", .positions = {{-1, 1, -1}, {-1, 3, 1}, {1, 3, 1}}, .indices = {0, 1, 2}}),
            1);

  // Pitched 60 degrees down from height 60, the view's middle meets height 0 near z = 4.6, so
  // crate, lawn and sand all lie before it.
  const View view({0, 60, -30}, FromEuler({60, 0, 0}), glm::perspectiveLH_NO(0.8f, 0.5625f, 0.3f, 1000.0f),
                  960);
  DrawList list(view, 0);
  list.Add(*ground);
  list.Add(*crate);
  list.Sort();

  ASSERT_EQ(list.opaque.size(), 3u);
  EXPECT_EQ(list.opaque[0].mesh->get(), crate->mesh().get());
  // Slot 1 is the lawn: its part starts at index 0, which names vertices 4 to 7 at height 1. The
  // sand is slot 0, though its indices come second.
  EXPECT_EQ(list.opaque[1].material, ground->sharedMaterials()[1].get()) << "the lawn before the sand";
  EXPECT_EQ(list.opaque[2].material, ground->sharedMaterials()[0].get());
}

}  // namespace
}  // namespace pt
