/*
 * Plays clips on a freshly made cat in a stepped runtime and measures its bones, then compares the
 * animator's clips and the models' bone paths with the catalogue's tables. The fixture makes a new
 * runtime, cat and animator for each test, so a state or trigger set in one test does not reach
 * the next.
 */
#include <gmock/gmock.h>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Assets.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Templates.h"

namespace pt {
namespace {

struct CatArt : testing::Test {
  Runtime runtime;
  // The runtime is declared first so that it exists before the cat is made and outlives it; the
  // animator is read from the cat and so comes last.
  Ref<SceneObject> cat = Templates::Instantiate("Cat/ashort");
  Ref<Animator> animator = cat->GetComponent<Animator>();
};

TEST_F(CatArt, PlantedPawsKeepPaceWithTheGround) {
  constexpr float Planted = 0.125f;
  const std::pair<const char*, float> gaits[]{{"stand_walk", 2}, {"stand_walk_happy", 1.5f}};
  for (const auto& [state, speed] : gaits) {
    animator->SetFloat("Velocity", speed);
    animator->Play(state);
    const Ref<SceneObject> paw = cat->FindDescendant("Bip001 L Foot");
    std::vector<float> paces;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec3 before = paw->position();
      runtime.Step();
      const Vec3 after = paw->position();
      // The higher of the two heights must be under the limit, so a frame in which the paw lifts
      // off or lands is left out.
      if (std::max(before.y, after.y) < Planted)
        paces.push_back((before.z - after.z) / Runtime::FrameSeconds);
    }
    // The quartiles below index into this list, so the test stops here when too few frames count.
    ASSERT_GT(paces.size(), 30u) << state;
    std::ranges::sort(paces);
    // Quartiles let a few odd frames pass but hold the middle half to the speed: at 2, both must
    // lie between 1.8 and 2.2.
    EXPECT_NEAR(paces[paces.size() / 4], speed, 0.1f * speed) << state;
    EXPECT_NEAR(paces[paces.size() * 3 / 4], speed, 0.1f * speed) << state;
  }
}

TEST_F(CatArt, EveryPropOfAClipHasARowAndABone) {
  const Json catalogue = Json::Load(Assets::Path("catalogue/GameData/attachedMeshes.json"));
  std::map<std::string, std::string> bones;
  for (const Json& row : catalogue["attachedMeshes"].items())
    bones[row["key"].AsString()] = row["targetTransformName"].AsString();

  int props = 0;
  for (const auto& [name, clip] : animator->controller()->clips()) {
    for (const Json& behaviour : animator->controller()->FindState(name)->behaviours) {
      const Json* keys = behaviour.Find("attachedMeshKeyList");
      if (!keys) continue;
      for (const Json& key : keys->items()) {
        ++props;
        EXPECT_TRUE(cat->FindDescendant(bones[key.AsString()])) << name << " holds " << key.AsString();
      }
    }
  }
  // Without this the test would pass even if no state had a prop list.
  EXPECT_GT(props, 0);
}

TEST_F(CatArt, ABlinkPlaysOverAnyClipAndEnds) {
  const Ref<SceneObject> lid = cat->FindDescendant("Blink L");
  animator->Play("stand_idle_lookaround");
  animator->SetTrigger("blink");
  runtime.RunFor(0.09);
  EXPECT_LT(lid->localScale().y, 0.3f);
  runtime.RunFor(0.3);
  EXPECT_FLOAT_EQ(lid->localScale().y, 1);
  EXPECT_EQ(animator->stateName(), "stand_idle_lookaround");
}

// The game times these shows by their own clocks, which the clips must outlast or match.
TEST_F(CatArt, TimedClipsLastAsLongAsTheirShows) {
  const auto length = [&](const char* name) {
    const auto clip = animator->controller()->clips().find(name);
    // A missing clip counts as 0 seconds, which fails each of the checks below.
    return clip == animator->controller()->clips().end() ? 0.0f : clip->second->length;
  };
  EXPECT_GE(length("sit_facility_artStudio"), 12);
  EXPECT_GE(length("sit_facility_hawaiianShaveIce"), 4.2f);
  EXPECT_GT(length("stand_facility_tube_start"), 0.86f);
  // This one is checked from both sides: between 1.257 and 1.277 seconds.
  EXPECT_NEAR(length("stand_jump_forward"), 0.9f + 0.367f, 0.01f);
}

// Costumes hang on the head by this path, the glove on the foot, and the body mesh is found by its kind.
TEST_F(CatArt, EveryKindHasTheSkeletonAndBodyThatCostumesFit) {
  GameData::Instance().Initialize();
  for (const CatBaseData& kind : GameData::Instance().catBaseDatas) {
    SCOPED_TRACE(kind.key);
    const Ref<SceneObject> model = Templates::Instantiate("Cat/" + kind.key);
    // A kind without a model ends the whole test, and the trace names it.
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->FindChild(
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 Head"));
    EXPECT_TRUE(model->FindChild(
        "Bip001/Bip001 Pelvis/Bip001 L Thigh/Bip001 L Calf/Bip001 L HorseLink/Bip001 L Foot"));
    const std::string* mesh = CostumeData::Instance().catNameMeshMap.Find(kind.key);
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(model->FindChild(*mesh)) << *mesh;
    EXPECT_TRUE(model->GetComponent<Animator>());
  }
}

}  // namespace
}  // namespace pt
