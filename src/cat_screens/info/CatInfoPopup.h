#pragma once

// The panel of one cat, under the cat itself. It is also shown for a record alone, from the cat list.
//
//   CatInfoPopup.cpp             opening, closing and choosing what to draw
//   CatInfoPopupInteraction.cpp  the talk balloon and the widgets of petting
//   CatInfoPopupTreats.cpp       treats and the grade-up
//   CatInfoPopupInvite.cpp       the invitation
//   CatInfoPopupSocial.cpp       the tabs and what friends see
//   CatInfoPopupPoses.cpp        the pose slots and the poses to play
//   CatInfoPopupEffects.cpp      the effect items and the badge of a running effect
//   CatInfoPopupEvent.cpp        a special visitor's gift and the sale it tells of

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/CatAnimState.h"
#include "foundation/save/FriendAction.h"
#include "foundation/save/MessengerCatData.h"
#include "foundation/utility/CooldownChecker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Later.h"
#include "social/SocialRecords.h"
#include "ui/popups/Popup.h"

namespace pt {

class CaptureAndBlurUI;
class Cat;
class CatData;
class CatInteraction;
class CatPopupTitle;
class CatPoseUI;
class InvenItemList;
class InvenItemListItem;
class PoseInteractionList;
class PoseInteractionListItem;
struct CatEffectStatus;
class ExButton;
class InviteConditionListUI;
class ProgressGauge;
class ScrollView;
class ShopPackageItem;
struct ShopProductData;
class TabButton;
struct ThumbnailData;
class UpgradeButton;

class CatInfoPopup : public Popup {
 public:
  enum class TabMode { Default, Diary };

  // Empty when only a record is shown.
  Ref<Cat> cat;
  bool otherBalloonsHidden = false;
  std::shared_ptr<CatData> data;
  bool showUIWhenClosing = true;
  // While set, the balloon keeps its line.
  bool lockTalkChange = false;
  float talkUIShowTime = 15;
  // Treats for each feeding step.
  int LevelUpChuruAmount = 1;
  // Set by the opener for a special visitor: what its sale offers.
  bool isPackageEvent = false;
  bool isCostumeEvent = false;

  // With `hideUI` the panel stays invisible until the photo mode ends.
  void Show(Ref<Cat> shown, bool hideUI);
  void Show(std::shared_ptr<CatData> record);
  void UpdateDisplay();
  void Refresh() { UpdateDisplay(); }
  void UpdateCatName();
  void ChangeTab(TabMode mode);
  // Leaves the camera on the cat.
  void CloseWithKeepFocus();

  // The developer build's operations on the cat shown (CatInfoPopupAdmin.cpp). A level never falls below 1.
  void Admin_LvUp(int count = 1);
  void Admin_LvDown(int count = 1);
  void AddCatItem(int count);

  // The invitation's window, made when first shown. The window itself and its parts, for the tutorial.
  Bound<Later> invitation{this, "inviteWindow"};
  LaterPart<SceneObject> inviteWindow{invitation, ""};
  LaterPart<InviteConditionListUI> inviteConditionList{invitation, "inviteConditionList"};
  LaterPart<ExButton> inviteButton{invitation, "inviteButton"};
  Bound<UpgradeButton> levelUpButton{this, "levelUpButton"};
  Ref<UpgradeButton> LevelUpButton() const;
  // The image of each treat-amount button, in the order 1, 5, 20.
  std::vector<Ref<Image>> churuAmountSelectImages() const;
  void EnableChangePopupButton(bool enabled) { changePopupButton->SetEnabled(enabled); }
  void EnableChangeCatButton(bool enabled);
  void SelectPrev() { SelectCat(-1); }
  void SelectNext() { SelectCat(+1); }
  // The cat `increment` places from `from` in `cats`, round the ends; one that is not in the list stands just
  // before the first. The wardrobe's arrows take the same turns.
  static Ref<Cat> NextCat(const std::vector<Ref<Cat>>& cats, const Ref<Cat>& from, int increment);
  Bound<CatPoseUI> poseUI{this, "poseUI"};
  // The poses to play and the candies to give are made the first time that the cat sits up for the player.
  Bound<Later> poseWindow{this, "poseWindow"};
  LaterPart<PoseInteractionList> poseInteractionList{poseWindow, "poseInteractionList"};
  Bound<SceneObject> catEffectIconGO{this, "catEffectIconGO"};
  Bound<SceneObject> catEffectItemListGO{this, "catEffectItemListGO"};

