#pragma once

// Makes, places and keeps track of every popup of the main scene. The standard dialogs are defined here; each
// feature's opener is defined beside the screen that it opens, and usually reads:
//
//   if (!SNGManager::IsMyData()) return nullptr;
//   const auto popup = Create<QuestPopup>("quests/QuestPopup");
//   popup->Show();
//   Track(CurrentQuestPopup, popup);
//   PauseAndSetMiniUpgradeButtonCallbak(popup);
//
// An opener that refuses does so quietly, and gives an empty handle.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/PriceData.h"
#include "foundation/singletons/Singleton.h"
#include "ui/popups/Popup.h"

namespace pt {

class AddChatEditPopup;
class AddItemPopup;
class AdditionalSNGProfilePopup;
class AirplanePopup;
class AuthSelectPopup;
class BanUserPopup;
class CatTravelInfoPopup;
class ConfirmFollowPopup;
class InviteFriendConfirmPopup;
class NeedAuthForSngPopup;
class ProfileMessageEditPopup;
class ProfileNameEditPopup;
class SNGBannedUserListPopup;
class SNGChangeProfilePopup;
class SNGEventPopup;
class SNGFriendListPopup;
class SNGInvitedFriendPopup;
class SNGProfilePopup;
class TodayVisitListPopup;
class TravelCatSelectPopup;
class UserChatEditPopup;
class UserChatPopup;
struct FriendInfo;
class Cat;
class CatCostumePopup;
class CatCostumeTradePopup;
class CatData;
class CatInfoPopup;
class CatsPopup;
class CloudPopup;
class ConfirmPopup;
class CostumeBookPopup;
class DecoPresetPopup;
class DecoPresetSaveLoadPopup;
class DrawLotsPopup;
class EditModePopup;
class Facility;
class FacilityBasePopup;
class FacilityUnlockPopup;
class FavoriteCatSelectPopup;
class FloatingEditPopup;
class GiveCostumePopup;
class GetAdditionalOfflineRewardPopup;
class HouseAdPopup;
class IAPSuggestionPopup;
class InputFieldPopup;
class InventoryPopup;
class IslandInfoPopup;
class MiniGame;
class MessagePopup;
class NameEditPopup;
class NoticePopup;
class OfflineGiftPopup;
class ShopPopup;
class ShopPackagePopup;
class ItemInfoPopup;
class ItemDetailLookPopup;
struct CatBaseData;
class EventRateUpCatInfo;
struct ShopProductData;
class OfflineRewardPopup;
class QuestPopup;
class RewardBoxData;
class RewardPopup;
class BuySandGlassPopup;
class RefreshSeasonQuestPopup;
class SeasonEventInfoPopup;
class SeasonEventPopup;
class SSDecoPopup;
class SaveBackupPopup;
class ScreenshotCropUI;
class ScreenshotUI;
class TipPopup;
struct CostumePartData;
struct DecoItem;
struct DecoPresetData;
struct FavoriteCatListItemData;
struct InstalledDecoData;
struct Picture;
struct PoseData;
enum class CatCostumeTradeMode : int;
enum class CostumeBookCategory : int;
enum class CostumeCategory : int;
enum class InventoryShowMode : int;
enum class TradeItemMode : int;
enum class TradeMode : int;
struct InvenItemData;
class TradeCart;
class TradeConfirmPopup;
class DecoItemCountPopup;
class SSDecoBuyPopup;
class DecoItemCraftPopup;
struct DecoSetData;
class TradeItemCountPopup;
class DecoResourceSearchEventPopup;
class DecoResourceSearchPopup;
class ResourceSearchCatSelectPopup;
struct DecoResourceSearchSlotData;

class PopupManager : public Singleton<PopupManager> {
 public:
  using RewardRef = std::shared_ptr<RewardBoxData>;

