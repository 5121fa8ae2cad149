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
  const Ref<GameManager> game = GameManager::Find();
  if (!game) return;
  game->onInit = [] {
    GameManager::Instance()->onInit.Clear();
    PlayData::ResetSaveFile();
    Scenes::Load("main");
    Tweens::KillAll();
  };
}

}  // namespace pt
