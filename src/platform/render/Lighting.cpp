/*
 * Finds or makes the scene's light, remembered in one process-wide reference.
 */
#include "platform/render/Lighting.h"

#include "platform/base/ProcessState.h"
#include "platform/scene/ComponentRegistry.h"

namespace pt {
namespace {

ProcessState<Ref<Lighting>> current;

}  // namespace

REGISTER_COMPONENT(Lighting);

Lighting& Lighting::Current() {
  // Counts on OnCreate having filled `current` by the time AddComponent returns.
  if (!*current) SceneObject::Create("Lighting")->AddComponent<Lighting>();
  return **current;
}

void Lighting::OnCreate() { *current = this; }

}  // namespace pt
