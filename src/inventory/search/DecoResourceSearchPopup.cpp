/*
 * Opens the search screen over the hidden HUD and keeps the two search slots in the player's save
 * fit to be shown. On show, InitSearchData first repairs the list of slots and works out whether
 * the second is open; then each slot object is handed to its item, and UpdateUI has both items
 * draw themselves. The slots live in PlayData and the items hold on to the objects they were
 * given, so replacing the list means handing them out again.
 */
#include "inventory/search/DecoResourceSearchPopup.h"

#include "foundation/player/PlayData.h"
#include "foundation/save/SaveData.h"
#include "inventory/search/DecoResourceSearchSlotItem.h"
#include "inventory/search/ResourceSearchManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float HudFadeSeconds = 1;
// The second slot can be bought from the third island on.
constexpr int SecondSlotIsland = 2;

}  // namespace

REGISTER_COMPONENT(DecoResourceSearchPopup);

Ref<DecoResourceSearchPopup> PopupManager::OpenDecoResourceSearchPopup() {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<DecoResourceSearchPopup>("inventory/DecoResourceSearchPopup");
  popup->Show();
  Track(CurrentDecoResourceSearchPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

void DecoResourceSearchPopup::OnCreate() {
  Popup::OnCreate();
  resetAllButton.SetActive(Runtime::IsDebugBuild());
  resetAllButton->onClick.Add(this, &DecoResourceSearchPopup::AdminResetAllSearchData);
  ResourceSearchManager::Instance()->Init();
}

void DecoResourceSearchPopup::OnShow() {
  MainUI::Instance()->ShowUI(false, HudFadeSeconds, false);
  onClose.Add(this, [] { MainUI::Instance()->ShowUI(true, HudFadeSeconds, true); });
  // Has to come before the slots are read: at() throws on a list with fewer than two.
  InitSearchData();
  const auto& slots = PlayData::MyData().ResourceSearchData();
  slot0->Init(slots.at(0));
  slot1->Init(slots.at(1));
  UpdateUI();
}

Ref<SceneObject> DecoResourceSearchPopup::StartButton() const { return slot0->StartButton(); }

void DecoResourceSearchPopup::UpdateUI() {
  Log::Info("DecoResourceSearchPopup UpdateUI");
  slot0->UpdateUI();
  slot1->UpdateUI();
}

void DecoResourceSearchPopup::InitSearchData() {
  auto& slots = PlayData::MyData().ResourceSearchData();
  if (slots.size() < 2) ResetSearchData();
  if (!slots.at(1)) slots.at(1) = std::make_shared<DecoResourceSearchSlotData>();
  DecoResourceSearchSlotData& second = *slots.at(1);
  if (PlayData::MyData().CurrentIslandIndex() < SecondSlotIsland) {
    second.isOpen = false;
    second.canUnlock = false;
  } else {
    second.canUnlock = true;
  }
  // Checked after the island because it overrides it: on island index 1 with the atelier at level
  // 2, the lines above close the slot and these open it again.
  const Ref<Facility> atelier = FacilityManager::Instance()->Atelier();
  if (atelier && atelier->data->level > 1) {
    second.isOpen = true;
    second.canUnlock = true;
  }
  PlayData::SetDirty();
}

void DecoResourceSearchPopup::ResetSearchData() {
  if (!SNGManager::IsMyData()) return;
  SharedList<DecoResourceSearchSlotData> slots = {std::make_shared<DecoResourceSearchSlotData>(),
                                                  std::make_shared<DecoResourceSearchSlotData>()};
  for (const auto& slot : slots) slot->Reset();
  // The first slot's flags are set after Reset, so that they hold whatever Reset does to them.
  slots.front()->isOpen = true;
  slots.front()->canUnlock = true;
  PlayData::MyData().SetResourceSearchData(std::move(slots));
}

void DecoResourceSearchPopup::AdminResetAllSearchData() {
  MainUI::PreventTouchUntil();
  ResetSearchData();
  // The reset made new slot objects; without another Init the items would go on drawing the old
  // ones.
  slot0->Init(PlayData::MyData().ResourceSearchData().at(0));
  slot1->Init(PlayData::MyData().ResourceSearchData().at(1));
  UpdateUI();
}

}  // namespace pt