  // Petting. The cat's interaction works these; place them with Widget::SetScreenPosition.
  Bound<SceneObject> rubGaugeGO{this, "rubGaugeGO"};
  Bound<Image> rubGauge{this, "rubGauge"};
  Bound<Widget> rubArea{this, "rubArea"};
  Bound<Widget> rubHand{this, "rubHand"};
  Bound<Widget> touchHand{this, "touchHand"};
  Bound<Text> stateDescriptionText{this, "stateDescriptionText"};
  // The seconds for which the hint line stays.
  float descriptionTimer = 0;

  void ShowDescription(float time) { descriptionTimer = time; }
  void DisplayCatTalk(const std::string& talkStr);
  void DisplayUpdatableUI(Ref<CatInteraction> interaction);
  void HideInteractionUI();
  // Slides the panel out of the hand's way, and back.
  void EventHalfHideUI(bool moveDown);
  bool IsInteractionMode() const { return isMovedDown; }
  void PlayTouchEffect();
  void HideTouchEffect() { touchEffect.SetActive(false); }

  // ---- Gifts and requests: hearts for a friend's cat or a visiting travelling cat, a friend's cat's request
  // and the reward for petting it (CatInfoPopupGifts.cpp).
  void OnClickGiveHeartButton(Ref<Button> btn);
  void SetQuestGiveButtonText();
  void OnClickQuestGiveButton();
  void OnClickGiveChuruButton();
  void FriendCatTouched(Vec3 dropPos);
  void SngCatQuestCompleted();
  // ---- End of gifts and requests.

  // ---- The social window: an own cat's diary, another player's travelling cat staying here, and a
  // friend's cat on the friend's island, with the lines left on each (CatInfoPopupSocial.cpp).

  // One row of the line list, with the one source it shows.
  struct MessengerCatChatItem {
    Ref<SceneObject> obj;
    std::shared_ptr<FriendMessage> chatData;
    std::shared_ptr<FriendAction> friendAction;
    std::shared_ptr<ChatHistoryData> chatHistoryData;
    Ref<Image> thumbnail;
  };

  void InitMessengerCatInfo();
  void InitFriendActionOnFriendIsland();
  void UpdateSocialUIOnMyCat();
  void UpdateSocialUI();
  // The next page of the shown cat's diary; nothing once a page came back empty.
  void GetCatChatMore();
  void AddChatMore(const std::string& uid, const std::string& catKey, std::int64_t maxTick,
                   const std::vector<ChatHistoryData>& chatList);
  void UpdateHeartCountText();
  void UpdateReplyText();
  void GetThumbnail(const std::string& uid);
  void InitChatInputField();
  void OnAddChat(const std::string& chatText);
  void AddChatObj(bool insert, const std::string& nickname, const std::string& message,
                  const std::string& uid, std::shared_ptr<FriendMessage> chat,
                  std::shared_ptr<FriendAction> friendAction,
                  std::shared_ptr<ChatHistoryData> chatHistoryData);
  // Whether a row was made.
  bool AddChatItem(std::shared_ptr<FriendMessage> friendMsg, std::shared_ptr<FriendAction> friendAction,
                   std::shared_ptr<ChatHistoryData> chatHistoryData, bool chatToMyCat);
  void RefreshChatListOnTravelCat();
  void ClearChatObj();
  void OnRemoveChat(Ref<SceneObject> obj, std::shared_ptr<FriendMessage> chat);
  void OnRemoveChat(Ref<SceneObject> obj, std::shared_ptr<FriendAction> friendAction);
  void OnRemoveChatOnMyCat(Ref<SceneObject> obj, std::shared_ptr<ChatHistoryData> chatData);
  void OnReceiveThumbnail(const ThumbnailData& t);
  int ChatCount() const { return chatCount; }
  // Once a page of this cat's diary came back empty.
  bool IsDiaryAtItsEnd() const { return stopRefreshCatChat; }
  const std::vector<MessengerCatChatItem>& ChatItems() const { return messengerCatChatItemList; }
  // ---- End of the social window.

