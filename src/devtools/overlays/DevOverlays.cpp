/*
 * Puts the developers' overlay on the HUD once and passes events on to it. No pointer to the
 * overlay is kept: each entry point looks it up again beneath the current HUD through Find.
 * Without one, AddToHud creates it and the other two do nothing. Showing the inspectors resets the
 * sampling, which the overlay's own update then carries on.
 */
#include "devtools/overlays/DevOverlays.h"

#include "devtools/balance/BalanceAdmin.h"
#include "devtools/overlays/DevInfoManager.h"
#include "devtools/overlays/TimeChecker.h"
#include "devtools/tests/KeyTests.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "ui/hud/MainUI.h"

namespace pt {
namespace {

// Holds the overlays, and samples the frame rate while they are shown.
class DevOverlay : public Component {
 public:
  Bound<SceneObject> inspectors{this, "inspectors"};
  Bound<DevInfoManager> devInfo{this, "inspectors"};
  Bound<BalanceAdmin> balance{this, "balanceAdmin"};

  // Follows the inspectors' visibility, which the admin object's toggle has flipped.
  void Toggled() {
    if (!inspectors->activeSelf()) return devInfo->HideAllUI();
    devInfo->ShowAllUI();
    devInfo->InitDevelopInfo();
  }

 protected:
  void OnUpdate() override {
    if (inspectors->activeSelf()) devInfo->UpdateDevelopInfo();
    // These run on each update, whether or not the inspectors are shown.
    KeyTests::TestAddFacilityLevel();
    KeyTests::TestAddCatXP();
    KeyTests::IslandKeys();
  }
};

REGISTER_COMPONENT(DevOverlay);

Ref<DevOverlay> Find() {
  const Ref<MainUI> hud = MainUI::Instance();
  return hud ? hud->object().GetComponentInChildren<DevOverlay>(Search::All) : nullptr;
}

}  // namespace

void DevOverlays::AddToHud() {
  if (Find()) return;
  // A HUD must already exist: Find gives null without one, just as it does without an overlay.
  const Ref<MainUI> hud = MainUI::Instance();
  const Ref<SceneObject> overlay = Templates::Instantiate("devtools/DevOverlay", &hud->object());
  hud->runtimeHierarchyGO.push_back(overlay->GetComponent<DevOverlay>()->inspectors.get());
}

void DevOverlays::IslandReady() {
  if (const Ref<DevOverlay> overlay = Find()) overlay->balance->Init();
}

void DevOverlays::ToggleInspectors() {
  if (const Ref<DevOverlay> overlay = Find()) overlay->Toggled();
}

}  // namespace pt
