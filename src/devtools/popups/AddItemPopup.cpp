/*
 * Opens a popup that checks a typed key and count against the catalogues and adds the item to the
 * player's data. The mode picks which catalogue is searched and which grant is called. A mistake
 * raises an alert and leaves the popup open with nothing granted; a success reports the grant and
 * closes it.
 */
#include "devtools/popups/AddItemPopup.h"

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/ItemRows.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(AddItemPopup);

Ref<AddItemPopup> PopupManager::OpenAddItemPopup(bool isCostume) {
  // Gives null when the data at hand is not the player's own, so callers must check the result.
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<AddItemPopup>("devtools/AddItemPopup");
  // The mode goes in before the popup is shown, because OnShow picks its label from it.
  popup->SetMode(isCostume);
  popup->Show();
  return popup;
}

void AddItemPopup::OnShow() {
  okButton->onClick.Set(this, &AddItemPopup::OnClickOKButton);
  if (modeText) modeText->SetText(isCostume ? "Costume part" : "Inventory item");
}

void AddItemPopup::OnClickOKButton() {
  const std::string key = idInputField->text();
  const std::string countText = countInputField->text();
  const std::optional<int> count = Strings::TryParseInt(countText);
  const Ref<PopupManager> popups = PopupManager::Instance();
  // The count is checked before the key, so when both are wrong only the count is reported.
  if (!count) {
    Log::Error("invalid value count: " + countText);
    popups->Alert("오류", "개수가 잘못되었습니다");
    return MainUI::PreventTouchUntil();
  }
  // Stays empty when the grant was made; any text means that nothing was added.
  std::string error;
  if (isCostume) {
    if (const CostumePartData* part = CostumeData::Instance().Find(key))
      PlayData::AddCostumeItem(part->name, *count, "default");
    else
      error = "코스튬 이름이 잘못되었습니다";
  } else {
    const auto items = GameData::Instance().AllInvenItems();
    if (std::ranges::any_of(items, [&](const InvenItemInfo* item) { return item->name == key; }))
      PlayData::AddInvenItem(key, *count, "default");
    else
      error = "아이템 이름이 잘못되었습니다";
  }
  if (!error.empty()) {
    Log::Error("invalid item id: " + key);
    popups->Alert("오류", error);
    return MainUI::PreventTouchUntil();
  }
  popups->Alert("처리 완료", Format("아이템 {0} 를 {1}개 넣었습니다", key, *count));
  Close();
  MainUI::PreventTouchUntil();
}

}  // namespace pt
