// The effect items on a cat: the row of candies while the cat sits up for the player, and the badge of a
// running effect.

#include "cat_screens/info/CatInfoPopup.h"
#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/effects/CatEffectItems.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveReason.h"
#include "inventory/items/InvenItemList.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "social/SNGManager.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

// Lets the player feed a held effect item to the cat and shows how long a running effect has left.
// InitCatEffectItems fills the list from the inventory, a click leads through a confirmation to
// UseCatEffectItem, and that applies the item, hides the list and saves. The badge runs apart from
// this: DisplayCatEffectUI replaces the running timer routine with one for the status it is given,
// and the routine compares that status's due tick with the clock once per refresh interval.
constexpr float BadgeRefreshSeconds = 1;

}  // namespace

// Takes inventory entries with a value above 0 whose key is an open CatEffect item. The rows are
// built in the WhenMade callback, so held is captured by value: it must outlast this call.
void CatInfoPopup::InitCatEffectItems() {
  std::vector<std::string> effectItems;
  for (const InvenItemInfo* info : GameData::Instance().OpenInvenItems()) {
    if (info->category == InvenItemCategory::CatEffect) effectItems.push_back(info->name);
  }
  std::vector<std::shared_ptr<InvenItemData>> held;
  for (const auto& entry : PlayData::MyData().InvenItems()) {
    if (entry && entry->value > 0 && Contains(effectItems, entry->key)) held.push_back(entry);
  }
  if (Runtime::IsDebugBuild()) {
    Log::Warning("effectItemInfos:\n" + Strings::Join(effectItems, "\n"));
    std::vector<std::string> keys;
    for (const auto& entry : held) keys.push_back(entry->key);
    Log::Warning("effectItems:\n" + Strings::Join(keys, "\n"));
  }
  catEffectItems->WhenMade([this, held] {
    catEffectItemList->onClickItem.Add(this, &CatInfoPopup::OnClickCatEffectItem);
    catEffectItemList->ShowList(held);
  });
}

bool CatInfoPopup::OffersCatEffectItems() const {
  return cat && SNGManager::IsMyData() && !cat->IsOnCatEffect() && GameData::Instance().useGiantCandy &&
         CatManager::IsMyCat(*data) && CatManager::CanMakeGiantCat();
}

void CatInfoPopup::OnClickCatEffectItem(Ref<InvenItemListItem> item) {
  const std::string key = item->Data->key;
  if (Runtime::IsDebugBuild()) Log::Warning("OnClickCatEffectItem: " + key);
  const std::string name = Locale::Get("CatItem." + key);
  PopupManager& popups = *PopupManager::Instance();
  // The stock is checked again because the list shows what was held when InitCatEffectItems ran.
  if (!PlayData::HaveInvenItem(key, 1))
    return static_cast<void>(popups.Alert(" ", Locale::Get("ui.popup.noItem", name)));
  popups.Confirm(" ", Locale::Get("ui.popup.use.confirm", name), Locale::Get("ui.btn.yes"),
                 Locale::Get("ui.btn.no"), {this, [this, key] { UseCatEffectItem(key); }});
}

void CatInfoPopup::UseCatEffectItem(const std::string& key) {
  // When Use returns false nothing else happens: the list stays open and nothing is saved.
  if (!cat || !CatEffectItems::Use(data->key, key)) return;
  const ItemEffectData* row = GameData::Instance().GetCatEffectFromItem(key);
  if (row && row->effect == CatEffect::Giant) {
    cat->MakeGiantHairball();
    CameraController& camera = *CameraController::Instance();
    camera.StartRoutine(
        camera.RotateFocusTarget(CameraController::defaultFocusCamZoomDist_catInteraction_giant, false));
  }
  catEffectItemListGO.SetActive(false);
  PlayData::SaveToServer(SaveReason::useCandy);
}

void CatInfoPopup::DisplayCatEffectUI(std::shared_ptr<CatEffectStatus> status) {
  // The old routine loops forever, so it must stop first; otherwise it would keep writing its own
  // status to the same badge.
  updateEffectTimerRoutine.Stop();
  if (!status) return catEffectIconGO.SetActive(false);
  StartRoutine(updateEffectTimerRoutine, UpdateCatEffectTimerRoutine(std::move(status)));
}

Routine CatInfoPopup::UpdateCatEffectTimerRoutine(std::shared_ptr<CatEffectStatus> status) {
  while (true) {
    // Worked out afresh from the due tick on each pass, so late wake-ups add no drift. With 5
    // minutes 7 seconds left the text is "05:07"; below zero the badge is hidden, though the loop
    // goes on.
    const TimeSpan remaining = TimeSpan::FromTicks(status->dueTick - Clock::Now().Ticks());
    catEffectIconGO.SetActive(remaining.Ticks() >= 0);
    if (remaining.Ticks() >= 0) {
      // Effects last less than an hour, so the hours are left out.
      catEffectTimerText->SetText(Format("{0:D2}:{1:D2}", remaining.Minutes(), remaining.Seconds()));
      // The sprite key starts with a capital C, the text key below with a small one.
      catEffectIcon->SetSprite(ImageData::Get(Format("CatEffect.{0}", status->effect)));
      catEffectText->SetKey(Format("catEffect.{0}", status->effect));
    }
    co_await Seconds(BadgeRefreshSeconds);
  }
}

}  // namespace pt
