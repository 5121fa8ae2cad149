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
#include "world/camera/SightLine.h"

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

  // The first island's first resident, seated where it stands, with its screen open as a tap opens it.
  Cat& OpenTheFirstResidentsScreen() {
    Start("island1");
    Wait(3);
    Play("dismiss notices\nhome");
    Cat& cat = *CatManager::Instance()->ResidentCats().front();
    Seat(cat, cat.transform().position(), cat.transform().forward());
    Wait(2);
    CameraController::Instance()->SetFocusTarget(cat.spineTransform);
    PopupManager::Instance()->OpenCatInfoPopup(&cat, false);
    Wait(3);
    return cat;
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

// Where the cat sits facing rising land, such as the foot of a terrace, that no view from before its face
// sees past, however high: it is seen from the side, in profile.
class CloseUpsOnLand : public CloseUps, public testing::WithParamInterface<const char*> {};

TEST_P(CloseUpsOnLand, ACatThatFacesRisingLandIsSeenFromWhereTheLandLeavesItsFaceInSight) {
  struct Spot {
    std::string island;
    Vec3 near;
    Vec3 facing;
  };
  const Spot spots[] = {
      {"island2", {20, 8, 80}, {0, 0, 1}},     {"island2", {41.1f, 8, 75.3f}, {0, 0, 1}},
      {"island2", {52, 8, 68}, {0, 0, 1}},     {"island4", {90.8f, 8, 54.9f}, {1, 0, 0}},
      {"island4", {104.4f, 8, 37}, {0, 0, 1}}, {"island4", {121.3f, 8, 43.8f}, {-1, 0, 0}},
  };
  Start(GetParam());
  Wait(3);
  Play("dismiss notices\nhome");
  Cat& cat = *CatManager::Instance()->ResidentCats().front();
  for (const Spot& spot : spots) {
    if (spot.island != GetParam()) continue;
    const std::optional<Vec3> place = Navigation::SamplePosition(spot.near, 10, Navigation::AllAreas);
    ASSERT_TRUE(place);
    Seat(cat, *place, spot.facing);
    Wait(2);
    CameraController::Instance()->SetFocusTarget(cat.spineTransform);
    const Ref<CatInfoPopup> screen = PopupManager::Instance()->OpenCatInfoPopup(&cat, false);
    Wait(3);
    const Vec3 eye = Camera::Main()->transform().position();
    EXPECT_FALSE(LandBetween(eye, Eyes(cat))) << "at " << place->x << ", " << place->z;
    EXPECT_GT(glm::dot(glm::normalize(Flattened(eye - cat.transform().position())), spot.facing), 0.17f)
        << "its face turned to the camera, at " << place->x << ", " << place->z;
    screen->Close();
    Wait(1.5f);
    CameraController::Instance()->ExitFocus();
    Wait(1.2f);
  }
}

INSTANTIATE_TEST_SUITE_P(Islands, CloseUpsOnLand, testing::Values("island2", "island4"));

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

// A flat piece of scenery facing the lens, that far from it and at that point of the picture.
Ref<MeshRenderer> Board(Vec2 inPicture, float away, Vec2 size) {
  const Transform& lens = Camera::Main()->transform();
  const Vec3 middle = Camera::Main()->ViewportPointToRay(inPicture).PointAt(away);
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    mesh->positions.push_back(middle + lens.right() * (corner.x * size.x / 2) +
                              lens.up() * (corner.y * size.y / 2));
  }
  mesh->indices.Append({0, 1, 2, 0, 2, 3});
  mesh->Complete();
  const Ref<MeshRenderer> board = SceneObject::Create("board")->AddComponent<MeshRenderer>();
  board->SetMesh(mesh, {std::make_shared<Material>()});
  return board;
}

// A roof or a life ring halfway to the cat fills the lower half of the picture over the cat screen, though it
// hides nothing of the cat; what stands beside the cat itself is not the foreground, and stays solid.
TEST_F(CloseUps, WhatFillsThePictureHalfwayToTheCatIsSeenThroughButNotWhatStandsBesideIt) {
  Cat& cat = OpenTheFirstResidentsScreen();

  const float toCat = glm::distance(Camera::Main()->transform().position(), Eyes(cat));
  const Ref<MeshRenderer> roof = Board({0.2f, 0.5f}, toCat * 0.45f, {1.5f, 1});
  const Ref<MeshRenderer> beside = Board({0.2f, 0.5f}, toCat - 1, {1, 1});
  // Nor does the island's own land in the foreground, such as a bridge or a stairway below the lens.
  const Ref<MeshRenderer> bridge = Board({0.8f, 0.5f}, toCat * 0.45f, {1.5f, 1});
  bridge->object().SetLayer(Layer::Named("Map"));
  Wait(0.1f);
  EXPECT_EQ(roof->sharedMaterials()[0]->shader(), Shader::transparent);
  EXPECT_EQ(beside->sharedMaterials()[0]->shader(), Shader::standard);
  EXPECT_EQ(bridge->sharedMaterials()[0]->shader(), Shader::standard);
}

// A photo shows the island as the player sees it, with nothing half see-through: the close-up comes in
// before what stands in the way of the cat, or looks round what stands too near it.
TEST_F(CloseUps, APhotoOfACatShowsNothingSeeThroughAndTheCatInFrontOfWhatStoodInTheWay) {
  Cat& cat = OpenTheFirstResidentsScreen();

  // A leaf across the cat's face and one over the top of the picture, both a little way from the lens, and a
  // board across its face too near it to come in before.
  const Vec3 face = Camera::Main()->WorldToViewportPoint(Eyes(cat));
  const float toCat = glm::distance(Camera::Main()->transform().position(), Eyes(cat));
  const Ref<MeshRenderer> across = Board({face.x, face.y}, 2, {1.5f, 1.5f});
  const Ref<MeshRenderer> over = Board({0.5f, 0.9f}, 2, {1.6f, 0.4f});
  const Ref<MeshRenderer> board = Board({face.x, face.y}, toCat - 2, {1.2f, 1.2f});
  Wait(0.1f);
  for (const Ref<MeshRenderer>& each : {across, over, board})
    ASSERT_EQ(each->sharedMaterials()[0]->shader(), Shader::transparent);

  Tap("screenShotButton");
  Play("until cameraShotButton 3");
  Wait(2);
  const Vec3 eye = Camera::Main()->transform().position();
  for (const Ref<MeshRenderer>& each : {across, over, board}) {
    EXPECT_EQ(each->sharedMaterials()[0]->shader(), Shader::standard);
    EXPECT_FALSE(SightLine::Crosses(*each, eye, Eyes(cat))) << "it hides the cat";
  }
  // The leaves are left behind the lens or round the side, out of the picture.
  for (const Ref<MeshRenderer>& leaf : {across, over}) {
    const Vec3 at = Camera::Main()->WorldToViewportPoint(leaf->bounds().center());
    EXPECT_FALSE(at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) << leaf->object().name();
  }
  const Vec3 seen = Camera::Main()->WorldToViewportPoint(Eyes(cat));
  EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0)
      << "the cat is in the picture";

  // What the photo has is what it shows.
  Tap("cameraShotButton");
  Wait(0.5f);
  EXPECT_EQ(across->sharedMaterials()[0]->shader(), Shader::standard);
}

// What the camera passes close by, such as a palm's leaves, would fill the picture over the cat.
TEST_F(CloseUps, WhatStandsRightBeforeTheLensIsSeenThroughThoughItHidesNothingOfTheCat) {
  OpenTheFirstResidentsScreen();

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
