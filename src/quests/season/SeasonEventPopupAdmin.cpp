// The season screen's developer group. Only the developer build shows it.

#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "platform/ui/Button.h"
#include "quests/season/SeasonEventManager.h"
#include "quests/season/SeasonEventPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

constexpr int SandGlasses = 20;

}  // namespace

// The four names in the table each run a method of this class. The fifth button has no such
// method: its handler calls the manager and redraws by itself.
void SeasonEventPopup::BindAdminButtons() {
  const std::pair<const char*, void (SeasonEventPopup::*)()> buttons[] = {
      {"AdminResetEvent", &SeasonEventPopup::AdminResetEvent},
      {"Admin_reset", &SeasonEventPopup::Admin_reset},
      {"Admin_GiveSandGlass", &SeasonEventPopup::Admin_GiveSandGlass},
      {"Admin_SetPoint", &SeasonEventPopup::Admin_SetPoint}};
  for (const auto& [name, operation] : buttons) {
    // The operation is captured by value, since the table is gone by the time a button is pressed.
    Bind<Button>(name)->onClick.Add(this, [this, operation] {
      (this->*operation)();
      MainUI::PreventTouchUntil();
    });
  }
  Bind<Button>("Admin_CompleteAllQuests")->onClick.Add(this, [this] {
    SeasonEventManager::Instance()->Admin_CompleteAllQuests();
    RefreshUI();
    MainUI::PreventTouchUntil();
  });
}

// Redraws after the reset, as the lists and points on screen still show the state before it.
void SeasonEventPopup::AdminResetEvent() {
  SeasonEventManager::Instance()->ResetSeasonInfo();
  RefreshUI();
}

// The same reset without the redraw: the screen changes only at the next RefreshUI.
void SeasonEventPopup::Admin_reset() { SeasonEventManager::Instance()->ResetSeasonInfo(); }

void SeasonEventPopup::Admin_GiveSandGlass() { PlayData::AddSandGlass(SandGlasses, "default"); }

// Text that is not a whole number changes nothing.
void SeasonEventPopup::Admin_SetPoint() {
  PopupManager::Instance()->OpenInputFieldPopup(
      "시즌이벤트포인트 값을 입력하세요", {this, [this](const std::string& text) {
                                             const std::optional<int> points = Strings::TryParseInt(text);
                                             if (!points) return;
                                             // The value is set before the redraw, because
                                             // RefreshUI reads it back for pointText, and before
                                             // the save, so that the save carries the new points.
                                             PlayData::SeasonEventPointData()->value = *points;
                                             RefreshUI();
                                             PlayData::SaveToServer(SaveReason::forceSave);
                                           }});
}

}  // namespace pt
