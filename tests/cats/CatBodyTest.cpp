// Animation, props, costumes, item effects, slopes and jumps.

#include "cats/CatIsland.h"
#include "cats/appearance/CatCostume.h"
#include "cats/appearance/CatRenderer.h"
#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Clock.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavArea.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace pt {
namespace {

using enum CatAnimState;
using testing::ElementsAre;
using testing::IsEmpty;

class CatBody : public CatIsland {
 protected:
  // The cat works on the record that is passed in, not on a copy, so a test can change the record
  // beforehand and read afterwards what the cat did to it.
  static Cat& Display(const std::shared_ptr<CatData>& record) {
    return *CatManager::SpawnRenderOnlyCat(record, SceneObject::Create("stage"), true);
  }
  static Cat& Display(const std::string& key) { return Display(std::make_shared<CatData>(key)); }

  // Lists the states in the order they play, beginning with the current one. A state is added when
  // its name differs from the last entry, so a loop that repeats is listed once. The wait fails
  // after 90 seconds without an end.
  std::vector<std::string> StatesUntilFinished(const Cat& cat) {
    std::vector<std::string> states{cat.animator->animator->stateName()};
    EXPECT_TRUE(WaitUntil(90, [&] {
      const std::string& now = cat.animator->animator->stateName();
      if (now != states.back()) states.push_back(now);
      // Checked after the name is noted, so the state in which the animation finishes is in the
      // list too.
      return cat.animator->aniFinished;
    }));
    return states;
  }

  static std::vector<const CostumePartData*> Parts(CostumeCategory category) {
    std::vector<const CostumePartData*> parts;
    for (const CostumePartData* part : CostumeData::Instance().All()) {
      if (part->category == category) parts.push_back(part);
    }
    return parts;
  }

