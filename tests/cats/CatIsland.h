#pragma once

// The real game, with short ways to its cats and its harbour.

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/visits/VisitManager.h"
#include "support/GameFixture.h"
#include "world/boats/BoatManager.h"
#include "world/camera/CameraController.h"
#include "world/facilities/FacilityManager.h"

namespace pt {

class CatIsland : public GameFixture {
 protected:
  using CatAction = CatAI::CatAction;

  static CatManager& manager() { return *CatManager::Instance(); }
  static BoatManager& harbour() { return *BoatManager::Instance(); }

  // A resident whose loop is stopped, so that it does only what the test says.
  static Cat& StillCat(int index = 0) {
    Cat& cat = *manager().cats.at(index);
    cat.ai->StopCurrentAction(true);
    cat.ai->RestoreBody();
    cat.ai->Halt();
    cat.ai->currentAction = CatAction::interaction;
    return cat;
  }

  // Still at sea. Without a key it is of a kind that is not here yet.
  static Ref<Cat> SendVisitor(const std::string& key = {}) {
    manager().SpawnBoatCat(key.empty() ? nullptr : std::make_shared<CatData>(key), "", false);
    return manager().cats.back();
  }

  bool Reaches(const Cat& cat, CatAction action, float seconds = 60) {
    return WaitUntil(seconds, [&] { return cat.ai->currentAction == action; });
  }

  // Special visitors sail in two minutes after the island opens, while a sale runs.
  static void KeepSpecialVisitorsAway() {
    VisitManager::Instance()->nextSpecialCatVisitTime = DateTime::MaxValue();
  }

  bool CeremonyEnds() {
    return WaitUntil(30, [] { return !CameraController::Instance()->onEventSequence; });
  }
};

}  // namespace pt