  // Treats and the invitation.
  void ChangeChuruAmount(int index, int amount);
  void AddXp();
  void GradeUp();
  void ShowNotEnoughItemMessage(const std::string& message);
  RoutineHandle DelayedAction(const std::function<void()>& action, float delay);
  void Invite();

  // Poses and effect items.
  void OnClickPoseInteractionItem(Ref<PoseInteractionListItem> row);
  void OnClickCatEffectItem(Ref<InvenItemListItem> item);
  // Also when the effect has run out: the badge hides itself.
  void DisplayCatEffectUI(std::shared_ptr<CatEffectStatus> status);

 protected:
  void OnCreate() override;

 private:
  void TakeRecord(std::shared_ptr<CatData> record);
  void FollowScreenshotMode();
  void FadePanel(bool visible, float seconds);
  void ShowPreviewCat();
  void UpdateDefaultInfo();
  static void ShowGrade(Image& image, Text& text, int grade);
  static void Ask(const std::string& question, const Action<>& onYes);
  void OnClickNameEdit();
  void OnClickAdditionalInfo();
  Ref<Cat> GetNextCat(int increment) const;
  void SelectCat(int increment);
  void OnCloseWithExitFocus() { OnClose(true); }
  void OnCloseWithKeepFocus() { OnClose(false); }
  void OnClose(bool exitFocus);
  // While the screen shows a cat, the other cats' balloons are put away: at the edges of the view they
  // would stand under the screen's arrows and buttons.
  void ShowOtherCatsBalloons(bool show);
  void CancelInteraction();
  void OpenWardrobe();

  Routine ShowTalkBalloon();
  Routine FollowInteraction(Ref<CatInteraction> interaction);
  void UpdateInteractionTimer(const CatInteraction& interaction);

  void InitChuruAmountSelector();
  void RefreshUpgradeButtons();
  void ShowFeedingForm();
  void ShowGradeUpForm();
  void ShowNextGradeInfo(bool visible);
  void ConfirmGradeUp(int cost);
  int FavoriteItemCount() const;
  int GradeUpCost() const;

  void UpdateInviteWindow();

  void InitPoses();
  void ShowPoses();
  void InitCatEffectItems();
  bool OffersCatEffectItems() const;
  void UseCatEffectItem(const std::string& key);
  Routine UpdateCatEffectTimerRoutine(std::shared_ptr<CatEffectStatus> status);

  void ShowShopPromotionItem();
  void HideShopItem();
  void GetPromotionCatVisitReward();
  void TryBuyPromotionPackage(std::shared_ptr<ShopProductData> product);
  void TryBuyPromotionCostume(std::shared_ptr<ShopProductData> product);
  void TryBuyPromotion(std::shared_ptr<ShopProductData> product, bool costume);

  void InitTabs();
  bool IsVisitingTravelCat() const;
  void ShowSocialPart();
  void OnUpdate() override;
  std::string DiaryOwnerUid() const;
  bool IsOwnResidentDiary() const;
  void ShowPicture(const Ref<Image>& image, const ThumbnailData& t);
  void SetChatItemThumbnailViaMyData(const ThumbnailData& t);
  void SetChatItemThumbnailViaFriendAction(const ThumbnailData& t);
  void SetChatItemThumbnailViaChatHistoryData(const ThumbnailData& t);
  void SetChatItemThumbnailViaOwnerInfo(const ThumbnailData& t);
  void SetChatItemThumbnailViaChatData(const ThumbnailData& t);
  void DropChatItem(const Ref<SceneObject>& obj);
  void OfferBan(const std::string& uid, const std::string& snsId, const std::string& nickname);