  // The newest open screen of each kind.
  Ref<Popup> CurrentWaitingPopup;
  Ref<FacilityBasePopup> CurrentFacilityPopup;
  Ref<CatInfoPopup> CurrentCatInfoPopup;
  Ref<QuestPopup> CurrentQuestPopup;
  Ref<CatsPopup> CurrentCatsPopup;
  Ref<FacilityUnlockPopup> CurrentFacilityUnlockPopup;
  Ref<OfflineRewardPopup> CurrentOfflineRewardPopup;
  Ref<OfflineGiftPopup> CurrentOfflineGiftPopup;
  Ref<RewardPopup> CurrentRewardPopup;
  Ref<IslandInfoPopup> CurrentIslandInfoPopup;
  Ref<FavoriteCatSelectPopup> CurrentFavoriteCatSelectPopup;
  Ref<EditModePopup> CurrentEditModePopup;
  Ref<FloatingEditPopup> CurrentFloatingEditPopup;
  Ref<AirplanePopup> CurrentAirplanePopup;
  Ref<HouseAdPopup> CurrentHouseAdPopup;
  Ref<Popup> CurrentDownloadCloudPopup;
  Ref<SSDecoPopup> CurrentSSDecoPopup;
  Ref<TradeConfirmPopup> CurrentTradeConfirmPopup;
  Ref<DecoItemCraftPopup> CurrentDecoItemCraftPopup;
  Ref<DecoItemCountPopup> CurrentDecoItemCountPopup;
  Ref<DecoResourceSearchPopup> CurrentDecoResourceSearchPopup;
  Ref<ResourceSearchCatSelectPopup> CurrentResourceSearchCatSelectPopup;
  Ref<DecoResourceSearchEventPopup> CurrentDecoResourceSearchEventPopup;
  Ref<ShopPopup> CurrentShopPopup;
  Ref<CatCostumePopup> CurrentCatCostumePopup;
  Ref<CatCostumeTradePopup> CurrentCatCostumeTradePopup;
  Ref<InventoryPopup> CurrentInventoryPopup;
  Ref<ItemInfoPopup> CurrentItemInfoPopup;
  Ref<GiveCostumePopup> CurrentGiveCostumePopup;
  Ref<TravelCatSelectPopup> CurrentTravelCatSelectPopup;
  Ref<SeasonEventPopup> CurrentSeasonEventPopup;
  Ref<SeasonEventInfoPopup> CurrentSeasonEventInfoPopup;
  Ref<DrawLotsPopup> CurrentDrawLotsPopup;
  Ref<IAPSuggestionPopup> CurrentIAPSuggestionPopup;
  Ref<NoticePopup> CurrentNoticePopup;
  Ref<ItemDetailLookPopup> CurrentItemDetailLookPopup;
  Ref<DecoPresetPopup> CurrentDecoPresetPopup;
  Ref<CostumeBookPopup> CurrentCostumeBookPopup;
  // The social side.
  Ref<SNGFriendListPopup> CurrentSNGFriendListPopup;
  Ref<SNGInvitedFriendPopup> CurrentSNGInvitedFriendPopup;
  Ref<SNGProfilePopup> CurrentSNGProfilePopup;
  Ref<SNGChangeProfilePopup> CurrentSNGChangeProfilePopup;
  Ref<SNGEventPopup> CurrentSNGEventPopup;
  Ref<ProfileNameEditPopup> CurrentProfileNamePopup;
  Ref<ProfileMessageEditPopup> CurrentProfileMessagePopup;
  Ref<UserChatPopup> CurrentUserChatpopup;
  Ref<BanUserPopup> CurrentBanUserPopup;

