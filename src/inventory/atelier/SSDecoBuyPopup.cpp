/*
 * Sells one decoration through the shop and hands it over. Show keeps the item and opens the
 * popup, OnShow fills the screen from that item, and the confirm button asks the shop for the
 * product. On success the recipe and one copy are granted, saved and logged, then the atelier's
 * craft scene runs and its callback closes the popup and shows the reward.
 */
#include "inventory/atelier/SSDecoBuyPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "foundation/catalogue/DecoItem.h"
#include "foundation/player/PlayData.h"
#include "inventory/atelier/AtelierWork.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

constexpr float CraftEventSeconds = 4;

}  // namespace

REGISTER_COMPONENT(SSDecoBuyPopup);

Ref<SSDecoBuyPopup> PopupManager::OpenSSDecoBuyPopup(const DecoItem& item) {
  if (!SNGManager::IsMyData()) return nullptr;
  const auto popup = Create<SSDecoBuyPopup>("inventory/SSDecoBuyPopup");
  popup->Show(item);
  return popup;
}

void SSDecoBuyPopup::Show(const DecoItem& item) {
  // Only the address is kept, so the item must outlive the popup. It is set before Popup::Show
  // because OnShow reads it.
  decoItem = &item;
  Popup::Show();
}

void SSDecoBuyPopup::OnShow() {
  const std::string& name = decoItem->name;
  SetTitle(Locale::Get("deco." + name));
  SetMessage(Locale::Get("deco." + name + ".desc"));
  decoItemIcon->SetSprite(ImageData::Get("Deco." + name));
  effectInfoListParent->ShowList(DecoManager::GetSSDecoEffects(*decoItem));
}

void SSDecoBuyPopup::OnClickConfirmButton() {
  MainUI::PreventTouchUntil();
  // The camera is on its way to the atelier: a second press would hand it over twice.
  if (handingOver) return;
  ShopManager::TryBuyProduct(Product, {this, &SSDecoBuyPopup::OnBuySuccess});
}

void SSDecoBuyPopup::OnBuySuccess() {
  // Set on success alone, so after a refused purchase the button can be pressed again.
  handingOver = true;
  const DecoItem& item = *decoItem;
  DecoManager::UnlockDeco(item.name);
  DecoManager::MakeDeco(item.name, 1);
  // Saved after both grants, so that the recipe and the copy reach the disk together.
  PlayData::SaveToDisk();
  AnalyticsManager::LogEvent("deco_ss_buy", {{"name", item.name}}, true);
  AnalyticsManager::LogEvent("deco_ss_buy_" + item.name, true);

  PopupManager& popups = *PopupManager::Instance();
  const Ref<SSDecoBuyPopup> self(this);
  // Bound to the popup manager, with self tested first, so the rewards still appear if this popup
  // is already closing.
  AtelierWork::Show("craft", CraftEventSeconds,
                    {&popups, [self, &popups, &item] {
                       if (self && !self->isClosing()) self->Close();
                       popups.ShowRewards(item, 1, false, {&popups, &AtelierWork::RefreshScreens});
                     }});
}

}  // namespace pt
