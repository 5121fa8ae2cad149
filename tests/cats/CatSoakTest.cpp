// Leaves the fullest island to itself, with trouble thrown in at random, and checks every second what must
// always hold. The long form: unit_tests --gtest_also_run_disabled_tests --gtest_filter='CatSoak.*TwoHours'

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "cats/CatIsland.h"
#include "cats/appearance/CatRenderer.h"
#include "cats/events/CatEventMoveManager.h"
#include "cats/interaction/CatCollider.h"
#include "cats/meals/CatMealManager.h"
#include "foundation/collections/Lists.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/input/Screen.h"
#include "platform/navigation/NavAgent.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoCollider.h"
#include "world/decorations/DecoManager.h"
#include "world/decorations/InteractionDecoItem.h"

namespace pt {
namespace {

// Seconds. The longest honest stay in one action is the queue for a slow facility.
constexpr int LongestAction = 600;
// The counters below go up once a round and must stay under their limit, so the round that reaches
// the limit already fails.
constexpr int LongestWithoutMoving = 400;
constexpr int LongestHidden = 60;
constexpr int LongestOffTheGround = 5;
constexpr int LongestSpareBoat = 20;
constexpr int SecondsBetweenTrouble = 5;

// Holds the run, the troubles it can cause and the checks. The checks only read the game, apart
// from their own counters, so what disturbs the island comes from the troubles.
class CatSoak : public CatIsland {
 protected:
  // One round makes trouble if it is due, lets the game run for a second and then checks
  // everything. Pet waits by itself as well, so a round can last longer than a second, and the
  // limits are really counted in rounds.
  void Soak(int seconds) {
    // A few kinds are left to come by boat.
    Start("island5", [](SaveData& save) { save.ResidentCatDatas().resize(84); });
    // Stops after the first round with a failure, so the report shows the moment when things went
    // wrong and not what followed from it.
    for (int second = 0; second < seconds && !HasFailure(); ++second) {
      SCOPED_TRACE(Format("second {0}", second));
      now = second;
      if (second % SecondsBetweenTrouble == 0) MakeTrouble();
      Wait(1);
      for (const Ref<Cat>& cat : manager().cats) CheckCat(*cat);
      CheckSeats();
      CheckEventSeats();
      CheckHarbour();
    }
    Report(seconds);
  }

  // Open to the tests, as the long one compares it with the full list of actions.
  std::set<CatAction> actionsSeen;

 private:
  // What is remembered about one cat from round to round. The four numbers count rounds in a row
  // and fall back to zero as soon as their condition no longer holds.
  struct Watch {
    CatAction action = CatAction::moveAround;
    Vec3 position{0};
    int inAction = 0;
    int still = 0;
    int hidden = 0;
    int offTheGround = 0;
    // The latest changes of action, to tell how the cat came to be where it is.
    std::deque<std::string> history;
  };

  // Stores the new count and returns it, so a check can count and compare in one step: 3 becomes 4
  // while the condition holds, and 0 when it does not.
  static int Count(int& seconds, bool condition) { return seconds = condition ? seconds + 1 : 0; }

  Vec2 AnyScreenPoint() {
    // Keeps to the middle half of the height: on a screen 1000 high, from 250 to 750.
    return {dice.Range(0, Screen::Width()), dice.Range(0.25f, 0.75f) * Screen::Height()};
  }

  void MakeTrouble() {
    // Nothing is disturbed during a ceremony, and an open popup is closed instead, which uses up
    // this turn.
    if (CameraController::Instance()->onEventSequence) return;
    if (PopupManager::Instance()->ExistPopup()) return Back();
    using Trouble = void (CatSoak::*)();
    static constexpr Trouble troubles[] = {&CatSoak::Gather,   &CatSoak::Pet,    &CatSoak::SendAnyVisitor,
                                           &CatSoak::SendHome, &CatSoak::Invite, &CatSoak::Cheer,
                                           &CatSoak::Enchant,  &CatSoak::Feed,   &CatSoak::StartShow,
                                           &CatSoak::TakeDown};
    // Matched to the list above by position, so a new trouble needs its name at the same place
    // here.
    static constexpr const char* names[] = {"double taps", "pettings",  "boats sent", "sent home",
                                            "invitations", "cheers",    "effects",    "meals",
                                            "shows",       "take-downs"};
    const Trouble trouble = dice.Pick(troubles);
    // Counted before it runs, so a trouble that finds nothing to do is counted too.
    ++figures[names[std::ranges::find(troubles, trouble) - std::begin(troubles)]];
    (this->*trouble)();
  }