  bool IsWaitingPopupOpen() const { return static_cast<bool>(CurrentWaitingPopup); }
  bool IsFacilityPopupOpen() const { return static_cast<bool>(CurrentFacilityPopup); }
  bool IsCatInfoPopupOpen() const { return static_cast<bool>(CurrentCatInfoPopup); }
  bool IsQuestPopupOpen() const { return static_cast<bool>(CurrentQuestPopup); }
  bool IsShopPopupOpen() const { return static_cast<bool>(CurrentShopPopup); }
  bool IsCatsPopupOpen() const { return static_cast<bool>(CurrentCatsPopup); }
  bool IsCatCostumePopupOpen() const { return static_cast<bool>(CurrentCatCostumePopup); }
  bool IsCatCostumeTradePopupOpen() const { return static_cast<bool>(CurrentCatCostumeTradePopup); }
  bool IsInventoryPopupOpen() const { return static_cast<bool>(CurrentInventoryPopup); }
  bool IsItemInfoPopupOpen() const { return static_cast<bool>(CurrentItemInfoPopup); }
  bool IsGiveCostumePopupOpen() const { return static_cast<bool>(CurrentGiveCostumePopup); }
  bool IsFacilityUnlockPopupOpen() const { return static_cast<bool>(CurrentFacilityUnlockPopup); }
  bool IsOfflineRewardPopupOpen() const { return static_cast<bool>(CurrentOfflineRewardPopup); }
  bool IsOfflineGiftPopupOpen() const { return static_cast<bool>(CurrentOfflineGiftPopup); }
  bool IsRewardPopupOpen() const { return static_cast<bool>(CurrentRewardPopup); }
  bool IsIslandInfoPopupOpen() const { return static_cast<bool>(CurrentIslandInfoPopup); }
  bool IsFavoriteCatSelectPopupOpen() const { return static_cast<bool>(CurrentFavoriteCatSelectPopup); }
  bool IsTravelCatSelectPopupOpen() const { return static_cast<bool>(CurrentTravelCatSelectPopup); }
  bool IsSeasonEventPopupOpen() const { return static_cast<bool>(CurrentSeasonEventPopup); }
  bool IsSeasonEventInfoPopupOpen() const { return static_cast<bool>(CurrentSeasonEventInfoPopup); }
  bool IsDrawLotsPopupOpen() const { return static_cast<bool>(CurrentDrawLotsPopup); }
  bool IsEditModePopupOpen() const { return static_cast<bool>(CurrentEditModePopup); }
  bool IsFloatingEditPopupOpen() const { return static_cast<bool>(CurrentFloatingEditPopup); }
  bool IsCurrentIAPSuggestionPopupOpen() const { return static_cast<bool>(CurrentIAPSuggestionPopup); }
  bool IsAirplanePopupOpen() const { return static_cast<bool>(CurrentAirplanePopup); }
  bool IsNoticePopupOpen() const { return static_cast<bool>(CurrentNoticePopup); }
  bool IsItemDetailLookPopupOpen() const { return static_cast<bool>(CurrentItemDetailLookPopup); }
  bool IsHouseAdPopupOpen() const { return static_cast<bool>(CurrentHouseAdPopup); }
  bool IsDownloadCloudPopupOpen() const { return static_cast<bool>(CurrentDownloadCloudPopup); }
  bool IsSSDecoPopupOpen() const { return static_cast<bool>(CurrentSSDecoPopup); }
  bool IsDecoPresetPopupOpen() const { return static_cast<bool>(CurrentDecoPresetPopup); }
  bool IsDecoItemCraftPopupOpen() const { return static_cast<bool>(CurrentDecoItemCraftPopup); }
  bool IsDecoItemCountPopupOpen() const { return static_cast<bool>(CurrentDecoItemCountPopup); }
  bool IsDecoResourceSearchPopupOpen() const { return static_cast<bool>(CurrentDecoResourceSearchPopup); }
  bool IsDecoResourceSearchEventPopupOpen() const {
    return static_cast<bool>(CurrentDecoResourceSearchEventPopup);
  }

  Ref<SceneObject> DefaultPopupUILayer() const { return popupUILayerOverlay; }
  // Whether a popup lies on top of either layer.
  bool ExistPopup() const;

