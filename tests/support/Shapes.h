#pragma once

// Simple geometry for engine tests.

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pt {

// An object with a level rectangle that faces up.
inline Ref<SceneObject> MakeFloor(Vec2 min, Vec2 max, float height = 0) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {
      {min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->Complete();
  const Ref<SceneObject> floor = SceneObject::Create("floor");
  floor->AddComponent<MeshRenderer>()->SetMesh(mesh, {});
  return floor;
}

}  // namespace pt
