#include "core/admin/Admin.h"

#include "core/GameManager.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"

namespace pt {

Admin::Switches& Admin::switches() {
  static ProcessState<Switches> state;
  return *state;
}

bool Admin::IsOn() { return Runtime::IsDebugBuild() && switches().bShowAdmin; }

void Admin::ResetAllData() {
  if (!GameManager::Find()) return;
  GameManager::onInit() = [] {
    GameManager::onInit().Clear();
    PlayData::ResetSaveFile();
    Scenes::Load("main");
    Tweens::KillAll();
  };
}

}  // namespace pt
