/*
 * Runs the shop's season card, where points for the current season event are sold in two packs.
 * The titles and pictures are chosen once in OnStart. After that a check about once a second shows
 * or hides the card and renews its buttons, prices and texts. ShopPopup can ask for the same
 * update at once through its own UpdateSeasonEventUI, defined here.
 */
#include "shop/screens/ShopSeasonBlock.h"

#include "core/network/NetworkManager.h"
#include "foundation/catalogue/GameData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Time.h"
#include "quests/season/SeasonEventInfoPopup.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

constexpr float CheckSeconds = 1;
// These two counts fill the pack texts only; the purchase itself goes by product ID.
constexpr int SmallPackPoints = 20;
constexpr int LargePackPoints = 100;

void Buy(Button& button, Text& price, const char* productId) {
  // Set replaces the last handler. This runs on every check, and adding instead would pile up
  // handlers, so that one tap would buy many times. The ID is captured as a bare pointer and must
  // outlive the button's handler.
  button.onClick.Set(&button, [productId] {
    NetworkManager::Instance()->SyncAction(Unowned{[productId] {
      SeasonEventManager::Instance()->BuyEventPoint(productId);
      MainUI::PreventTouchUntil();
    }});
  });
  // An unknown product leaves the price text as it was.
  if (const auto product = GameData::FindShopProduct(productId))
    price.SetText(ShopManager::Instance()->PriceText(*product));
}

}  // namespace

REGISTER_COMPONENT(ShopSeasonBlock);

void ShopPopup::UpdateSeasonEventUI() {
  // A shop without a season block is left alone.
  if (const Ref<ShopSeasonBlock> block = object().GetComponentInChildren<ShopSeasonBlock>(Search::All))
    block->UpdateSeasonEventUI();
}

void ShopSeasonBlock::OnStart() {
  InitSeasonEventUI();
  UpdateSeasonEventUI();
}

void ShopSeasonBlock::OnUpdate() {
  seasonEventCheckTimer += Time::Delta();
  // The timer restarts from 0 and drops the excess: frames of 0.4 seconds reach 1.2 and check on
  // every third frame.
  if (seasonEventCheckTimer <= CheckSeconds) return;
  seasonEventCheckTimer = 0;
  UpdateSeasonEventUI();
}

void ShopSeasonBlock::InitSeasonEventUI() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Find();
  // Outside a season, or without automation, the card gets the general title and keeps the
  // pictures it has.
  if (!SeasonEventManager::UseAutomation() || !season || !season->IsSeason()) {
    seasonEventGroupTitleText->SetText(Locale::Get("ui.seasonEventName"));
    return;
  }
  seasonEventGroupTitleText->SetText(Locale::Get(season->seasonEventKey()));
  seasonEventIcon->SetSprite(ImageData::Get(season->seasonEventKey()));
  SetImages("seasonEventPointIcon", season->seasonEventPointKey());
  SetImages("seasonPtn", season->seasonEventPtnKey());
  SetImages("seasonPtnBG", season->seasonPointBGKey());
}

void ShopSeasonBlock::UpdateSeasonEventUI() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Find();
  const bool on = season && season->IsSeason();
  seasonEventCard.SetActive(on);
  // The lines below read the season, which may be null when it is off.
  if (!on) return;
  Buy(*seasonPointSmallButton, *seasonPointSmallPriceText, SeasonEventInfoPopup::seasonEventPointSmall);
  Buy(*seasonPointLargeButton, *seasonPointLargePriceText, SeasonEventInfoPopup::seasonEventPointLarge);
  const std::string point = season->PointName();
  buySeasonEventPointSmallText->SetText(Locale::Get("ui.buyEventPointTitle", point, SmallPackPoints));
  buySeasonEventPointLargeText->SetText(Locale::Get("ui.buyEventPointTitle", point, LargePackPoints));
}

void ShopSeasonBlock::SetImages(std::string_view name, const std::string& spriteKey) {
  // Every image with exactly this name is changed, so "seasonPtn" doesn't touch "seasonPtnBG".
  for (const Ref<Image>& image : object().GetComponentsInChildren<Image>(Search::All))
    if (image->object().name() == name) image->SetSprite(ImageData::Get(spriteKey));
}

}  // namespace pt
