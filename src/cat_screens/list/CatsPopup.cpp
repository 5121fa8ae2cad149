/*
 * Lists cats on two tabs, those on the island and every kind in the catalogue, both in one shared
 * sort order, with at most one shop promotion beside them. OnShow draws the promotion and fills
 * the island tab; tab and sort clicks lead back to UpdateList, which rebuilds the visible list.
 * Closing runs RestoreHud, which reads showUIWhenClosing and ShowTopUIWhenClosing, so any path
 * that moves on to another screen sets them before it calls Close.
 */
#include "cat_screens/list/CatsPopup.h"

#include <algorithm>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/player/PlayData.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "shop/ShopManager.h"
#include "shop/screens/ShopPackagePopup.h"
#include "shop/screens/ShopPopup.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TabButton.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

constexpr float FadeSeconds = 1;
// Must match the number of CatSortMode values, since OnSortButtonClick casts a number below it
// back to the enum.
constexpr int SortModeCount = 3;

int RarityOf(const CatData& record) {
  const CatBaseData* kind = record.CatBaseData();
  return kind ? static_cast<int>(kind->grade) : 0;
}

// The resident of that kind, else its visitor, else a record that is never saved.
std::shared_ptr<CatData> RecordOfKind(const std::string& key) {
  const auto isOfKind = [&](const CatData& record) { return record.key == key; };
  if (auto resident = FindFirst(PlayData::Data().ResidentCatDatas(), isOfKind)) return resident;
  if (auto guest = FindFirst(CatManager::Instance()->GuestCatDatas, isOfKind)) return guest;
  return std::make_shared<CatData>(key);
}

}  // namespace

REGISTER_COMPONENT(CatsPopup);

void PopupManager::OpenCatsPopup() {
  // Does nothing unless the data in view is the player's own.
  if (!SNGManager::IsMyData()) return;
  const auto popup = Create<CatsPopup>("cat_screens/CatsPopup");
  popup->Show();
  Track(CurrentCatsPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
}

void CatsPopup::OnCreate() {
  Popup::OnCreate();
  islandTab->onClick.Add(this, [this] { UpdateList(false); });
  allTab->onClick.Add(this, [this] { UpdateList(true); });
  Listen(*residentList);
  sortButton->onClick.Add(this, &CatsPopup::OnSortButtonClick);
  onClose.Add(this, &CatsPopup::RestoreHud);
}

void CatsPopup::Listen(CatList& list) {
  list.onChangeItem.Add(this, &CatsPopup::OnChangeListItem);
  list.onClickItem.Add(this, &CatsPopup::OnClickListItem);
}

// The page is made on first use, so its list cannot be wired in OnCreate as the resident list is.
// The exchange lets only the first call listen; otherwise each visit to the tab would add the
// handlers again.
Ref<CatList> CatsPopup::AllList() {
  const Ref<CatList> list = allPage->Made().FindNearest("allList")->RequireComponent<CatList>();
  if (!std::exchange(allListHeard, true)) Listen(*list);
  return list;
}

void CatsPopup::OnShow() {
  // Sets only the icon and label of the mode. The list is not sorted until UpdateList runs below.
  SetSortMode(sortMode);
  ShowInviteNotiIcon();
  // The advert first, so that the list is filled for the room that is left to it.
  ShowShopEventShopItem();
  UpdateList(false);
  residentCountText->SetText(Format("{0}/{1}", PlayData::Data().ResidentCatDatas().size(),
                                    GameData::Instance().AllCatBaseDatas().size()));
}

void CatsPopup::ShowShopEventShopItem() {
  // Both cells are hidden before the checks, so a promotion from an earlier showing does not stay
  // when there is none now.
  rateUpItem.SetActive(false);
  packageItem.SetActive(false);
  const Ref<TutorialManager> tutorial = TutorialManager::Find();
  if (!PlayData::IsTutorialCompleteAll() || (tutorial && tutorial->IsMiniTutorial())) return;
  const Promotion promotion = DrawPromotion();
  if (promotion.rateUp) {
    rateUpItem.SetActive(true);
    const Ref<RateUpEventItem> banner = rateUpItem->Made().RequireComponent<RateUpEventItem>();
    banner->Init(promotion.rateUp);
    banner->onClick.Set(this, [this] {
      MainUI::PreventTouchUntil(10);
      StartRoutine(OpenShopPopupForRateUp());
    });
  } else if (promotion.package) {
    packageItem.SetActive(true);
    const Ref<ShopPackageItem> bundle = packageItem->Made().RequireComponent<ShopPackageItem>();
    bundle->KeepName();
    bundle->Init(promotion.package);
    bundle->onClick.Set(this, [this, package = promotion.package] {
      MainUI::PreventTouchUntil(10);
      if (const Ref<ShopPackagePopup> screen = PopupManager::Instance()->OpenShopSpecialPackagePopup(package))
        screen->onClose.Add(screen.get(), [] { MainUI::Instance()->ShowUI(true, 0, true); });
      showUIWhenClosing = false;
      Close();
      MainUI::Instance()->ShowUI(false, 0, true);
    });
  }
}

Routine CatsPopup::OpenShopPopupForRateUp() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  popups->OpenShopPopup();
  // The shop opens over several frames, and this popup stays until it is there. The wait also ends
  // if the popup manager is gone.
  co_await Until([popups] { return !popups || popups->IsShopPopupOpen(); });
  co_await Seconds(0.1);
  if (const Ref<ShopPopup> shop = popups ? popups->CurrentShopPopup : nullptr) {
    shop->SnapToLuckyBox();
    // The shop brings back the HUD without its top bar, which it keeps in sight itself; hidden here, the top
    // bar has to come back with the rest, as it does after the package cell's screen.
    shop->onClose.Add(shop.get(), [] { MainUI::Instance()->ShowUI(true, 0, true); });
  }
  MainUI::Instance()->ShowUI(false, 0, true);
  // Set before Close, because RestoreHud reads it on closing and would bring the HUD back over the
  // shop.
  showUIWhenClosing = false;
  Close();
}

