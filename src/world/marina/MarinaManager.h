#pragma once

// Runs the marina's visit slots: a search finds a visitor, a wait that ads can shorten passes, and an
// invitation brings the visitor by boat. All its times are server time.

#include <memory>
#include <string>
#include <vector>

#include "foundation/singletons/Singleton.h"
#include "world/marina/MarinaSlotData.h"

namespace pt {

class MarinaManager : public Singleton<MarinaManager> {
 public:
  using Slot = std::shared_ptr<MarinaSlotData>;

  static int MarinaLeftAdCount();
  static bool IsMarinaIdle();
  static bool IsMarinaVisitReady();
  static bool IsMarinaAdAvailable();
  static bool IsTravelEnd();
  static bool IsDecoBonusReceived();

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
  void InviteCat(const Slot& data, const Action<>& onComplete, const Action<>& onFail, bool batchVisit,
                 bool showEvent);
  // Sends the boats of the batch invitations one after another, once all of them have been answered.
  void StartBatchVisit();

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
    bool showEvent = false;
  };

  bool HasRoomForVisitor() const;
  void Admit(MarinaSlotData& data, const Action<>& onComplete, const Action<>& onFail, bool batchVisit,
             bool showEvent);
  static void SendBoat(const Visit& visit);
  Routine SendBatch();

  std::vector<Visit> batchVisitActions;
  int unansweredInvitations = 0;
  RoutineHandle batch;
};

}  // namespace pt