  // What the run went through, and how near it came to each limit.
  void Report(int seconds) const {
    std::string line = Format("{0} s on island5:", seconds);
    for (const auto& [name, count] : figures) line += Format(" {0} {1},", name, count);
    line += Format(" {0} actions seen", actionsSeen.size());
    std::printf("%s\n", line.c_str());
  }

  void Peak(const char* name, int value) {
    // A name that is new starts at zero. The names of peaks begin with a tilde, which sorts after
    // the letters, and that keeps them behind the trouble counts in the report.
    int& peak = figures[name];
    peak = std::max(peak, value);
  }

  template <class T>
  Ref<T> AnyOf(const std::vector<Ref<T>>& list) {
    // Null for an empty list. Pet, SendHome and Invite test for that; Cheer, Enchant and StartShow
    // use the result at once and so count on a list with something in it.
    return list.empty() ? nullptr : dice.Pick(list);
  }

  void Gather() { manager().CollectCat(AnyScreenPoint()); }
  void Cheer() { AnyOf(manager().cats)->ai->TryHappyAction(); }
  // The bowl is filled at once, or a meal would come only every four hours.
  void Feed() {
    CatMealManager::Instance()->ResetRemainTime();
    CatMealManager::Instance()->GiveMeal();
  }

  void Pet() {
    const Ref<Cat> cat = AnyOf(manager().cats);
    const auto tap = [&] {
      // Tested before each tap, as the game runs on for 1.2 seconds between them and the cat may
      // leave.
      if (cat) cat->catCollider->OnPointerClick();
      Wait(1.2f);
    };
    for (int taps = dice.Range(1, 8); taps > 0; --taps) tap();
  }

  void SendAnyVisitor() {
    const auto newcomer =
        dice.Value() < 0.3f ? manager().GetSpawnableCat(CatManager::AnyGrade, false) : nullptr;
    // In about three of ten cases the first request is made; if it is not, or finds no cat, the
    // second request supplies one.
    manager().SpawnBoatCat(newcomer ? newcomer : manager().GetSpawnableCat(CatManager::AnyGrade, true), "",
                           false);
  }

  void SendHome() {
    const Ref<Cat> guest = AnyOf(manager().GuestCats());
    // Only the time is used up; the departure itself is left to the game. Invite picks from the
    // other guests, those that are not duplicates.
    if (guest && guest->data->isDuplicate) guest->data->remainTime = 0;
  }

  void Invite() {
    const Ref<Cat> guest = AnyOf(manager().GuestCats());
    if (guest && !guest->data->isDuplicate) manager().InviteCat(guest->data);
  }

  void Enchant() {
    const auto effect = dice.Pick(std::vector{CatEffect::Giant, CatEffect::Transparent, CatEffect::Ghost});
    const std::string& key = AnyOf(manager().ResidentCats())->data->key;
    // Lasts 90 seconds, so even the short run can see effects end.
    CatManager::SetCatEffect(key, effect, Clock::Now().AddSeconds(90).Ticks());
  }

  void StartShow() {
    InteractionDecoItem& show = *AnyOf(FindAllOfType<InteractionDecoItem>());
    const DecoManager& decorations = *DecoManager::Instance();
    if (show.interactionType == InteractionType::OneTime) {
      // A show that plays once is left alone while it is active. For the switched kind, one that
      // is already on is turned off, whichever was picked, so two are not switched on together
      // here.
      if (!Contains(decorations.activatedOneTimeInteractionDecoItems, Ref(&show))) show.Play();
    } else if (const Ref<InteractionDecoItem> on = decorations.activeSwitchInteractionItem) {
      on->Off();
    } else {
      show.On();
    }
  }