  Bound<Widget> canvasGroup{this, ""};
  Bound<Widget> catInfoMainPannel{this, "catInfoMainPannel"};
  // A record's backdrop and the place of the cat that stands in for itself, made when first shown.
  Bound<Later> blurredBg{this, "blurredBg"};
  LaterPart<CaptureAndBlurUI> backdrop{blurredBg, ""};
  LaterPart<SceneObject> previewCatPosition{blurredBg, "previewCatPosition"};
  Bound<CatPopupTitle> popupTitle{this, "popupTitle"};
  Bound<Image> icon{this, "catIcon"};
  Bound<Image> rarityImage{this, "rarityImage"};
  Bound<Text> nameText{this, "titleText"};
  Bound<Button> nameEditButton{this, "nameEditButton"};
  Bound<Button> changePopupButton{this, "ChangePopupButton"};
  Bound<Button> SelectPrevButton{this, "SelectPrevButton"};
  Bound<Button> SelectNextButton{this, "SelectNextButton"};
  Bound<Button> screenshotButton{this, "screenShotButton"};
  Bound<Button> additionalCatinfoPopupBtn{this, "additionalCatinfoPopupBtn"};

  Bound<SceneObject> defaultWindow{this, "defaultWindow"};
  Bound<SceneObject> noInviteInfoText{this, "noInviteInfoText"};
  Bound<SceneObject> duplicateText{this, "duplicateText"};
  Bound<SceneObject> eventWindow{this, "eventWindow"};
  Bound<Button> visitRewardButton{this, "visitRewardButton"};
  // Made when offered.
  Bound<Later> eventPackageItem{this, "eventPackageItem"};
  Bound<Later> eventCostumeItem{this, "eventCostumeItem"};
  Bound<SceneObject> noEventItemText{this, "noEventItemText"};
  Bound<SceneObject> tabs{this, "tabs"};
  Bound<TabButton> defaultTab{this, "defaultTab"};
  Bound<TabButton> diaryTab{this, "diaryTab"};
  Bound<SceneObject> heartChatInfoWindow{this, "heartChatInfoWindow"};
  Bound<Image> myThumbnail{this, "myThumbnail"};
  Bound<Text> heartCountText{this, "heartCountText"};
  Bound<Button> giveHeartButton{this, "giveHeartButton"};
  Bound<SceneObject> giveHeartTodayObj{this, "giveHeartTodayObj"};
  Bound<SceneObject> giveHeartEffectObj{this, "giveHeartEffectObj"};
  Bound<SceneObject> replyBoxObj{this, "replyBoxObj"};
  Bound<Text> replyCountText{this, "replyCountText"};

  // Made when first shown; what it holds is wired once it is made.
  Bound<Later> socialWindow{this, "socialWindow"};
  LaterPart<Button> userInfoBase{socialWindow, "userInfoBase"};
  LaterPart<Text> nickNameText{socialWindow, "nickNameText"};
  LaterPart<Image> userThumbnail{socialWindow, "userThumbnail"};
  LaterPart<Text> catMessageText{socialWindow, "catMessageText"};
  LaterPart<SceneObject> messengerChatObj{socialWindow, "messengerChatObj"};
  LaterPart<Button> addChatButton{socialWindow, "addChatButton"};
  LaterPart<SceneObject> sngReplyUI{socialWindow, "sngReplyUI"};
  LaterPart<SceneObject> sngQuestUI{socialWindow, "sngQuestUI"};
  LaterPart<SceneObject> addReplyBox{socialWindow, "addReplyBox"};
  LaterPart<Button> QuestGiveBtn{socialWindow, "QuestGiveBtn"};
  LaterPart<Text> QuestGiveBtnText{socialWindow, "QuestGiveBtnText"};
  LaterPart<ScrollView> sngReplyScrollRect{socialWindow, "sngReplyScrollRect"};

  Bound<Text> characterInfo{this, "characterInfo"};
  Bound<Image> characterImage{this, "characterImage"};
  Bound<Text> levelText{this, "levelText"};
  Bound<ProgressGauge> levelGauge{this, "levelGauge"};
  Bound<Image> gradeImage{this, "gradeImage"};
  Bound<Text> gradeText{this, "gradeText"};
  Bound<Text> catGoldBonusText{this, "catGoldBonusText"};
  Bound<Text> catLevelBonusText{this, "LevelBonusText"};
  Bound<Text> catCostumeBonusText{this, "CostumeBonusText"};
  Bound<Text> levelGoldBonusDelta{this, "levelGoldBonusDelta"};

