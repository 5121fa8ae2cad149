#pragma once

// Runs the marina's visit slots: a search finds a visitor, a wait that ads can shorten passes, and an
// invitation brings the visitor by boat. All its times are server time.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/MarinaSlotData.h"
#include "foundation/singletons/Singleton.h"

namespace pt {

class MarinaManager : public Singleton<MarinaManager> {
 public:
  using Slot = std::shared_ptr<MarinaSlotData>;

  // The visitor that the first quest sends for comes while the new player is still there to meet it.
  static constexpr float FirstSearchHours = 3 / 60.0f;

  static int MarinaLeftAdCount();
  static bool IsMarinaIdle();
  static bool IsMarinaVisitReady();
  static bool IsMarinaAdAvailable();
  static bool IsTravelEnd();
  // The two decoration effects: shorter waits, and more special visitors.
  static bool IsDecoBonusReceived();
  static bool IsSpecialRateRaised();

  // Null, with a warning, for a slot that is not open.
  static Slot GetMarinaSlotData(int slotNum);
  // Adds slots until there is one for each of the marina's levels.
  static void FixCatVisitData();

  void SearchVisitCat(const Slot& data, const Action<>& onComplete);
  static Grade ConfirmVisitCatGrade();
  // Empty when no cat of the grade is open.
  static std::string GetRandomCatKey(Grade grade);
  static bool ConfirmVisitCat(MarinaSlotData& data);

  // `onFail` runs when the island or the harbour is full.
  void InviteCat(const Slot& data, const Action<>& onComplete, const Action<>& onFail);
  // Invites as many of them as there is room for, and sends their boats one after another.
  void StartBatchVisit(std::vector<Slot> slots);

  void OnSkipAdConfirm(const Slot& data);
  void SkipByTicket(const Slot& data);
  void SkipByAd(const Slot& data);
  static void ReduceMarinaCooldown(MarinaSlotData& data);

  // For the decoration effect that shortens the waits, as it starts and ends.
  static void ReduceWaitTimeByDeco();
  static void RevertWaitTimeByDeco();

 protected:
  void OnUpdate() override;

 private:
  struct Visit {
    std::string catKey;
    std::string rewardItemKey;
    // To put the visitor back in its slot when its boat can't set out.
    Slot slot;
    CatVisitPhase phase = CatVisitPhase::None;
  };

  static bool IsWaitOver(const MarinaSlotData& data);
  static bool CanBeInvited(const MarinaSlotData& data);
  bool HasRoomForVisitor() const;
  static Visit Admit(const Slot& data);
  // False when the visitor's model can't be read: the visitor then waits in its slot again, for a start
  // with the files mended.
  static bool SendBoat(const Visit& visit, bool showEvent);
  Routine SendBatch();

  // Admitted, but their boats have not set out yet.
  std::deque<Visit> batchVisitActions;
  RoutineHandle batch;
};

}  // namespace pt
