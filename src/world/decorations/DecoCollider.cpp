#include "world/decorations/DecoCollider.h"

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/EditModePopup.h"
#include "world/decorations/SSDecoPopup.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

constexpr int EditPriority = 70;
// Below everything else that can be tapped.
constexpr int UsualPriority = 15;
// A model faces away from the top view. Only the built-in ones stay so, as the islands are laid out for that.
constexpr float FacingPlayer = 212;

}  // namespace

// Every decoration of the catalogue has a model, so one that cannot be read is damage: the decoration is left
// out of the world, its entry in the save stays as it is, and the player hears of the damaged files once.
Ref<SceneObject> DecoCollider::CreateDecoration(const DecoItem& item, Ref<SceneObject> parent) {
  try {
    return Templates::Instantiate(item.TemplatePath(), parent, [&item](SceneObject& decoration) {
      if (item.setName != DecoData::DefaultDecoSetName) decoration.SetEulerAngles({0, FacingPlayer, 0});
      decoration.AddComponent<DecoCollider>();
      for (const auto& mat : EnvironmentManager::FindObjectByName(&decoration, "NotOnCollider"))
        mat->SetActive(false);
    });
  } catch (const DamagedAsset& error) {
    Log::Exception("placing the decoration " + item.name, error);
    return nullptr;
  }
}

void DecoCollider::OnCreate() { SetEditMode(EditModePopup::IsEditMode()); }

void DecoCollider::SetEditMode(bool editing) {
  ListenForTaps(editing ? "DecoFocus" : "Focus", editing ? EditPriority : UsualPriority,
                {this, &DecoCollider::OnClick});
}

void DecoCollider::OnClick() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const bool screenOpen = popups->IsFloatingEditPopupOpen() || popups->IsCatInfoPopupOpen() ||
                          popups->IsCatCostumePopupOpen() || popups->IsFacilityPopupOpen() ||
                          popups->IsAirplanePopupOpen();
  if (screenOpen || !PlayData::IsTutorialCompleteAll() || CameraController::Instance()->onEventSequence)
    return;

  if (popups->IsEditModePopupOpen()) {
    popups->CurrentEditModePopup->SelectByTouchCollider(&object());
  } else if (ssDecoItem && ssDecoItem->grade == GameData::SuperSpecial) {
    ShowInfo();
  }
}

void DecoCollider::ShowInfo() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const Ref<SSDecoPopup> previous = popups->CurrentSSDecoPopup;
  if (previous) previous->CloseWithKeepFocus();
  const Ref<CameraController> camera = CameraController::Instance();
  camera->SetFocusTarget(&object());
  camera->SetFocusOffset(CameraController::ScreenOffsetY::airplane);
  MainUI::Instance()->ShowUI(false, previous ? 0 : 1);
  popups->OpenDecoSSPopup(*ssDecoItem);
}

}  // namespace pt