  // Replaces a decoration that is in use by a new one. As in the game, only a show always warns its cats.
  void TakeDown() {
    for (const DecoData::Entry& entry : PlayData::MyData().DecoData().installedDecos) {
      const Ref<ActionDecoItem> deco =
          entry->obj ? entry->obj->GetComponentInChildren<ActionDecoItem>() : nullptr;
      // Passes over decorations that no cat uses, and about seven in ten of the rest.
      if (!deco || !deco->usingCatAI || dice.Value() < 0.7f) continue;
      // An ordinary decoration is warned half the time, so about 15 in 100 of those in use vanish
      // under their cat without notice.
      if (deco.As<InteractionDecoItem>() || dice.Value() < 0.5f) deco->StartDecoModify();
      // Kept, because the entry is about to point to the new object, which takes its parent and
      // place from the old one before that is destroyed.
      const Ref<SceneObject> old = entry->obj;
      entry->obj = DecoCollider::CreateDecoration(*entry->decoItem(), old->parent());
      entry->obj->PlaceAt(*old);
      old->Destroy();
    }
  }

  void CheckCat(const Cat& cat) {
    const CatAI& ai = *cat.ai;
    // Slot and generation together name one cat, so a newcomer in a reused slot starts with fresh
    // counters.
    Watch& watch = watches[{cat.life().slot, cat.life().generation}];
    const Vec3 position = cat.transform().position();
    // Builds the message for a failed check. The text after an EXPECT is put together only on
    // failure, so a good round does not pay for it.
    const auto where = [&] {
      std::string story;
      for (const std::string& step : watch.history) story += "\n  " + step;
      return Format("{0} in {1}, playing {2}, at {3:0.0} {4:0.0} {5:0.0}, agent {6}, last facility {7}{8}",
                    cat.name(), ai.currentAction, cat.animator->currentState(), position.x, position.y,
                    position.z, ai.navigationAgent->isActiveAndEnabled() ? "on" : "off",
                    ai.targetFacility ? ai.targetFacility->key : "none", story);
    };
    actionsSeen.insert(ai.currentAction);
    // Puts the new action in the record and compares the old one with it in a single step. A cat
    // seen for the first time is compared with the default, so the empty history below makes sure
    // its first action is noted.
    const bool sameAction = std::exchange(watch.action, ai.currentAction) == ai.currentAction;
    if (!sameAction || watch.history.empty()) {
      watch.history.push_back(
          Format("{0}: {1} at {2:0.0} {3:0.0}", now, ai.currentAction, position.x, position.z));
      if (watch.history.size() > 6) watch.history.pop_front();
    }
    // A step under 0.05 between two rounds counts as standing still.
    const bool samePlace = glm::distance(std::exchange(watch.position, position), position) < 0.05f;
    const bool isFree = !ai.IsBusy() && !ai.IsRidingBoat();
    EXPECT_LT(Count(watch.inAction, sameAction && ai.IsBusy()), LongestAction) << where();
    // A busy cat may rightly stay in one place, for instance in a queue, so it is measured by the
    // limit above and this one is for the others.
    EXPECT_LT(Count(watch.still, samePlace && !ai.IsBusy()), LongestWithoutMoving) << where();
    EXPECT_LT(Count(watch.hidden, !cat.catRenderer->catMesh->activeInHierarchy()), LongestHidden) << where();
    EXPECT_LT(Count(watch.offTheGround, isFree && !ai.navigationAgent->isOnNavMesh()), LongestOffTheGround)
        << where();
    Peak("~longest busy s", watch.inAction);
    Peak("~longest still s", watch.still);
    Peak("~longest hidden s", watch.hidden);
    Peak("~longest off the ground s", watch.offTheGround);
  }