// Orders by rarity or by the record's own grade, highest first, and then by level: rarity 3 at
// level 2 comes before rarity 3 at level 1, and both before rarity 2 at level 9. The sort is
// stable, so full ties keep the order they came in. Basic leaves the records untouched.
void CatsPopup::SortCatDatas(Records& records, CatSortMode mode) {
  if (mode == CatSortMode::Basic) return;
  std::ranges::stable_sort(records, std::greater(), [mode](const auto& record) {
    return std::pair(mode == CatSortMode::Rarity ? RarityOf(*record) : record->grade, record->level);
  });
}

CatsPopup::Promotion CatsPopup::DrawPromotion() {
  const Ref<ShopManager> shop = ShopManager::Instance();
  std::vector<std::shared_ptr<ShopProductData>> packages;
  for (const auto& event : shop->eventShopPackageProductInfos) {
    // The server may name a product that this version of the game lacks.
    const auto product = GameData::FindShopProduct(event->id);
    if (product && PTEventInfo::IsOnEvent(event.get()) && !ShopManager::IsShopProductLimitReached(*product)) {
      packages.push_back(product);
    }
  }
  const auto rateUp = shop->CurrentEventRateUpCatInfo();
  // The rate-up banner takes one share among the running packages: with three of them its chance
  // is 1/4. Without packages it is returned directly, so Pick never gets an empty list; if there
  // is no rate-up either, the promotion is empty and no cell is shown.
  if (packages.empty() ||
      (rateUp && PTUtility::TrueOrFalse(1.0f / static_cast<float>(packages.size() + 1)))) {
    return {.rateUp = rateUp};
  }
  return {.package = Random::Pick(packages)};
}

void CatsPopup::UpdateList(bool showAll) {
  // Remembered so that a sort click refills the tab that is open.
  isAll = showAll;
  islandTab->Select(!isAll);
  allTab->Select(isAll);
  residentContainer.SetActive(!isAll);
  allContainer.SetActive(isAll);
  isAll ? ShowAllCats() : ShowInIslandCats();
}

void CatsPopup::ShowInIslandCats() {
  // A copy, so that adding residents and sorting do not disturb the manager's own list. In Basic
  // mode guests therefore come before residents.
  Records records = CatManager::Instance()->GuestCatDatas;
  const auto& residents = PlayData::Data().ResidentCatDatas();
  records.insert(records.end(), residents.begin(), residents.end());
  if (!GameData::IsDeveloperView()) {
    // Kinds that are not open are seen only in the developer view. Records without base data pass
    // here, and CatList::ShowList logs and drops them.
    std::erase_if(records,
                  [](const auto& record) { return record->CatBaseData() && !record->CatBaseData()->isOpen; });
  }
  SortCatDatas(records, sortMode);
  residentList->ShowList(records);
}

void CatsPopup::ShowAllCats() {
  Records records;
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas())
    records.push_back(RecordOfKind(kind->key));
  SortCatDatas(records, sortMode);
  AllList()->ShowList(records);
  // Opening this tab counts as having seen the news that the icon announces.
  HideInviteNotiIcon();
}

void CatsPopup::SetSortMode(CatSortMode mode) {
  sortMode = mode;
  sortModeButtonIcon->SetSprite(ImageData::Get(Format("Sorting.{0}", mode)));
  sortModeText->SetKey(Format("ui.catsPopup.sort.{0}", mode));
}

void CatsPopup::OnSortButtonClick() {
  // Steps to the next mode and wraps around: from 2 it goes to (2 + 1) % 3, which is 0.
  SetSortMode(static_cast<CatSortMode>((static_cast<int>(sortMode) + 1) % SortModeCount));
  UpdateList(isAll);
}

void CatsPopup::OnClickListItem(Ref<CatListItem> item) {
  Log::Warning("CatListItem onClick");
  const Ref<Cat> cat = CatManager::Instance()->FindCat(*item->Data);
  // A cat that is not in the world has nothing for the camera to follow, so its record opens on
  // top and this popup stays open.
  if (!cat) {
    PopupManager::Instance()->OpenCatInfoPopup(item->Data);
    return;
  }
  const Ref<CameraController> camera = CameraController::Instance();
  camera->uiOffsetBase = 0.2f;
  camera->SetFocusTarget(cat->spineTransform);
  PopupManager::Instance()->OpenCatInfoPopup(cat, false);
  // With these two values RestoreHud leaves the HUD hidden but passes false as its last argument,
  // unlike the shop paths, which do not set ShowTopUIWhenClosing.
  showUIWhenClosing = false;
  ShowTopUIWhenClosing = true;
  Close();
}

void CatsPopup::ShowInviteNotiIcon() { inviteNotiIcon.SetActive(CatManager::IsInviteItemCollected()); }

void CatsPopup::HideInviteNotiIcon() {
  // Notes every kind whose items are complete in the player's data before hiding the icon.
  // AddUnique keeps a kind from being entered twice on later visits.
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas()) {
    if (CatManager::IsInviteItemCollected(kind->key))
      AddUnique(PlayData::MyData().InviteItemCollectedCats(), kind->key);
  }
  inviteNotiIcon.SetActive(false);
}

void CatsPopup::RestoreHud() {
  // The last argument is true only if neither flag is set; a close that shows the HUD again passes
  // true and then false.
  MainUI::Instance()->ShowUI(showUIWhenClosing, FadeSeconds, !showUIWhenClosing && !ShowTopUIWhenClosing);
}

}  // namespace pt
