// Visitors, invitations, and what becomes of a routine whose cat is taken away.

#include <map>
#include <string>

#include "cats/CatIsland.h"
#include "cats/appearance/CatRenderer.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/save/DecoData.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "world/decorations/ActionDecoItem.h"
#include "world/decorations/DecoCollider.h"
#include "world/environment/Markers.h"

namespace pt {
namespace {

using testing::IsEmpty;

// Most of these tests break into a cat's routine partway, by an invitation, a partner's removal or
// a lost seat, then check that cat, seat and boat are all released. Refs serve as probes of
// lifetime here: a Ref turns false once its object is destroyed.
class CatVisit : public CatIsland {
 protected:
  // Returns a guest that has landed and begun to walk about. The two waits follow the order of
  // arrival, first enterIsland and then moveAround. They are EXPECTs because ASSERT cannot be used
  // in a function that returns a value, so a late guest is reported and still handed back.
  Cat& VisitorAshore() {
    Cat& cat = *SendVisitor();
    EXPECT_TRUE(Reaches(cat, CatAction::enterIsland));
    EXPECT_TRUE(Reaches(cat, CatAction::moveAround));
    return cat;
  }

  // Sees the invitation through to the end of its ceremony and leaves the screen. Tests that must
  // look at the cat right after the invitation call InviteCat themselves.
  void Invite(const Cat& cat) {
    manager().InviteCat(cat.data);
    EXPECT_TRUE(CeremonyEnds());
    Back();
  }
};

TEST_F(CatVisit, AGuestLandsLeavesItsGiftAndSailsWhenItsTimeIsUp) {
  Start("island1");
  const Ref<Cat> resident = manager().cats.at(0);
  // A resident whose time is up must stay; the last line of the test checks that it is still
  // there.
  resident->data->remainTime = -1;
  manager().SpawnBoatCat(nullptr, GameData::TutorialRewardKey, false);
  const Ref<Cat> guest = manager().cats.back();
  // The record is held apart from the cat, so its type can still be read after the cat is
  // destroyed.
  const auto record = guest->data;
  EXPECT_FALSE(Contains(manager().GetNearestIdleCats(Vec3(0)), guest));

  // The gift is the first drop to appear, and the guest must be within 1 of the entry point when
  // it does.
  ASSERT_TRUE(WaitUntil(40, [] { return !manager().currentDrops.empty(); }));
  EXPECT_EQ(record->type, CatType::guest);
  EXPECT_LT(glm::distance(guest->transform().position(), harbour().entryPoint->position()), 1);

  // Ends the stay at once. The long wait that follows covers the walk back to the boat and the
  // voyage, after which the cat itself is destroyed.
  record->remainTime = -1;
  ASSERT_TRUE(WaitUntil(200, [&] { return !guest; }));
  EXPECT_EQ(record->type, CatType::none);
  EXPECT_THAT(manager().GuestCatDatas, IsEmpty());
  EXPECT_EQ(harbour().AllBoatCount(), 0);
  EXPECT_TRUE(resident);
}

TEST_F(CatVisit, AFullHarbourListsNoPhantomGuest) {
  Start("island1");
  // The loop runs to the berth count inclusive, so with 3 berths it sends 4 visitors. The one too
  // many must log its message once and leave no entry among the guests.
  for (int i = 0; i <= harbour().ParkingPointCount(); ++i) SendVisitor();
  EXPECT_EQ(LogWatch::Count("Can't park boat anymore!!!"), 1);
  EXPECT_EQ(std::ssize(manager().GuestCatDatas), harbour().ParkingPointCount());
}

TEST_F(CatVisit, AnInvitationFreesTheBerthWhereverTheGuestIs) {
  Start("island1");
  KeepSpecialVisitorsAway();
  // All the places run on one island, each adding a resident, so the newest is looked for at the
  // back of the list. The harbour must be empty after each round, or the next count of boats would
  // be wrong.
  const std::map<std::string, std::function<Cat&()>> places{
      {"at sea", [&]() -> Cat& { return *SendVisitor(); }},
      {"ashore", [&]() -> Cat& { return VisitorAshore(); }},
      {"on its way to the boat",
       [&]() -> Cat& {
         Cat& cat = VisitorAshore();
         cat.ExitIsland();
         return cat;
       }},
      {"sailing away", [&]() -> Cat& {
         Cat& cat = VisitorAshore();
         cat.ExitIsland();
         // ExitIsland only starts the departure; the cat counts as sailing once it rides the boat.
         EXPECT_TRUE(WaitUntil(60, [&] { return cat.ai->IsRidingBoat(); }));
         return cat;
       }}};
  for (const auto& [place, bring] : places) {
    SCOPED_TRACE(place);
    // Held as a Ref, not a plain reference, so that the check after the wait can tell whether a
    // departure left running has destroyed the invited cat.
    const Ref<Cat> cat = &bring();
    Invite(*cat);
    Wait(3);
    ASSERT_TRUE(cat);
    EXPECT_EQ(harbour().AllBoatCount(), 0);
    EXPECT_EQ(PlayData::MyData().ResidentCatDatas().back(), cat->data);
    EXPECT_EQ(cat->data->grade, 1);
    EXPECT_TRUE(cat->ai->navigationAgent->isOnNavMesh());
  }
}

TEST_F(CatVisit, TheSecondGuestOfAKindBecomesADuplicate) {
  Start("island1");
  const Ref<Cat> first = SendVisitor();
  const Ref<Cat> second = SendVisitor(first->data->key);
  // Two guests of one kind are no duplicates while neither lives here. Inviting the first must
  // mark the second at once, without waiting for the ceremony.
  EXPECT_FALSE(second->data->isDuplicate);
  manager().InviteCat(first->data);
  EXPECT_TRUE(second->data->isDuplicate);
  EXPECT_FALSE(first->data->isDuplicate);
}

TEST_F(CatVisit, AGuestInvitedOutOfAnyActivityIsWholeAndHoldsNoSeat) {
  // Starting without residents leaves the seats to the visitor under test.
  Start("island5", [](SaveData& save) { save.ResidentCatDatas().clear(); });
  for (const std::string key : {"sunbed", "tubelent", "springride", "cave", "bungeeJump", "hotAirBalloon"}) {
    SCOPED_TRACE(key);
    Cat& cat = VisitorAshore();
    cat.StartFacility_test(key);
    ASSERT_TRUE(Reaches(cat, CatAction::usingFacility));
    Wait(5);
    // Remembered before the invitation, since the cat may no longer point to its seat afterwards.
    // A free seat is an active one, which is how the check below knows that it was given back.
    const Ref<SceneObject> seat = cat.ai->facilitySeat;
    manager().InviteCat(cat.data);
    Wait(0.1f);
    EXPECT_TRUE(seat->activeSelf());
    EXPECT_FALSE(cat.object().parent());
    EXPECT_TRUE(cat.catRenderer->catMesh->activeInHierarchy());
    EXPECT_THAT(cat.animator->attachedObjects(), IsEmpty());
    EXPECT_TRUE(CeremonyEnds());
    Back();
    // The guest is now a resident and last in the list. Holding it still keeps it from taking a
    // seat in the next round.
    StillCat(manager().cats.size() - 1);
  }
}

TEST_F(CatVisit, TakingEitherOfAPairAwayFreesTheOther) {
  Start("island2");
  for (const bool takePartner : {false, true}) {
    for (size_t i = 0; i < manager().cats.size(); ++i) StillCat(i);
    Cat& first = *manager().cats[0];
    Cat& partner = *manager().cats[1];
    // The partner must be idle to be chosen for the play, so its action is set by hand after it
    // was stilled.
    partner.ai->currentAction = CatAction::idle_normal;
    const Vec3 edge = Navigation::SamplePosition({}, 100, GameData::Instance().PairAniSafeMask).value();
    // Steps half a unit from the sampled point, away from the island's origin. From (6, 1, 8) the
    // level direction is (0.6, 0, 0.8), which puts the cat at (6.3, 1, 8.4).
    first.transform().SetPosition(edge + Normalized(Flattened(edge)) * 0.5f);
    first.ai->TakeOver(first.ai->PlayWithOtherCats());
    Wait(1);
    ASSERT_EQ(partner.ai->currentAction, CatAction::idle_pair);

    // Stilling a cat takes it out of the pair's routine. The other must think for itself again,
    // while the one taken stays where it was and is not moved by what is left of the play.
    const Cat& taken = StillCat(takePartner ? 1 : 0);
    const Vec3 leftAt = taken.transform().position();
    Wait(2);
    EXPECT_TRUE((takePartner ? first : partner).ai->IsThinking());
    EXPECT_FALSE(taken.ai->IsThinking());
    EXPECT_LT(glm::distance(taken.transform().position(), leftAt), 1);
  }
}

// A cat at the water's edge with its back to the sea: some of its partners' spots are in the water.
TEST_F(CatVisit, APartnerIsNeverLeftOffTheGroundByItsPlay) {
  Start("island2");
  for (size_t i = 0; i < manager().cats.size(); ++i) StillCat(i);
  Cat& first = *manager().cats[0];
  Cat& partner = *manager().cats[1];
  const GameData& game = GameData::Instance();
  const auto offTheGround = [&] {
    // An area mask of 0 means that there is no walkable ground at the spot.
    return std::ranges::count_if(first.pairAnimationOffsets->children(), [](const Ref<SceneObject>& spot) {
      return Navigation::AreaMaskAt(spot->position()) == 0;
    });
  };
  bool placed = false;
  // Tries a grid of places one unit apart with eight headings at each, and keeps the first where
  // at least two partner spots are off the ground. The flag in all three conditions ends the loops
  // together, so the cat keeps the place and heading that passed.
  for (float x = -60; x <= 60 && !placed; x += 1) {
    for (float z = -60; z <= 60 && !placed; z += 1) {
      const auto ground = Navigation::SamplePosition({x, 1, z}, 2, game.PairAniSafeMask);
      if (!ground || Navigation::AreaMaskAt(*ground) != game.PairAniSafeMask) continue;
      for (float yaw = 0; yaw < 360 && !placed; yaw += 45) {
        first.transform().SetPosition(*ground);
        first.transform().SetEulerAngles({0, yaw, 0});
        placed = offTheGround() >= 2;
      }
    }
  }
  ASSERT_TRUE(placed);
  const Vec3 place = first.transform().position();
  const Vec3 heading = first.transform().forward();

  int pairs = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    StillCat(1);
    partner.ai->currentAction = CatAction::idle_normal;
    // Both cats are put back before each attempt, since the last play may have moved or turned
    // them. The partner starts 2 units in front.
    partner.transform().SetPosition(place + heading * 2.0f);
    first.transform().SetPosition(place);
    first.transform().SetRotation(LookRotation(heading));
    first.ai->TakeOver(first.ai->PlayWithOtherCats());
    Wait(0.5f);
    // A play does not have to come about on each attempt. Those that fail are skipped, and the
    // count at the end makes sure that the test has seen at least one.
    if (partner.ai->currentAction != CatAction::idle_pair) continue;
    ++pairs;
    EXPECT_TRUE(WaitUntil(60, [&] { return partner.ai->currentAction != CatAction::idle_pair; }));
    EXPECT_TRUE(partner.ai->navigationAgent->isOnNavMesh()) << "attempt " << attempt;
    StillCat(0);
  }
  EXPECT_GT(pairs, 0);
}

TEST_F(CatVisit, ACatQueuesForAFullFacilityAndTakesTheSeatThatComesFree) {
  Start("island1");
  for (size_t i = 0; i < manager().cats.size(); ++i) StillCat(i);
  Cat& cat = StillCat();
  // The test takes the free seats itself and keeps the last one, so that it can hand back exactly
  // one while the cat waits.
  Facility& sunbed = *FacilityManager::Instance()->FindFacility("sunbed");
  Ref<SceneObject> lastSeat;
  while (sunbed.CanTakeSeat()) lastSeat = sunbed.TakeSeat();

  cat.StartFacility_test("sunbed");
  ASSERT_TRUE(Reaches(cat, CatAction::usingFacility));
  const Ref<SceneObject> place = cat.ai->facilitySeat;
  // Waiting counts as using the facility; only the seat's name tells a place in the queue from a
  // real seat.
  EXPECT_THAT(place->name(), testing::StartsWith("wait("));

  sunbed.ReturnSeat(lastSeat);
  Wait(0.1f);
  EXPECT_EQ(cat.ai->facilitySeat, lastSeat);
  // Moving up must also free the waiting place for the next cat.
  EXPECT_TRUE(place->activeSelf());
  ASSERT_TRUE(Reaches(cat, CatAction::moveAround, 120));
  EXPECT_TRUE(lastSeat->activeSelf());
  // Queueing and sitting together count as one use.
  EXPECT_EQ(cat.data->facilityUseCount, 1);
  EXPECT_GT(cat.ai->facilityCoolTime, 29);
}

TEST_F(CatVisit, AnEventSeatThatIsTakenDownLetsItsCatGo) {
  Start("island1");
  Cat& cat = StillCat();
  const Ref<SceneObject> seat = SceneObject::Create("seat");
  seat->SetPosition(CatAI::GetRandomPosition(cat.transform().position(), 5));
  // With no decoration given, the move logs this error, which is expected here. The seat alone is
  // what the cat goes to.
  LogWatch::ExpectError("_EventMoveForSSDeco: deco is null!");
  cat.ai->EventMoveForSSDeco(nullptr, seat, CatAnimState::sit_event_happy, 1);
  // No time passes between the order and the loss of the seat, so the cat has not arrived yet.
  seat->DestroyImmediately();
  EXPECT_TRUE(WaitUntil(60, [&] { return cat.ai->IsThinking(); }));
}

// A decoration may be picked up while its cat is on the way, seated, or busy with the decoration's own end.
TEST_F(CatVisit, ACatWhoseDecorationIsTakenDownGoesBackToItsOwnBusiness) {
  Start("island5");
  const std::vector<std::string> decorations{"[summer]iceCream", "[fleaMarket]dalgona",
                                             "[summer]surfingPhotoZone", "[SuperSpecial]MusicVideoGame"};
  for (const std::string& name : decorations) {
    for (const std::string stage : {"going", "seated", "leaving"}) {
      SCOPED_TRACE(name + " " + stage);
      const DecoData::Entry entry =
          FindFirst(PlayData::Data().DecoData().installedDecos,
                    [&](const InstalledDecoData& each) { return each.name == name; });
      ASSERT_TRUE(entry && entry->obj);
      const Ref<ActionDecoItem> deco = entry->obj->GetComponentInChildren<ActionDecoItem>();
      // Another cat may already be using the decoration; it is stopped first so that the test's
      // own cat can have it.
      if (deco->usingCatAI) deco->usingCatAI->StopCurrentAction(true);
      Cat& cat = StillCat();
      cat.ai->TakeOver(cat.ai->UseActionDeco(deco));
      const CatAI& ai = *cat.ai;
      ASSERT_TRUE(Reaches(cat, stage == "going" ? CatAction::goToActionDeco : CatAction::usingActionDeco));
      if (stage == "seated") Wait(1);
      // On its way to the exit the cat has its agent back, but is still at the decoration.
      if (stage == "leaving") {
        ASSERT_TRUE(WaitUntil(60, [&] {
          return ai.currentAction == CatAction::usingActionDeco && ai.navigationAgent->isActiveAndEnabled();
        }));
      }

      // The old object is kept because the entry is about to point to its replacement, which takes
      // its parent and place from it. It can be destroyed only after that, and the next stage then
      // finds a decoration in the entry again.
      const Ref<SceneObject> old = entry->obj;
      entry->obj = DecoCollider::CreateDecoration(*entry->decoItem(), old->parent());
      entry->obj->PlaceAt(*old);
      old->Destroy();
      EXPECT_TRUE(WaitUntil(60, [&] { return cat.ai->IsThinking(); }));
      EXPECT_TRUE(cat.ai->navigationAgent->isActiveAndEnabled());
      EXPECT_TRUE(cat.catRenderer->catMesh->activeInHierarchy());
    }
  }
}

TEST_F(CatVisit, ADoubleTapOnTheGroundCallsACatThere) {
  Start("island1", [](SaveData& save) { save.SetCanCollectCat(true); });
  for (size_t i = 0; i < manager().cats.size(); ++i) StillCat(i);
  const Cat& cat = StillCat();
  cat.ai->currentAction = CatAction::idle_normal;
  // Two taps on the same point with no wait between them make the double tap.
  Play("tap-at 296 470\ntap-at 296 470");
  ASSERT_TRUE(Reaches(cat, CatAction::moveAround, 1));
  ASSERT_TRUE(WaitUntil(CatAI::TimeOut, [&] { return cat.ai->IsThinking(); }));
  // The collectFx marker gives the place on the ground, so the test need not work it out from the
  // screen point.
  EXPECT_LT(glm::distance(cat.transform().position(), manager().Bind("collectFx")->position()), 4);
}

TEST_F(CatVisit, TheResidentsOfAnOddSaveAreRepairedOrLeftOut) {
  Start("island1", [](SaveData& save) {
    save.ResidentCatDatas().clear();
    // Only "ashort" is sound: one of the others is of an unknown kind and one has grade 0. Both
    // are left out, and the unknown kind is named in the log.
    for (const auto& [key, grade] : {std::pair("unheardOf", 1), {"black", 0}, {"ashort", 2}}) {
      save.ResidentCatDatas().push_back(std::make_shared<CatData>(key));
      save.ResidentCatDatas().back()->grade = grade;
    }
  });
  ASSERT_EQ(manager().ResidentCats().size(), 1u);
  EXPECT_TRUE(manager().FindResidentCat("ashort"));
  EXPECT_EQ(LogWatch::Count("no cat base data!: unheardOf"), 1);
}

// On a visit the island number comes from the friend's save, and may be one that this island lacks.
TEST_F(CatVisit, ResidentsSpawnOnTheGroundWhateverIslandTheSaveNames) {
  Start("island1");
  // Covers an index below the range, the first island, the fifth, which this scene does not hold,
  // and one far past the end.
  for (const int island : {-3, 0, 4, 99}) {
    PlayData::Data().SetCurrentIslandIndex(island);
    const Ref<Cat> cat = manager().SpawnResidentCat(std::make_shared<CatData>("black"), true);
    EXPECT_NE(Navigation::AreaMaskAt(cat->transform().position()), 0) << island;
  }
}

// The name board stands where no cat walks: the fourth island keeps its spot clear, as the first does.
// The last island's scene holds the ground of every island before it, so one start shows each island's board.
TEST_F(CatVisit, NoCatWalksThroughTheNameBoard) {
  Start("island5");
  // Half the plank's width, from its centre to either end.
  constexpr float HalfPlank = 1.45f;
  // A cat keeps its middle this far from the whole plank, and clear off its stake.
  constexpr float AlongPlank = 0.4f, AtStake = 1;
  for (int island = 0; island < 5; ++island) {
    SCOPED_TRACE("island " + std::to_string(island + 1));
    const Transform& board = FindIslandMarker("profileObject", island)->transform();
    EXPECT_FALSE(Navigation::SamplePosition(board.position(), AtStake, Navigation::AllAreas));
    // The samples are 0.3625 apart, less than the 0.4 searched around each, so no gap is left
    // between them. TransformPoint makes the line follow the board's own turn.
    for (float x = -HalfPlank; x <= HalfPlank; x += HalfPlank / 4) {
      SCOPED_TRACE("across the plank at " + std::to_string(x));
      EXPECT_FALSE(
          Navigation::SamplePosition(board.TransformPoint(Vec3(x, 0, 0)), AlongPlank, Navigation::AllAreas));
    }
  }
}

TEST_F(CatVisit, TheChecklistStartsWithTheItemAndTheRoom) {
  Start("island2", [](SaveData& save) { save.ResidentCatDatas().clear(); });
  CatBaseData& kind = *CatBaseData::Find("black");
  // Without the kind's own conditions just two remain, the item and the room.
  kind.conditions.clear();
  FacilityData& house = *FacilityManager::Instance()->CatHouse()->data;
  // With n cats on the island, level n + 1 is still too low and n + 2 is enough. The item is
  // already paid for in full, so the room alone decides between the two answers.
  house.level = std::ssize(manager().cats) + 1;
  PlayData::AddInvenItem(kind.favoriteCatItem, CatManager::GetInviteItemCost(kind.key));
  EXPECT_EQ(CatManager::GetInviteConditions(kind.key).size(), 2u);
  EXPECT_TRUE(CatManager::IsInviteItemCollected());
  EXPECT_FALSE(CatManager::IsInvitable(kind.key));
  ++house.level;
  EXPECT_TRUE(CatManager::IsInvitable(kind.key));
  EXPECT_THROW(CatManager::GetInviteConditions("unheardOf"), std::invalid_argument);
}

}  // namespace
}  // namespace pt