  void CheckSeats() {
    std::map<const SceneObject*, int> holders;
    // Cats without a seat all add to the null key, which is not looked up for a real seat.
    for (const Ref<Cat>& cat : manager().cats) ++holders[cat->ai->facilitySeat.get()];
    for (const Ref<Facility>& facility : FacilityManager::Instance()->CatUsableFacilities()) {
      Facility::Objects seats = facility->availableSeats;
      // Only the first seats up to the level are in use. Five seats at level 3 leave three; two
      // seats at level 3 stay two, as the minimum keeps the list from growing with empty entries.
      // The list is a copy, so the facility is not changed.
      seats.resize(std::min<size_t>(seats.size(), facility->data->seatLevel));
      seats.insert(seats.end(), facility->waitingSeats.begin(), facility->waitingSeats.end());
      for (const Ref<SceneObject>& seat : seats) {
        // An active seat is free and must have no holder; an inactive one must have exactly one.
        // This finds both a seat shared by two cats and a seat that was never given back.
        EXPECT_EQ(holders[seat.get()], seat->activeSelf() ? 0 : 1) << seat->path();
      }
    }
  }

  void CheckEventSeats() {
    for (const Ref<ActionDecoItem>& deco : FindAllOfType<ActionDecoItem>()) {
      EXPECT_TRUE(!deco->usingCatAI || deco->usingCatAI->IsBusy()) << deco->actionDecoName;
    }
    const auto taken =
        std::ranges::count_if(CatEventMoveManager::Instance()->catMealSeats,
                              [](const Ref<SceneObject>& seat) { return !seat->activeSelf(); });
    const auto attending = std::ranges::count(manager().cats, CatAction::eventMove,
                                              [](const Ref<Cat>& cat) { return cat->ai->currentAction; });
    // Not an equality: a cat may be on an event move without a meal seat, but a taken seat needs a
    // cat that attends.
    EXPECT_LE(taken, attending);
  }

  void CheckHarbour() {
    // Special visitors come on boats of their own too.
    const int guests = std::ssize(manager().GuestCatDatas) + VisitManager::Instance()->VisitCatCount();
    EXPECT_GE(harbour().AllBoatCount(), guests);
    // A spare boat is allowed for a while: with 3 guests, 4 boats may be there for 19 rounds in a
    // row, and the 20th fails.
    EXPECT_LT(Count(spareBoatSeconds, harbour().AllBoatCount() > guests), LongestSpareBoat);
    Peak("~most guests", guests);
    Peak("~most boats", harbour().AllBoatCount());
    Peak("~longest spare boat s", spareBoatSeconds);
    const auto parked = harbour().parkingBoats();
    for (size_t i = 0; i < parked.size(); ++i) {
      // Compares each pair once and no boat with itself.
      for (size_t j = 0; j < i; ++j) {
        EXPECT_GT(glm::distance(parked[i]->transform().position(), parked[j]->transform().position()), 1.5f);
      }
    }
  }

  // A fixed seed, so the dice give the same series of numbers in each run.
  RandomStream dice{7};
  std::map<std::pair<uint32_t, uint32_t>, Watch> watches;
  int spareBoatSeconds = 0;
  int now = 0;
  // Counts of each trouble, and the peaks, which sort after them.
  std::map<std::string, int> figures;
};

TEST_F(CatSoak, ThreeMinutes) { Soak(180); }

TEST_F(CatSoak, DISABLED_TwoHours) {
  Soak(2 * 60 * 60);
  for (const CatAction action : EnumValues<CatAction>()) {
    // The actions are sampled once a round, so these two can begin and end between two looks and
    // are not required.
    const bool passesAtOnce = action == CatAction::outFromFacility || action == CatAction::outFromActionDeco;
    EXPECT_TRUE(passesAtOnce || actionsSeen.contains(action)) << EnumName(action);
  }
}

}  // namespace
}  // namespace pt