  // Counts objects, not parts: a part that hangs on two places of the body counts twice.
  static int CountNamed(const Cat& cat, const std::string& name) {
    return std::ranges::count(cat.object().Descendants(), name,
                              [](Ref<SceneObject> each) { return each->name(); });
  }
};

TEST_F(CatBody, ChainsStanceStartLoopEndAndWhatIsQueued) {
  Start("island1");
  const Cat& cat = Display("black");
  cat.animator->StartAni(stand_walk);
  EXPECT_THAT(StatesUntilFinished(cat), ElementsAre("stand_walk"));

  cat.animator->StartAni(lie_idle_sleep_start);
  // Queued while the first animation is under way. The animator has to finish the sleep with its
  // end clip and add the change from lying to sitting before it plays the yawn.
  cat.animator->nextAni = CatAnimation{sit_idle_yawn};
  EXPECT_THAT(StatesUntilFinished(cat),
              ElementsAre("trans_stand-lie", "lie_idle_sleep_start", "lie_idle_sleep_loop",
                          "lie_idle_sleep_end", "trans_lie-sit", "sit_idle_yawn"));

  // A pose leaves no stance behind.
  cat.animator->StartPoseAni(stand_walk, 1, 0);
  cat.animator->StartAni(sit_facility_drinkshop_start, true);
  // Had the standing stance been kept, a change from standing to sitting would come first.
  EXPECT_THAT(StatesUntilFinished(cat), ElementsAre("sit_facility_drinkshop_start"));
}

TEST_F(CatBody, EveryStateHasAClipAndTakesItsPropsAwayAgain) {
  Start("island1");
  const Cat& cat = Display("SSLion");
  int withProps = 0;
  for (const CatAnimState state : EnumValues<CatAnimState>()) {
    if (state == None || state == facilityDummy || state == actionDummy) continue;
    cat.animator->StartAni(state, true, true);
    Wait(0.05f);
    // Adds one for a state that brought at least one prop, however many it brought.
    withProps += !cat.animator->attachedObjects().empty();
    cat.animator->StartAni(sit_idle_wait, true, true);
    Wait(0.05f);
    // The swim ring is the one prop that outlasts its clip.
    for (const Ref<SceneObject>& prop : cat.animator->attachedObjects()) EXPECT_EQ(prop->name(), "swimRing");
    // Clears a swim ring that is left over, or it would be counted as a prop of the next state.
    cat.animator->DetachAllObjects();
  }
  // Without this the test would pass if no prop were ever attached, since the loop above would
  // have nothing to look at.
  EXPECT_GT(withProps, 20);
}

TEST_F(CatBody, WearsOnePartForEachCategoryAndKeepsUnknownKeys) {
  Start("island1");
  auto bracelets = Parts(CostumeCategory::Bracelet);
  // Keeps bracelets with at least two targets, so that the count below proves that a part is put
  // on, and taken off, at all of its places.
  std::erase_if(bracelets,
                [](const CostumePartData* part) { return part->targetNameCatListPairs.size() < 2; });
  const auto record = std::make_shared<CatData>("black");
  record->equippedCostumes = {"fromTheFuture", bracelets[0]->name};
  const Cat& cat = Display(record);
  // A later version's part is kept, and is only a warning.
  EXPECT_EQ(LogWatch::Count("no costume data with name: fromTheFuture"), 1);
  EXPECT_EQ(CountNamed(cat, bracelets[0]->name), 2);

  cat.catCostume->ApplyCostume(CostumeCategory::Bracelet, bracelets[1]->name);
  EXPECT_EQ(CountNamed(cat, bracelets[0]->name), 0);
  // The new bracelet replaces the old key, while the unknown key stays in the record untouched.
  EXPECT_THAT(record->equippedCostumes, ElementsAre("fromTheFuture", bracelets[1]->name));

  cat.catCostume->RemoveCostume(CostumeCategory::Bracelet);
  // The question is about parts that are really worn, so the unknown key that remains in the
  // record does not count.
  EXPECT_FALSE(cat.catCostume->IsEquippedAnyCostume());
  EXPECT_THAT(record->equippedCostumes, ElementsAre("fromTheFuture"));
}

TEST_F(CatBody, ASuperSpecialCatGlowsInItsWholeSet) {
  Start("island1");
  const Cat& cat = Display("SSLion");
  const Ref<SceneObject> glow = cat.Bind("ssCostumeSetFx");
  for (const CostumePartData* part : CostumeData::Instance().All()) {
    if (part->setName != "royalSet") continue;
    // Checked before each part goes on. For a set of four this covers none, one, two and three
    // parts, so the glow may come with the last one and no sooner.
    EXPECT_FALSE(glow->activeSelf());
    cat.catCostume->ApplyCostume(part->category, part->name);
  }
  EXPECT_TRUE(glow->activeSelf());
  cat.data->showCostumeSetEffect = false;
  // The flag is a plain field of the record, so the glow is worked out anew by this call.
  cat.catCostume->UpdateSSCatCostumeSet();
  EXPECT_FALSE(glow->activeSelf());
}

TEST_F(CatBody, ADisplayCatLeavesTheResidentsRecordAlone) {
  Start("island1");
  const auto record = StillCat().data;
  // Any value but zero will do, so that a reset by the display cat would show.
  record->facilityUseCount = 3;
  // The display cat shares the resident's live record and is destroyed at once. Neither its making
  // nor its end may clear what the resident has set there.
  Display(record).object().DestroyImmediately();
  EXPECT_TRUE(record->onLevelUp);
  EXPECT_TRUE(record->onInvitable);
  EXPECT_EQ(record->facilityUseCount, 3);
}

TEST_F(CatBody, ItemEffectsLastUntilTheyAreDueAndTheNetworkIsThere) {
  Start("island2");
  const Cat& giant = StillCat(0);
  const Cat& ghost = StillCat(1);
  const auto shader = [&] {
    return ghost.catRenderer->catMesh->GetComponent<MeshRenderer>()->material().shader();
  };
  // Both effects are due in 5 seconds. The network goes off after 2.5, and the first checks come
  // at 7.5, when they are overdue but must still hold.
  const auto due = Clock::Now().AddSeconds(5).Ticks();
  CatManager::SetCatEffect(giant.data->key, CatEffect::Giant, due);
  CatManager::SetCatEffect(ghost.data->key, CatEffect::Ghost, due);
  // This cat is a ghost already, so the second effect must be turned down: the giant count stays
  // at 1 and the shader stays the ghost's.
  CatManager::SetCatEffect(ghost.data->key, CatEffect::Giant, due);
  Wait(2.5f);
  Play("network off");
  Wait(5);
  EXPECT_FLOAT_EQ(giant.transform().localScale().y, 3);
  EXPECT_EQ(CatManager::GiantCatCount(), 1);
  EXPECT_EQ(shader(), Shader::ghost);
  EXPECT_TRUE(ghost.IsOnCatEffect());

  Play("network on");
  // Time for the overdue effects to end once the network is back.
  Wait(2.5f);
  EXPECT_FLOAT_EQ(giant.transform().localScale().y, 1);
  EXPECT_EQ(shader(), Shader::standard);
  EXPECT_FALSE(ghost.IsOnCatEffect());
  EXPECT_THAT(PlayData::MyData().CatEffects(), IsEmpty());
}

TEST_F(CatBody, LeansWithTheGroundAndKeepsItsHeading) {
  Start("island1");
  const Cat& cat = StillCat();
  const Ref<SceneObject> ramp = SceneObject::Create("ramp");
  ramp->SetLayer(Layer::Named("Map"));
  ramp->SetLocalPose({500, 0, 0}, FromEuler({-20, 90, 0}));
  ramp->AddComponent<BoxCollider>()->size = {10, 0.1f, 10};
  // The cat stands on the ramp with the same heading of 90 degrees, so the slope of 20 degrees is
  // all that separates its own rotation from the ramp's.
  cat.transform().SetLocalPose({500, 0, 0}, FromEuler({0, 90, 0}));
  Wait(2);
  // The lean belongs to the model; the cat's own transform keeps the plain heading and serves as
  // the measure below.
  const SceneObject& model = *cat.catRenderer->targetTransform;
  EXPECT_LT(AngleBetween(model.rotation(), ramp->rotation()), 1);

  // The ramp is 10 long and now 100 away, so the model must straighten up again.
  cat.transform().SetPosition({600, 0, 0});
  Wait(2);
  EXPECT_LT(AngleBetween(model.rotation(), cat.transform().rotation()), 1);
}

TEST_F(CatBody, JumpsEveryLinkBothWays) {
  // A single resident, so that no other cat gets in the way on the links.
  Start("island5", [](SaveData& save) { save.ResidentCatDatas().resize(1); });
  const Cat& cat = StillCat();
  const auto links = FindAllOfType<NavLink>();
  ASSERT_FALSE(links.empty());
  for (const Ref<NavLink>& link : links) {
    // Each link is walked from start to end and then back, so a jump up on the first trip is a
    // jump down on the second.
    for (const auto& [from, to] : {std::pair(link->start.ref(), link->end.ref()), {link->end, link->start}}) {
      SCOPED_TRACE(testing::Message() << "from " << from->position().x << ", " << from->position().z);
      cat.transform().SetPosition(from->position());
      const RoutineHandle trip = cat.ai->StartRoutine(cat.ai->WalkTo(to->position()));
      const float rise = to->position().y - from->position().y;
      // A rise of 2 is a jump up and the way back, -2, a jump down; a rise of 1 is a forward jump
      // in both directions.
      const CatAnimState jump = rise > 1.5f    ? stand_jump_up
                                : rise < -1.5f ? stand_jump_down
                                               : stand_jump_forward;
      EXPECT_TRUE(WaitUntil(3, [&] { return cat.animator->currentState() == jump; }));
      // An ASSERT, because a trip that is still running would go on steering the cat while the
      // next one is set up.
      ASSERT_TRUE(WaitUntil(5, [&] { return !trip; }));
      EXPECT_LT(glm::distance(cat.transform().position(), to->position()), 1.5f);
      Wait(0.2f);
    }
  }
}

}  // namespace
}  // namespace pt
