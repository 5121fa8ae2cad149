// Close-ups of cats in the real game, where the island's own ground can stand in the way.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "platform/camera/Camera.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Widget.h"
#include "support/GameFixture.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

class CloseUps : public GameFixture {
 protected:
  // Puts the cat there, sitting and facing that way along the ground.
  static void Seat(Cat& cat, Vec3 place, Vec3 facing) {
    cat.ai->StopCurrentAction(true);
    const Ref<NavAgent> agent = cat.GetComponent<NavAgent>();
    agent->SetEnabled(false);
    cat.transform().SetPosition(place);
    agent->SetEnabled(true);
    const Ref<SceneObject> seat = SceneObject::Create("seat");
    seat->SetPosition(place);
    seat->SetRotation(LookRotation(facing));
    cat.ai->EventMove(seat, CatAnimState::sit_idle_wait, 600);
  }

  static Vec3 Eyes(const Cat& cat) {
    return (cat.object().FindDescendant("Eye L")->position() +
            cat.object().FindDescendant("Eye R")->position()) /
           2.0f;
  }

  // Whether the island's ground lies across the line, short of the face's own surface.
  static bool LandBetween(Vec3 eye, Vec3 face) {
    constexpr float FaceSurface = 0.12f;
    return Physics::Linecast(eye, face + glm::normalize(eye - face) * FaceSurface, LayerMask::Of({"Map"}))
        .has_value();
  }
};

TEST_F(CloseUps, ACatThatFacesAHillsideIsSeenFromWhereTheLandLeavesItsFaceInSight) {
  Start("island1");
  Wait(3);
  Play("dismiss notices\nhome");
  Cat& cat = *CatManager::Instance()->ResidentCats().front();
  // On the first island's hill, facing the crest.
  const std::optional<Vec3> place = Navigation::SamplePosition({-8, 8, 24}, 10, Navigation::AllAreas);
  ASSERT_TRUE(place);
  const Vec3 facing(0, 0, 1);
  Seat(cat, *place, facing);
  Wait(2);
  // Seen from straight before its face, as a close-up usually is, the crest hides it.
  const float pitch = glm::radians(25.0f);
  const Vec3 ahead = Eyes(cat) + (facing * std::cos(pitch) + WorldUp * std::sin(pitch)) *
                                     CameraController::defaultFocusCamZoomDist_cat;
  ASSERT_TRUE(LandBetween(ahead, Eyes(cat)));

  CameraController::Instance()->SetFocusTarget(cat.spineTransform);
  PopupManager::Instance()->OpenCatInfoPopup(&cat, false);
  Wait(3);
  const Vec3 eye = Camera::Main()->transform().position();
  EXPECT_FALSE(LandBetween(eye, Eyes(cat)));
  EXPECT_FALSE(LandBetween(eye, cat.object().FindDescendant("Bip001 Spine2")->position()))
      << "and its chest too";
  EXPECT_GT(glm::dot(glm::normalize(Flattened(eye - cat.transform().position())), facing), 0.5f)
      << "from the side its face is turned to";
}

// Rabbit's ears or a tall hat stand higher than a cat's own ears.
TEST_F(CloseUps, TheBalloonOfACatThatAsksStandsOverWhatItWearsOnItsHeadInTheWardrobe) {
  Start("island1");
  Wait(3);
  Play("dismiss notices\nhome");
  Ref<Cat> cat;
  Ref<MeshRenderer> worn;
  // The tallest of them.
  float tallest = 0;
  for (const Ref<Cat>& each : CatManager::Instance()->ResidentCats()) {
    const Ref<SceneObject> head = each->object().FindDescendant("Bip001 Head");
    for (const Ref<MeshRenderer>& part : head->GetComponentsInChildren<MeshRenderer>()) {
      const float height = part->bounds().max.y - head->position().y;
      if (height > tallest) std::tie(tallest, cat, worn) = std::tuple(height, each, part);
    }
  }
  ASSERT_TRUE(cat) << "a cat of the island wears something on its head";
  Seat(*cat, cat->transform().position(), cat->transform().forward());
  Wait(2);
  cat->DisplayRequestInteraction(true);
  CameraController::Instance()->SetFocusTarget(cat->spineTransform);
  PopupManager::Instance()->OpenCatCostumePopup(cat);
  Wait(3);

  const Ref<SceneObject> balloon = cat->object().FindDescendant("RubRequest(Clone)");
  ASSERT_TRUE(balloon);
  // The box round the part, as the camera sees it.
  const Bounds hat = worn->bounds();
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? hat.max.x : hat.min.x, corner & 2 ? hat.max.y : hat.min.y,
                     corner & 4 ? hat.max.z : hat.min.z);
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(point);
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  const Rect over = balloon->RequireComponent<Widget>()->ScreenRect();
  const bool apart =
      over.x >= high.x || over.x + over.width <= low.x || over.y >= high.y || over.y + over.height <= low.y;
  EXPECT_TRUE(apart) << "the balloon lies on " << worn->object().path();
}

// What the camera passes close by, such as a palm's leaves, would fill the picture over the cat.
TEST_F(CloseUps, WhatStandsRightBeforeTheLensIsSeenThroughThoughItHidesNothingOfTheCat) {
  Start("island1");
  Wait(3);
  Play("dismiss notices\nhome");
  Cat& cat = *CatManager::Instance()->ResidentCats().front();
  Seat(cat, cat.transform().position(), cat.transform().forward());
  Wait(2);
  CameraController::Instance()->SetFocusTarget(cat.spineTransform);
  PopupManager::Instance()->OpenCatInfoPopup(&cat, false);
  Wait(3);

  // A leaf across the top of the picture, a step from the lens.
  const Transform& lens = Camera::Main()->transform();
  const Vec3 middle = Camera::Main()->ViewportPointToRay({0.5f, 0.92f}).PointAt(1.5f);
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
    mesh->positions.push_back(middle + lens.right() * (corner.x * 0.8f) + lens.up() * (corner.y * 0.2f));
  mesh->indices.Append({0, 1, 2, 0, 2, 3});
  mesh->Complete();
  const Ref<MeshRenderer> leaf = SceneObject::Create("leaf")->AddComponent<MeshRenderer>();
  leaf->SetMesh(mesh, {std::make_shared<Material>()});
  Wait(0.1f);
  EXPECT_EQ(leaf->sharedMaterials()[0]->shader(), Shader::transparent);

  // Once the screen has gone and the camera with it, it is solid again.
  Back();
  Wait(2);
  EXPECT_EQ(leaf->sharedMaterials()[0]->shader(), Shader::standard);
}

}  // namespace
}  // namespace pt