  // Makes the popup and puts it on the back-key stack, but does not show it.
  Ref<Popup> CreatePopup(std::string_view layout, const Action<>& onClose = {},
                         bool forceUseCanvasCamera = false);
  Ref<Popup> CreatePopup(Ref<SceneObject> parent, std::string_view layout, const Action<>& onClose = {});
  template <class T>
  Ref<T> Create(std::string_view layout, const Action<>& onClose = {}) {
    return CreatePopup(layout, onClose)->object().template RequireComponent<T>();
  }
  Ref<Popup> OpenPopup(std::string_view layout);
  void RemovePopup(Ref<Popup> popup);

  // Fills one of the fields above until the popup closes.
  template <class Field, class T>
  void Track(Ref<Field>& field, Ref<T> popup) {
    field = popup;
    popup->onClose.Add(this, [&field] { field = nullptr; });
  }
  // Keeps the upgrade suggestion out of the way until the popup closes.
  void PauseAndSetMiniUpgradeButtonCallbak(Ref<Popup> popup);

  // Standard dialogs. They take finished texts; an empty button text keeps the layout's.
  Ref<Popup> Alert(std::string_view title, std::string_view message, const Action<>& onClose = {});
  // Looks up "ui.popup.error.<error>" and "ui.popup.<title>".
  void AlertError(std::string_view error, const Action<>& onClose = {},
                  std::string_view title = "error.title");
  Ref<ConfirmPopup> Confirm(std::string_view title, std::string_view message,
                            std::string_view confirmButtonText, std::string_view cancelButtonText,
                            const Action<>& onConfirm, const Action<>& onClose = {},
                            bool useCanvasCamera = false);
  Ref<ConfirmPopup> Confirm(std::string_view title, std::string_view message,
                            std::string_view confirmButtonText, std::string_view cancelButtonText,
                            const Action<>& onConfirm, CurrencyType currency, int price,
                            const Action<>& onClose = {});
  // A toast with no delay stays until its owner closes it.
  Ref<MessagePopup> OpenMessagePopup(std::string_view message, float delay = 0, float topMargin = 0,
                                     float bottomMargin = 0, bool showNext = true);
  Ref<MessagePopup> OpenMessagePopup(Ref<SceneObject> parent, std::string_view message, float delay = 0,
                                     float topMargin = 0, float bottomMargin = 0, bool showNext = true);
  Ref<MessagePopup> OpenMessagePopup(std::string_view message, float delay, Alignment vertical);
  Routine OpenMessageAndWaitForClick(std::string message, float topMargin = 0, float bottomMargin = 0,
                                     float preDelay = 0.5f, float closeDelay = 0);
  Ref<Popup> ShowWaitingPopup(bool useTransparent = false);
  void HideWaitingPopup();
  Ref<InputFieldPopup> OpenInputFieldPopup(std::string title, const Action<const std::string&>& callback);
  // The developer build's item grant, defined beside it; only the developer panel calls it.
  Ref<AddItemPopup> OpenAddItemPopup(bool isCostume);
  Ref<Popup> OpenATTPopup(const Action<>& onClose);

  // Rewards. These show what was granted; they grant nothing.
  void ShowRewards(const RewardRef& reward, const Action<>& onClose = {}, bool isGacha = false);
  void ShowRewards(const std::vector<RewardRef>& rewards, const Action<>& onClose, bool showResult,
                   bool isGacha = false);
  void ShowRewards(const PoseData& pose, const Action<>& onClose = {});
  void ShowRewards(const DecoItem& decoItem, int amount = 1, bool isRecipe = false,
                   const Action<>& onClose = {});
  void ShowRewards(double gold, const Action<>& onClose = {});
  Ref<OfflineRewardPopup> OpenOfflineRewardPopup(const Action<>& onClose);
  Ref<OfflineGiftPopup> OpenOfflineGiftPopup(const std::vector<RewardRef>& offlineRewards);
  Ref<GetAdditionalOfflineRewardPopup> OpenGetAdditionalOfflineRewardPopup(std::string_view title,
                                                                           std::string_view message,
                                                                           const Action<>& onConfirm,
                                                                           const Action<>& onWatchAd);

