#include <gtest/gtest.h>

#include "devtools/costume_tool/CostumeCameraController.h"
#include "devtools/costume_tool/CostumeToolManager.h"
#include "foundation/catalogue/MinTransform.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiSystem.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

// A stored placement against where an instance now sits: a thousandth of a unit is still the same place, and
// a rotation counts as the same only when its quaternion points the same way.
TEST(CostumeToolPlacement, ChangesBeyondTheToleranceAreChanges) {
  Runtime runtime;
  const MinTransform stored{{0.1f, 0.2f, 0.3f}, glm::normalize(Quat(0.9f, 0.1f, 0.3f, 0.2f)), {1, 1.2f, 1}};
  const Ref<SceneObject> instance = SceneObject::Create("rabbit");
  struct Case {
    const char* what;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool changed;
  };
  const Case cases[] = {
      {"the same", stored.position, stored.rotation, stored.scale, false},
      {"a thousandth off everywhere", stored.position + Vec3(0.0009f), stored.rotation,
       stored.scale - Vec3(0.0009f), false},
      {"two thousandths along y", stored.position + Vec3(0, 0.002f, 0), stored.rotation, stored.scale, true},
      {"two thousandths bigger in z", stored.position, stored.rotation, stored.scale + Vec3(0, 0, 0.002f),
       true},
      {"the negated quaternion", stored.position, -stored.rotation, stored.scale, true},
      {"turned a degree", stored.position, stored.rotation * FromEuler({0, 1, 0}), stored.scale, true},
  };
  for (const Case& each : cases) {
    instance->transform().SetLocalPose(each.position, each.rotation, each.scale);
    EXPECT_EQ(CostumeToolManager::CheckChanged(stored, instance->transform()), each.changed) << each.what;
  }
}

// A template is named by its part and bone, and lies in the folder of its part's category.
TEST(CostumeToolTemplates, NamesAndFoldersAreChecked) {
  LogWatch::ExpectError("rabbit does not include @!");
  LogWatch::ExpectError("Last char of 'rabbit@HatSocket ' is space!");
  EXPECT_TRUE(CostumeToolManager::IsTemplateNameValid("rabbit@HatSocket"));
  EXPECT_FALSE(CostumeToolManager::IsTemplateNameValid("rabbit"));
  EXPECT_FALSE(CostumeToolManager::IsTemplateNameValid("rabbit@HatSocket "));
  EXPECT_EQ(CostumeToolManager::GetCategoryFromPath("Costume/Hat/rabbit@HatSocket", "rabbit@HatSocket"),
            CostumeCategory::Hat);
  EXPECT_EQ(
      CostumeToolManager::GetCategoryFromPath("Costume/necklace/bell@NecklaceSocket", "bell@NecklaceSocket"),
      CostumeCategory::Necklace);
  EXPECT_EQ(CostumeToolManager::GetCategoryFromPath("Costume/rabbit@HatSocket", "rabbit@HatSocket"),
            CostumeCategory::None);
}

// A drag across the whole view turns it by 50 degrees about the pivot. A drag that began on the panel, as a
// scroll of the part list does, leaves the view as it was when it passes over it.
TEST(CostumeToolView, OnlyADragThatBeganOnTheViewTurnsIt) {
  Runtime runtime;
  UiSystem::Start();
  const Ref<Camera> camera = SceneObject::Create("view")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->transform().SetPosition({0, 0, -10});
  CostumeCameraController controller;
  controller.Attach(*camera, Rect{0, 0, 100, 100});
  const auto frame = [&](bool overPanel) {
    runtime.Step();
    controller.Update(overPanel);
  };
  const auto turned = [&] { return glm::degrees(glm::angle(camera->transform().rotation())); };

  InputFeed::Press(0, {50, 150});
  frame(true);
  InputFeed::Move(0, {0, 50});
  frame(false);
  InputFeed::Move(0, {100, 50});
  frame(false);
  EXPECT_NEAR(turned(), 0, 0.01);
  InputFeed::Release(0, {100, 50});
  frame(false);
  frame(false);

  InputFeed::Press(0, {0, 50});
  frame(false);
  InputFeed::Move(0, {100, 50});
  frame(false);
  EXPECT_NEAR(turned(), 50, 0.01);
}

}  // namespace
}  // namespace pt