  Bound<Text> churuCountText{this, "churuCountText"};
  Bound<Image> favoriteItemThumbnail{this, "favoriteItemThumbnail"};
  Bound<Text> favoriteItemCountText{this, "favoriteItemCountText"};
  Bound<SceneObject> lockChuru{this, "lockChuru"};
  Bound<SceneObject> lockFavoriteItem{this, "lockFavoriteItem"};
  Bound<Text> levelUpButtonText{this, "levelUpButtonText"};
  Bound<SceneObject> nextGradeInfo{this, "nextGradeInfo"};
  Bound<SceneObject> upGradeCostumeBonusDesc{this, "upGradeCostumeBonusDesc"};
  Bound<Image> currentGradeImage{this, "currentGradeImage"};
  Bound<Text> currentGradeText{this, "currentGradeText"};
  Bound<Image> nextGradeImage{this, "nextGradeImage"};
  Bound<Text> nextGradeText{this, "nextGradeText"};
  Bound<SceneObject> churuAmountSelectUI{this, "churuAmountSelectUI"};
  Bound<SceneObject> notEnoughItemMessagePopup{this, "notEnoughItemMessagePopup"};
  Bound<Text> notEnoughItemText{this, "notEnoughItemText"};

  Bound<Widget> talkBalloon{this, "talkBalloon"};
  Bound<Text> catTalkText{this, "catTalkText"};
  Bound<Widget> touchEffect{this, "touchEffect"};
  Bound<SceneObject> stateDescriptionGO{this, "stateDescriptionGO"};
  Bound<SceneObject> availability{this, "availability"};
  Bound<SceneObject> busyGO{this, "busyGO"};
  Bound<SceneObject> normalGO{this, "normalGO"};
  Bound<SceneObject> timerGO{this, "timerGO"};
  Bound<SceneObject> timerIcon_rubCooltime{this, "timerIcon_rubCooltime"};
  Bound<SceneObject> timerIcon_sulk{this, "timerIcon_sulk"};
  Bound<SceneObject> timerIcon_refuse{this, "timerIcon_refuse"};
  Bound<Text> timerText{this, "timerText"};
  Bound<SceneObject> poseGO{this, "poseGO"};
  Bound<Later> catEffectItems{this, "catEffectItemList"};
  LaterPart<InvenItemList> catEffectItemList{catEffectItems, ""};
  // The cat's poses as the list is to show them, once it is made.
  std::optional<std::vector<CatAnimState>> poseAnims;
  Bound<Image> catEffectIcon{this, "catEffectIcon"};
  Bound<Text> catEffectTimerText{this, "catEffectTimerText"};
  Bound<Text> catEffectText{this, "catEffectText"};
  Bound<Button> gradeInfoButton{this, "gradeInfoButton"};
  Bound<SceneObject> gradeRewardLockImage{this, "gradeRewardLockImage"};
  Bound<SceneObject> gradeRewardNoti{this, "gradeRewardNoti"};

  std::vector<Ref<Button>> churuAmountSelectButtons;
  // A hold that fed the cat up to its limit must not end in the grade-up's question.
  bool isLevelUpButtonDown = false;
  bool isHeldIntoGradeUp = false;
  bool offersGradeUp = false;
  RoutineHandle talkRoutine;
  RoutineHandle updateTimerRoutine;
  RoutineHandle updateEffectTimerRoutine;
  RoutineHandle hideMessagePopupRoutine;
  RoutineHandle hideTouchEffectRoutine;
  Tween talkSequence;
  Tween talkBalloonScaleTween;
  TabMode tabMode = TabMode::Default;
  bool isDiaryOn = false;
  std::vector<MessengerCatChatItem> messengerCatChatItemList;
  std::vector<std::string> thumbnailDownloadPending;
  CooldownChecker cooldownChecker;
  std::int64_t maxChatMoreTick = 0;
  bool stopRefreshCatChat = false;
  int chatCount = 0;
  bool isMovedDown = false;
};

}  // namespace pt