  // The island.
  Ref<FacilityBasePopup> OpenFacilityPopup(Ref<Facility> facility);
  Ref<FacilityUnlockPopup> OpenFacilityUnlockPopup(Ref<Facility> facility);
  Ref<FavoriteCatSelectPopup> OpenFavoriteCatSelectPopup(const FavoriteCatListItemData& data, int index,
                                                         bool isChangeCat = false);
  void OpenIslandInfoPopup();
  void OpenTransferPopup();
  Ref<AirplanePopup> OpenAirplanePopup();
  Ref<EditModePopup> OpenEditModePopup();
  Ref<FloatingEditPopup> OpenFloatingEditPopup(Ref<EditModePopup> editModePopup, const DecoItem& decoItem,
                                               std::shared_ptr<InstalledDecoData> installedDeco);
  Ref<SSDecoPopup> OpenDecoSSPopup(const DecoItem& decoItem);
  // Online only; the two dialogs take a slot of the save's presets.
  Ref<DecoPresetPopup> OpenDecoPresetPopup();
  Ref<DecoPresetSaveLoadPopup> OpenDecoPresetSavePopup(std::shared_ptr<DecoPresetData> slot);
  Ref<DecoPresetSaveLoadPopup> OpenDecoPresetLoadPopup(std::shared_ptr<DecoPresetData> slot);

  // Cats.
  Ref<CatInfoPopup> OpenCatInfoPopup(Ref<Cat> cat, bool hideUI = false);
  Ref<CatInfoPopup> OpenCatInfoPopup(std::shared_ptr<CatData> data);
  void OpenAdditionalCatInfoPopup(const std::string& catName);
  void OpenCatsPopup();
  Ref<NameEditPopup> OpenNameEditPopup(std::shared_ptr<CatData> data, bool invite);
  // Costumes. The hand-over and its confirmation work on the own island only.
  Ref<CatCostumePopup> OpenCatCostumePopup(Ref<Cat> cat);
  Ref<CatCostumeTradePopup> OpenCatCostumeTradePopup(Ref<Cat> cat, CatCostumeTradeMode showMode,
                                                     CostumeCategory category, bool selectCostumeSetTab);
  Ref<GiveCostumePopup> OpenGiveCostumePopup(std::shared_ptr<CatData> data,
                                             std::vector<CostumePartData*> parts, bool isReturnCostume);
  void OpenCostumeBonusInfoPopup();
  // Over the open cat panel, for its cat.
  void OpenGradeInfoPopup();
  void OpenCostumeBookPopup(CostumeBookCategory mode);
  // On the tab of every source.
  void OpenCostumeBookPopup();
  void OpenCostumeTrackingPopup(const std::string& costumeName, bool isInInventory,
                                std::vector<std::shared_ptr<CatData>> equippedCats,
                                std::vector<std::shared_ptr<CatData>> ownedOnlyCats);
  // The same, for where the player's part is now: the chest, the resident cats that wear it, those that own
  // it.
  void OpenCostumeTrackingPopup(const std::string& costumeName);

