/*
 * Lists the gifts of GiftManager's box and hands a clicked one to it to be claimed. Each showing
 * starts with a fresh read of the cloud, and the list is drawn from the manager's copy once that
 * read or a claim has ended, whether it succeeded or not.
 */
#include "shop/gifts/GiftPopup.h"

#include "core/network/NetworkManager.h"
#include "online/auth/AuthenticationManager.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/gifts/GiftManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"

namespace pt {

REGISTER_COMPONENT(GiftPopup);
REGISTER_COMPONENT(GiftList);
REGISTER_COMPONENT(GiftItem);

void PopupManager::OpenGiftPopup() {
  if (!SNGManager::IsMyData()) return;
  if (!NetworkManager::IsNetworkAvailable()) return AlertError("required_connection");
  const Ref<AuthenticationManager> auth = AuthenticationManager::Instance();
  if (!auth || !auth->IsUserIdLinked()) return AlertError("authnotlinked");
  Create<GiftPopup>("shop/GiftPopup")->Show();
}

void GiftItem::OnCreate() { button->onClick.Set(this, &GiftItem::OnClickButton); }

void GiftItem::UpdateUI() {
  titleText->SetText(Data.title);
  icon->SetSprite(ImageData::Get(GiftData::IconKey()));
}

void GiftPopup::OnCreate() {
  Popup::OnCreate();
  list->onClickItem.Set(this, &GiftPopup::OnClickItem);
  // The badge is set by a read of its own once the screen is gone.
  onClose.Add(this, [] {
    // A popup closed during a read or a claim would otherwise leave the waiting popup on the
    // screen.
    PopupManager::Instance()->HideWaitingPopup();
    if (const Ref<GiftManager> gifts = GiftManager::Find()) gifts->ShowNoti();
  });
}

void GiftPopup::OnShow() {
  // Hidden until the read ends, so the box is not called empty before its content is known.
  noListLabel.SetActive(false);
  PopupManager::Instance()->ShowWaitingPopup(false);
  // The result is ignored: a failed read leaves the manager's box as it was, and those gifts are
  // listed.
  GiftManager::Instance()->RefreshGift({this, [this](bool) {
                                          PopupManager::Instance()->HideWaitingPopup();
                                          UpdateList();
                                        }});
}

void GiftPopup::UpdateList() {
  const Ref<GiftManager> gifts = GiftManager::Instance();
  list->ShowList(gifts->giftBox.gifts);
  noListLabel.SetActive(gifts->Count() == 0);
}

void GiftPopup::OnClickItem(const Ref<GiftItem>& item) {
  MainUI::PreventTouchUntil(10);
  GiftManager::Instance()->GetGift(item->Data, {this, [this](bool) {
                                                  Log::Warning("GiftPopup OnClickItem!!!!");
                                                  PopupManager::Instance()->HideWaitingPopup();
                                                  // An expired gift vanishes here too, as GetGift
                                                  // drops it from the copy in memory.
                                                  UpdateList();
                                                }});
}

}  // namespace pt
