// The HUD's set-up, its clock and its fades.

#include "ui/hud/MainUI.h"

#include <utility>

#include "core/admin/Admin.h"
#include "foundation/player/PlayData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/WorldLabel.h"
#include "social/SNGManager.h"
#include "social_screens/visit/MainSNGUI.h"
#include "ui/hud/FriendGoldArrival.h"
#include "ui/hud/MiniUpgradeButton.h"
#include "ui/hud/TouchBlocker.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "ui/widgets/ResourceUI.h"
#include "world/facilities/markers/UnlockFacilityUI.h"
#include "world/facilities/markers/WorldFacilityUI.h"

namespace pt {
namespace {

constexpr float TickSeconds = 1;
constexpr const char* GroupNames[] = {"topBar", "topMenus", "leftMenus", "rightMenus", "bottomMenus"};

void Fade(Widget& group, bool visible, float time) {
  group.CompleteTweens();
  group.SetTouchable(visible);
  const float alpha = visible ? 1 : 0;
  time > 0 ? void(group.FadeTo(alpha, time)) : group.SetAlpha(alpha);
}

}  // namespace

REGISTER_COMPONENT(MainUI);

void MainUI::OnBuilt() {
  for (const char* name : GroupNames) UICanvasGroups.push_back(Bind<Widget>(name));
  // Labels over the island keep off the HUD's bars and buttons, each by its own shape.
  for (const Ref<Widget>& group : UICanvasGroups) {
    for (const Ref<SceneObject>& part : group->object().children()) {
      if (const Ref<Widget> widget = part->GetComponent<Widget>()) WorldLabel::KeepClearOf(*widget);
    }
  }
  WorldLabel::KeepClearOf(cameraEventSkipButton->widget());
  miniUpgradeButton = Bind<MiniUpgradeButton>("miniUpgradeButton");
  // A friend's island never shows the own buttons, not even in the frames before the HUD is set up.
  if (!SNGManager::IsMyData()) {
    for (const Ref<Widget>& group : UICanvasGroups)
      for (const Ref<SceneObject>& child : group->object().children()) child->SetActive(false);
  }
}

void MainUI::OnUpdate() {
  if (!initialized || !PlayData::HasData() || !SNGManager::IsMyData()) return;
  // Without the logo in front of it, as on the way home from a friend's island, the HUD is seen from its
  // first frame: its buttons are then already the ones the island calls for. The income waits for its tick.
  if (!std::exchange(buttonsRefreshed, true)) RefreshButtons();
  if (sinceTick >= TickSeconds) {
    sinceTick -= TickSeconds;
    Tick();
  }
  UpdateSpecialVisitCatButton();
  UpdateSeasonButton();
  UpdateSuggestionButtons();
  sinceTick += Time::Delta();
}

void MainUI::PreventTouchUntil(int frames) {
  // Every screen that opens asks for it, so the blocker is kept once found, while it stays in the scene.
  static Ref<TouchBlocker> blocker;
  if (!blocker || !blocker->isActiveAndEnabled()) blocker = FindOfType<TouchBlocker>();
  if (blocker) blocker->Block(frames);
}

void MainUI::Init() {
  Bind<ResourceUI>("topBar")->Init();
  worldFacilityUI = FindOfType<WorldFacilityUI>(Search::All);
  unlockFacilityUI = FindOfType<UnlockFacilityUI>(Search::All);
  worldFacilityUI->SetActive(false);
  HideUnlockFacilityUI();
  screenshotUI = Templates::Instantiate<ScreenshotUI>("ui/ScreenshotUI", &object());
  // The developer buttons lead to panels that only the developer build carries.
  const bool developer = Admin::IsOn() && Admin::tools().openPanel;
  adminButton->SetActive(developer);
  adminSNGButton->SetActive(developer);
  if (developer) {
    adminButton->onClick.Add(this, [] { Admin::tools().openPanel(-1); });
    adminSNGButton->onClick.Add(this, [] { Admin::tools().openPanel(Admin::SocialPage); });
  }
  if (developer && Admin::tools().hudReady) Admin::tools().hudReady();
  miniUpgradeButton->Init();
  ShowCameraEventSkipButton(false);
  BindButtons();
  if (!SNGManager::IsMyData()) HideForVisit();
  RefreshFriendButton();
  UpdateAttendance7();
  if (!SNGManager::IsMyData()) {
    // On a friend's island the friend's panel stands in for the own buttons, and fades with them.
    const Ref<Widget> panel = Templates::Instantiate<Widget>(MainSNGUI::Layout, &canvas_overlay->object());
    UICanvasGroups.push_back(panel);
  }
  Bind<FriendGoldArrival>("goldArrival")->Check();
  RefreshChatButton();
  initialized = true;
}

void MainUI::ShowUI(bool visible, float time, bool includeTopUI, bool force) {
  const size_t first = includeTopUI || force ? 0 : 1;
  const bool isAllowed = force || (PlayData::HasData() && PlayData::IsTutorialCompleteAll());
  for (const Ref<Widget>& group : UICanvasGroups | std::views::drop(first))
    Fade(*group, visible && isAllowed, isAllowed ? time : 0);
}

void MainUI::ShowTopUI(bool visible, float time) { Fade(*UICanvasGroups.front(), visible, time); }

void MainUI::ShowCanvasOverlay(bool show) { Fade(*canvas_overlay, show, 0); }

void MainUI::ShowCanvasOverlayOnlyAlpha(bool show) { canvas_overlay->SetAlpha(show ? 1 : 0); }

void MainUI::ShowMiniUpgradeButton(bool visible, bool useTween) {
  miniUpgradeButton->SetActive(visible && SNGManager::IsMyData());
  if (!useTween || !SNGManager::IsMyData()) return;
  visible ? miniUpgradeButton->Refresh() : miniUpgradeButton->Hide();
}

void MainUI::PauseMiniUpgradeButton(bool pause) { miniUpgradeButton->paused = pause; }

void MainUI::StopUpgrade() { miniUpgradeButton->StopUpgrade(); }

void MainUI::SetCameraEventSkipButtonEvent(const Action<>& onButtonPressed) {
  if (!onButtonPressed) return cameraEventSkipButton->onClick.Clear();
  cameraEventSkipButton->onClick.Add(onButtonPressed);
  cameraEventSkipButton->onClick.Add([] { PreventTouchUntil(); });
}

void MainUI::ShowUnlockFacilityUI(Ref<Facility> facility) { unlockFacilityUI->Show(facility); }

void MainUI::HideUnlockFacilityUI() { unlockFacilityUI->SetActive(false); }

void MainUI::HideForVisit() {
  for (const Ref<Widget>& group : UICanvasGroups) {
    for (const Ref<SceneObject>& child : group->object().children()) child->SetActive(false);
  }
  UpdateNoInternet();
  ShowMiniUpgradeButton(false, false);
}

}  // namespace pt