  // The bag, the market, the atelier and the resource search.
  void OpenInventoryPopup();
  Ref<Popup> OpenInventoryPopup(InventoryShowMode mode, std::shared_ptr<CatData> cat,
                                CostumeCategory category, bool selectCostumeSetTab);
  void OpenTradePopup();
  Ref<TradeItemCountPopup> OpenTradeItemCountPopup(std::shared_ptr<InvenItemData> item, TradeMode mode,
                                                   const Action<int>& onCount);
  Ref<TradeItemCountPopup> OpenTradeItemCountPopup(CostumePartData& part, TradeMode mode,
                                                   const Action<int>& onCount);
  Ref<TradeConfirmPopup> OpenTradeConfirmPopup(TradeItemMode items, TradeMode mode,
                                               std::shared_ptr<TradeCart> buy,
                                               std::shared_ptr<TradeCart> sell, int total);
  Ref<DecoItemCraftPopup> OpenDecoItemCraftPopup(DecoSetData& set);
  Ref<DecoItemCountPopup> OpenDecoItemCountPopup(const DecoItem& item);
  Ref<SSDecoBuyPopup> OpenSSDecoBuyPopup(const DecoItem& item);
  Ref<DecoResourceSearchPopup> OpenDecoResourceSearchPopup();
  Ref<ResourceSearchCatSelectPopup> OpenResourceSearchCatSelectPopup(
      std::shared_ptr<DecoResourceSearchSlotData> slot, const Action<>& onConfirmed);
  Ref<DecoResourceSearchEventPopup> OpenDecoResourceSearchEventPopup_SendCats(
      std::shared_ptr<DecoResourceSearchSlotData> slot);
  Ref<DecoResourceSearchEventPopup> OpenDecoResourceSearchEventPopup_ArriveCats(
      std::shared_ptr<DecoResourceSearchSlotData> slot);

  // Quests, settings and screenshots.
  void OpenQuestPopup();
  void OpenAttendancePopup();
  // The season screens, while a season runs.
  void OpenSeasonEventPopup();
  void OpenSeasonEventInfoPopupPopup();
  Ref<RefreshSeasonQuestPopup> OpenRefreshSeasonQuestPopup(std::string_view title, std::string_view message,
                                                           const Action<>& onConfirm);
  Ref<BuySandGlassPopup> OpenBuySandGlassPopup(std::string_view title, std::string_view message,
                                               const Action<>& onConfirm);
  void OpenMiniGameSelectPopup(bool rewardTab = false);
  Ref<MiniGame> OpenMiniGameCatch();
  void OpenMiniGamePausePopup();
  void OpenMiniGameGameOverPopup(bool canContinue);
  void ShowMiniGameHelpPopup(const std::string& gameId);
  void ShowNoticeTextPopup();
  void ShowNoticeImagePopup(bool forceRefresh);
  void OpenSettingsPopup();
  Ref<ScreenshotCropUI> OpenScreenshotCropPopup(Ref<ScreenshotUI> screenshotUI,
                                                const Picture& originalTexture);

  // The shop. A product priced in gems asks first.
  void OpenShopPopup();
  void ShowBuyItemPopup(const std::shared_ptr<ShopProductData>& data);
  void OpenShopLuckyBoxPopup();
  void OpenShopRateUpLuckyBoxPopup(std::shared_ptr<EventRateUpCatInfo> info);
  void OpenShopCostumeBoxPopup();
  // The bundle screens, with the cat that comes with the bundle.
  Ref<ShopPackagePopup> OpenShopCostumePackagePopup(std::shared_ptr<ShopProductData> data);
  Ref<ShopPackagePopup> OpenShopSpecialPackagePopup(std::shared_ptr<ShopProductData> data);
  // What an item is for, and a closer look at a cat or a costume.
  Ref<ItemInfoPopup> OpenItemInfoPopup(std::shared_ptr<InvenItemData> itemData);
  Ref<ItemDetailLookPopup> OpenItemDetailLookPopup(const CatBaseData& catBaseData);
  Ref<ItemDetailLookPopup> OpenItemDetailLookPopup(std::vector<std::string> costumeKeys);
  Ref<ItemDetailLookPopup> OpenItemDetailLookPopup(const CatBaseData& catBaseData,
                                                   std::vector<std::string> costumeKeys);
  // A timed offer; with `checkLimitReached` nothing opens for a product already taken up to its limit.
  void OpenIAPSuggestionPopupPopup(const std::string& shopItemID, bool checkLimitReached);
  void OpenCouponPopup();
  void OpenGiftPopup();
  void OpenDrawLotsPopup();
  // The drop rates of the item box, of the item box with its featured cat, and of the costume box.
  void OpenItemRateInfoPopup();
  void OpenRateUpItemRateInfoPopup();
  void OpenCostumeRateInfoPopup();
  // What the featured box's ceiling promises.
  void OpenLuckyBoxCeilingInfoPopup();

