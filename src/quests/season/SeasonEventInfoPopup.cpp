/*
 * Explains the running season and sells two packs of its points. Showing the popup runs Init,
 * which wires the two buttons, writes titles and prices, swaps in the season's pictures and then
 * writes the season texts. Buying goes through SeasonEventManager, which calls RefreshUI here
 * again after a successful purchase if the popup is still open.
 */
#include "quests/season/SeasonEventInfoPopup.h"

#include "foundation/catalogue/GameData.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Used for the pack titles alone: BuyEventPoint gets the product id and not these amounts, so they
// have to match what the products grant.
constexpr int SmallPackPoints = 20;
constexpr int LargePackPoints = 100;

void SetPrice(Text& text, std::string_view productId) {
  // A product that the catalogue lacks leaves the price text untouched.
  if (const auto product = GameData::FindShopProduct(productId))
    ShopManager::Instance()->UpdatePriceText(*product, text, 1);
}

}  // namespace

REGISTER_COMPONENT(SeasonEventInfoPopup);

void PopupManager::OpenSeasonEventInfoPopupPopup() {
  // A second call while one popup is tracked opens nothing.
  if (!SNGManager::IsMyData() || CurrentSeasonEventInfoPopup) return;
  const auto popup = Create<SeasonEventInfoPopup>("quests/SeasonEventInfoPopup");
  Track(CurrentSeasonEventInfoPopup, popup);
  popup->Show();
}

void SeasonEventInfoPopup::Init() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  buySeasonEventPointSmallBtn->onClick.Set(this, [season] {
    season->BuyEventPoint(seasonEventPointSmall);
    MainUI::PreventTouchUntil();
  });
  buySeasonEventPointLargeBtn->onClick.Set(this, [season] {
    season->BuyEventPoint(seasonEventPointLarge);
    MainUI::PreventTouchUntil();
  });
  const std::string point = season->PointName();
  buySeasonEventPointSmallText->SetText(Locale::Get("ui.buyEventPointTitle", point, SmallPackPoints));
  buySeasonEventPointLargeText->SetText(Locale::Get("ui.buyEventPointTitle", point, LargePackPoints));
  SetPrice(*buySeasonEventPointSmallPriceText, seasonEventPointSmall);
  SetPrice(*buySeasonEventPointLargePriceText, seasonEventPointLarge);
  InitSeasonImages();
  RefreshUI();
}

void SeasonEventInfoPopup::InitSeasonImages() {
  // Without automation the pictures already in the scene stay.
  if (!SeasonEventManager::UseAutomation()) return;
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  seasonTitleBanner->SetSprite(ImageData::Get(season->seasonInfoTitleBGKey()));
  // Picture keys are built from the season's name: a season with the id "2021summer" gives
  // "Season_2021summer.seasonEventPoint" here.
  for (const Ref<Image>& image : ImagesNamed("seasonEventPointIcon"))
    image->SetSprite(ImageData::Get(season->seasonEventPointKey()));
  for (const Ref<Image>& image : ImagesNamed("seasonPtn"))
    image->SetSprite(ImageData::Get(season->seasonEventPtnKey()));
  for (const Ref<Image>& image : ImagesNamed("seasonPtnBG"))
    image->SetSprite(ImageData::Get(season->seasonPointBGKey()));
}

void SeasonEventInfoPopup::RefreshUI() {
  const Ref<SeasonEventManager> season = SeasonEventManager::Instance();
  titleText->SetText(season->SeasonTitle() + " " + season->GetSesonEventPeriodString());
  // The message takes the point name, the points for the whole track and the cost of a repeat
  // claim. With 30 levels in the catalogue the last two would be 20 * 30 = 600 and 50.
  contentsText->SetText(Locale::Get("ui.popup.seasonEventInfoPopup.message", season->PointName(),
                                    SeasonEventManager::PointsPerLevel * SeasonEventManager::MaxEventLevel(),
                                    SeasonEventManager::RepeatClaimPoints));
}

std::vector<Ref<Image>> SeasonEventInfoPopup::ImagesNamed(std::string_view name) const {
  std::vector<Ref<Image>> images;
  // Several pictures may share one name, so this walks the child images and collects the matches.
  // With no match the list is empty and the loops in InitSeasonImages do nothing.
  for (const Ref<Image>& image : object().GetComponentsInChildren<Image>(Search::All))
    if (image->object().name() == name) images.push_back(image);
  return images;
}

}  // namespace pt