  // The social side. Each is defined beside the screen it opens.
  // Friends: the list asks for a signed-in player with a friend code and a nickname first.
  void OpenSNGFriendListPopup();
  Ref<NeedAuthForSngPopup> OpenAuthForSngPopup();
  void OpenSNGInvitedFriendPopup();
  void OpenInviteConfirmPopup();
  void OpenConfirmFollowPopup(const FriendInfo& fi);
  // Profiles. The change dialog takes the picture made in the screenshot mode.
  void OpenSNGProfilePopup();
  void OpenAdditionalSNGProfilePopup();
  void OpenSNGChangeProfilePopup(Ref<ScreenshotUI> screenshot, const Picture& tex);
  Ref<ProfileNameEditPopup> OpenProfileNameEditPopup();
  Ref<ProfileMessageEditPopup> OpenProfileDescEditPopup();
  // Visits, friends' actions and travelling cats.
  void OpenSNGCatTravelResultPopup();
  void OpenSNGEventPopupOnMyIsland();
  Ref<TravelCatSelectPopup> OpenTravelCatSelectPopup();
  Ref<CatTravelInfoPopup> OpenCatTravelInfoPopup();
  Ref<TodayVisitListPopup> OpenTodayVisitlistPopup();
  // The public chat and the lines left on cats.
  Ref<UserChatPopup> OpenUserChat();
  void OpenUserChatEditPopup();
  Ref<AddChatEditPopup> OpenAddChatEditPopup();
  // Blocks and reports. Nothing opens for an empty uid, the player's own, or before sign-in; a finished block
  // lands in the save's block list once. Closing a report on a friend's island offers the way home.
  Ref<BanUserPopup> OpenBanUserPopup(const std::string& uid, const std::string& snsId,
                                     const std::string& nickname, const Action<>& onBanComplete = {});
  void OpenReportPopup(const std::string& uid, const std::string& snsId, const std::string& nickname);
  Ref<SNGBannedUserListPopup> OpenBannedUserListPopup();
  // Says what the social side is; the first time, the device remembers that it was said.
  void OpenSNGUnlockInfoPopup();

  // Ads, the account and the cloud save.
  void OpenAdConfirmPopup(std::string_view title, std::string_view message, const Action<>& onConfirm,
                          const Action<>& onWatchAd);
  Ref<HouseAdPopup> OpenHouseAdPopup();
  Ref<TipPopup> OpenTipPopup();
  // The studio's other games. It sits on the overlay layer by itself, off the back key's stack.
  void OpenOtherAppsPopup();
  Ref<AuthSelectPopup> OpenAuthSelectPopup();
  Ref<SaveBackupPopup> OpenSaveBackupPopup(bool toSave = true);
  Ref<CloudPopup> OpenCloudPopup(const std::string& serverDataString, bool force = false);
  void OpenForceDownloadCloudDataPopup(const std::string& serverDataString);
  void OpenRequireDownloadCloudDataPopup(const std::string& serverDataString);

 private:
  Ref<Popup> Place(Ref<SceneObject> parent, std::string_view layout, const Action<>& onClose,
                   bool onCameraLayer);

  Bound<SceneObject> popupUILayerOverlay{this, "popupUILayerOverlay"};
  Bound<SceneObject> popupUILayerCamera{this, "popupUILayerCamera"};
};

}  // namespace pt
