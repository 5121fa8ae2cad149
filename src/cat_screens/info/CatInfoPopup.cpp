#include "cat_screens/info/CatInfoPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "cats/animation/CatAnimator.h"
#include "cats/interaction/CatCollider.h"
#include "cats/interaction/CatInteraction.h"
#include "cats/talk/CatTalk.h"
#include "cats/visits/VisitManager.h"
#include "cats/world_ui/CatAttachUI.h"
#include "foundation/collections/Lists.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "social/SNGManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/ImageData.h"
#include "ui/localization/Locale.h"
#include "ui/popups/CaptureAndBlurUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/CatPopupTitle.h"
#include "ui/screenshot/ScreenshotUI.h"
#include "ui/widgets/ExButton.h"
#include "ui/widgets/ProgressGauge.h"
#include "world/camera/CameraController.h"

namespace pt {
namespace {

constexpr char Layout[] = "cat_screens/CatInfoPopup";
constexpr float FadeSeconds = 1;

using Offset = CameraController::ScreenOffsetY;

}  // namespace

REGISTER_COMPONENT(CatInfoPopup);

Ref<CatInfoPopup> PopupManager::OpenCatInfoPopup(Ref<Cat> cat, bool hideUI) {
  MainUI::Instance()->ShowUI(false, FadeSeconds);
  const auto popup = Create<CatInfoPopup>(Layout);
  // The sale flags are set before Show, because Show calls ShowShopPromotionItem. For a cat that
  // is not a visitor they stay false.
  if (const Ref<VisitManager> visits = VisitManager::Find(); visits && VisitManager::IsVisitCat(*cat->data)) {
    popup->isPackageEvent = !Strings::IsBlank(visits->EventPackageKey());
    popup->isCostumeEvent = !Strings::IsBlank(visits->EventCostumeKey());
  }
  popup->Show(cat, hideUI);
  Track(CurrentCatInfoPopup, popup);
  PauseAndSetMiniUpgradeButtonCallbak(popup);
  return popup;
}

Ref<CatInfoPopup> PopupManager::OpenCatInfoPopup(std::shared_ptr<CatData> data) {
  MainUI::Instance()->ShowUI(false, FadeSeconds);
  const auto popup = Create<CatInfoPopup>(Layout);
  popup->Show(std::move(data));
  Track(CurrentCatInfoPopup, popup);
  return popup;
}

void CatInfoPopup::OnCreate() {
  Popup::OnCreate();
  // The invitation's window is made late, so its button cannot be wired here directly.
  invitation->WhenMade([this] { inviteButton->AddListener({this, &CatInfoPopup::Invite}); });
  nameEditButton->onClick.Add(this, &CatInfoPopup::OnClickNameEdit);
  additionalCatinfoPopupBtn->onClick.Add(this, &CatInfoPopup::OnClickAdditionalInfo);
  SelectPrevButton->onClick.Add(this, &CatInfoPopup::SelectPrev);
  SelectNextButton->onClick.Add(this, &CatInfoPopup::SelectNext);
  gradeInfoButton->onClick.Add(this, [] {
    MainUI::PreventTouchUntil();
    PopupManager::Instance()->OpenGradeInfoPopup();
  });
  InitPoses();
  InitCatEffectItems();
  HideInteractionUI();
  InitTabs();
  InitChuruAmountSelector();
}

void CatInfoPopup::Show(Ref<Cat> shown, bool hideUI) {
  Popup::Show();
  cat = shown;
  cat->catCollider->SetFocusPriority(true);
  // Comes after `cat` is set, since the cat shown is the one left out.
  ShowOtherCatsBalloons(false);
  if (hideUI) FadePanel(false, 0);
  FollowScreenshotMode();
  // These are two separate handlers so that each can be removed alone: CloseWithKeepFocus replaces
  // the first, and OpenWardrobe also drops the second.
  onClose.Add(this, &CatInfoPopup::OnCloseWithExitFocus);
  onClose.Add(this, &CatInfoPopup::CancelInteraction);
  changePopupButton.SetActive(true);
  changePopupButton->onClick.Set(this, &CatInfoPopup::OpenWardrobe);

  // Fills `data`, which the lines below read.
  TakeRecord(cat->data);
  nameEditButton.SetActive(data->type == CatType::resident && SNGManager::IsMyData());
  cat->catTalk->onChange.Set(this, &CatInfoPopup::DisplayCatTalk);
  // onChange reports later lines, so one already being spoken has to be drawn here.
  if (cat->catTalk->IsTalking()) DisplayCatTalk(cat->catTalk->talkStr);
  DisplayUpdatableUI(cat->ai->catInteraction);
  CameraController::Instance()->SetFocusOffset(Offset::cat);
  EnableChangeCatButton(true);
  DisplayCatEffectUI(FindFirst(PlayData::MyData().CatEffects(),
                               [this](const CatEffectStatus& status) { return status.catKey == data->key; }));
  ShowShopPromotionItem();
  if (SNGManager::IsMyData() && SNGManager::SngOn() && data->type == CatType::resident) GetCatChatMore();
  SetQuestGiveButtonText();
}

void CatInfoPopup::Show(std::shared_ptr<CatData> record) {
  Popup::Show();
  screenshotButton.SetActive(false);
  nameEditButton.SetActive(false);
  normalGO.SetActive(false);
  blurredBg.SetActive(true);
  backdrop->StartCaptureAndBlur();
  // OnClose is not hooked up on this path, so this handler has to drop the record's listener
  // itself.
  onClose.Add(this, [this] {
    blurredBg.SetActive(false);
    talkBalloon.SetActive(false);
    data->onChange.Remove(this);
  });
  TakeRecord(std::move(record));
  HideShopItem();
  ShowPreviewCat();
  // Poses are played by a cat on the island.
  poseUI.SetActive(false);
}

// Set up the listener and the parts that depend on the kind of cat, then draw the rest. A record
// without a kind leaves the rarity and favorite item pictures as they are.
void CatInfoPopup::TakeRecord(std::shared_ptr<CatData> record) {
  data = std::move(record);
  data->onChange.Set(this, &CatInfoPopup::UpdateDisplay);
  if (data->IsSuperSpecial()) {
    popupTitle->ssCatKey = data->key;
    popupTitle->RefreshSSUI();
  }
  UpdateCatName();
  if (const CatBaseData* kind = data->CatBaseData()) {
    rarityImage->SetSprite(ImageData::Get(Format("Grade.{0}", kind->grade)));
    favoriteItemThumbnail->SetSprite(ImageData::Get("CatItem." + kind->favoriteCatItem));
  }
  UpdateDisplay();
}

// A cat that is not on the island stands in for itself above the panel.
void CatInfoPopup::ShowPreviewCat() {
  if (!data->CatBaseData()) return;
  if (const Ref<Cat> preview = CatManager::SpawnRenderOnlyCat(data, previewCatPosition.ref(), true))
    preview->animator->StartAni(CatAnimState::sit_idle_wait, false, true);
}

void CatInfoPopup::FollowScreenshotMode() {
  const Ref<ScreenshotUI> screenshotUI = MainUI::Instance()->screenshotUI;
  if (!screenshotUI) return;
  // Panel and camera move together: entering the photo mode fades the panel out, leaving it fades
  // it back in. That is also how a panel opened with `hideUI` becomes visible.
  const auto follow = [this](bool visible, Offset offset) {
    FadePanel(visible, FadeSeconds);
    CameraController::Instance()->SetFocusOffset(offset);
  };
  screenshotUI->onReady.Add(this, [follow] { follow(false, Offset::screenshot); });
  // isMovedDown is read when the photo mode ends, not when the handler is added, so the camera
  // returns to the petting position if the panel is lowered by then.
  screenshotUI->onUnready.Add(
      this, [this, follow] { follow(true, isMovedDown ? Offset::interaction : Offset::cat); });
  // The handlers hold this panel, so they must not outlive it.
  onClose.Add(screenshotUI.get(), [screenshotUI] {
    screenshotUI->onReady.Clear();
    screenshotUI->onUnready.Clear();
  });
}

void CatInfoPopup::FadePanel(bool visible, float seconds) {
  // A fade still running would go on changing the alpha against the new one.
  canvasGroup->KillTweens();
  if (seconds > 0) {
    canvasGroup->FadeTo(visible ? 1 : 0, seconds);
  } else {
    canvasGroup->SetAlpha(visible ? 1 : 0);
  }
  // Touch switches at once, so a panel fading out takes no more taps.
  canvasGroup->SetTouchable(visible);
}

void CatInfoPopup::UpdateCatName() { nameText->SetText(data->Name()); }

// Picks one content for the panel, first match wins: a visiting travelling cat, a duplicate,
// another player's island, a cat of grade 0 or below that can be invited, then the chosen tab.
// Everything optional is hidden first, so each branch needs to show its own part and nothing else.
void CatInfoPopup::UpdateDisplay() {
  icon->SetSprite(data->GetIcon());
  for (const Binding* part : std::initializer_list<const Binding*>{
           &invitation, &noInviteInfoText, &duplicateText, &tabs, &socialWindow, &heartChatInfoWindow}) {
    part->SetActive(false);
  }
  inviteButton.SetActive(false);
  // Hidden only when something else takes its place: hidden for a moment, it would lift the finger that holds
  // its feed button.
  const bool showsDefaultInfo = !IsVisitingTravelCat() && !data->isDuplicate && SNGManager::IsMyData() &&
                                data->grade > 0 && tabMode != TabMode::Diary;
  // The condition above mirrors the exits below. A new early return needs its case there too, or
  // the default window would stay up under the new content.
  if (!showsDefaultInfo) defaultWindow.SetActive(false);
  if (IsVisitingTravelCat()) return ShowSocialPart();
  if (data->isDuplicate) return duplicateText.SetActive(true);
  if (!SNGManager::IsMyData()) return ShowSocialPart();
  if (data->grade <= 0) return UpdateInviteWindow();
  // One tab alone is no choice.
  tabs.SetActive(isDiaryOn);
  tabMode == TabMode::Diary ? ShowSocialPart() : UpdateDefaultInfo();
}

void CatInfoPopup::UpdateDefaultInfo() {
  defaultWindow.SetActive(true);
  const CatBaseData* kind = data->CatBaseData();
  // Without a kind the text is emptied, while the picture keeps its last sprite.
  characterInfo->SetText(kind ? Locale::Get(EnumName(kind->catCharacter)) : "");
  if (kind) characterImage->SetSprite(ImageData::Get(Format("CatCharacter.{0}", kind->catCharacter)));
  levelText->SetText(Locale::Get("ui.level", data->level));
  levelGauge->UpdateProgressAndText(data->xp, data->NextXP());
  ShowGrade(*gradeImage, *gradeText, data->grade);
  catGoldBonusText->SetText(Numbers::Percent(data->CatGoldBonus(), "P1"));
  catLevelBonusText->SetText(Numbers::Percent(data->CatLevelBonus(), "P1"));
  catCostumeBonusText->SetText(Numbers::Percent(data->CostumeBonus()));
  levelGoldBonusDelta->SetText(Numbers::Percent(data->CatCommonData().goldEarningCoefficient, "P1"));
  gradeRewardLockImage.SetActive(!data->IsGradeRewardAvailable());
  // Goes away once the cat is at its highest grade and has no reward left to take.
  gradeRewardNoti.SetActive(data->IsGradeRewardAvailable() || !data->IsMaxGrade());
  // Poses need a cat on the island, which a record alone does not have.
  if (cat) ShowPoses();
  RefreshUpgradeButtons();
  // The counts of a cat that lives here or travels here.
  const bool counted = data->type == CatType::resident || data->type == CatType::messenger;
  heartChatInfoWindow.SetActive(SNGManager::SngOn() && counted);
  // Hearts are for other players' cats.
  giveHeartButton.SetActive(true);
  giveHeartButton->SetInteractable(false);
  UpdateHeartCountText();
  UpdateReplyText();
}

void CatInfoPopup::ShowGrade(Image& image, Text& text, int grade) {
  image.SetSprite(ImageData::Get(Format("IntimacyGrade.{0}", grade)));
  text.SetText(Locale::Get(Format("cat.grade.{0}", grade)));
}

void CatInfoPopup::Ask(const std::string& question, const Action<>& onYes) {
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.title.notice"), question, Locale::Get("ui.btn.yes"),
                                    Locale::Get("ui.btn.no"), onYes);
}

void CatInfoPopup::OnClickNameEdit() {
  MainUI::PreventTouchUntil();
  if (!PlayData::IsTutorialCompleteAll()) return;
  Ask(Locale::Get("ui.popup.changecatname"),
      {this, [this] { PopupManager::Instance()->OpenNameEditPopup(data, false); }});
}

void CatInfoPopup::OnClickAdditionalInfo() {
  if (!data->CatBaseData()) return;
  PopupManager::Instance()->OpenAdditionalCatInfoPopup(data->key);
  MainUI::PreventTouchUntil();
}

void CatInfoPopup::EnableChangeCatButton(bool enabled) {
  // When one of these fails the arrows are left as they are, even for a call with `enabled` false.
  if (!cat || !PlayData::IsTutorialCompleteAll() || CatManager::Instance()->cats.size() <= 1) return;
  SelectPrevButton.SetActive(enabled);
  SelectNextButton.SetActive(enabled);
}

Ref<Cat> CatInfoPopup::NextCat(const std::vector<Ref<Cat>>& cats, const Ref<Cat>& from, int increment) {
  // Also keeps the remainder below from dividing by zero.
  if (cats.empty()) return nullptr;
  const auto found = std::ranges::find(cats, from);
  // Signed on purpose: with three cats, +1 from index 2 gives 3 % 3 = 0, and -1 from index 0 gives
  // -1, which becomes the last. A cat not in the list counts as -1, so +1 leads to the first, and
  // -1 gives -2 % 3 = -2, again the last.
  const auto index = found == cats.end() ? -1 : found - cats.begin();
  // The remainder keeps the sign of the sum, so a step back from the first, or two from before it, is the
  // last.
  const auto next = (index + increment) % std::ssize(cats);
  return next < 0 ? cats.back() : cats[next];
}

Ref<Cat> CatInfoPopup::GetNextCat(int increment) const {
  return NextCat(CatManager::Instance()->cats, cat, increment);
}

void CatInfoPopup::SelectCat(int increment) {
  const Ref<Cat> next = GetNextCat(increment);
  // A screen that the tutorial holds open would end up under the new one.
  if (!next || preventClose || isClosing()) return;
  // The camera is sent to the next cat, and the old panel then closes without leaving focus, so
  // the view passes from one cat to the other.
  CameraController::Instance()->ChangeFocusTarget(next->spineTransform, false);
  CloseWithKeepFocus();
  PopupManager::Instance()->OpenCatInfoPopup(next, false);
  MainUI::PreventTouchUntil();
}

void CatInfoPopup::CloseWithKeepFocus() {
  // Checked before the handlers are swapped; otherwise a refused close would leave the panel with
  // the wrong one for later.
  if (preventClose) return;
  onClose.Remove(this, &CatInfoPopup::OnCloseWithExitFocus);
  onClose.Add(this, &CatInfoPopup::OnCloseWithKeepFocus);
  Close();
}

void CatInfoPopup::ShowOtherCatsBalloons(bool show) {
  // Returns when the balloons are already in the state asked for: showing when none are hidden, or
  // hiding when they already are. OnClose can therefore call this without knowing whether they
  // were hidden.
  if (show != otherBalloonsHidden) return;
  otherBalloonsHidden = !show;
  const Ref<CatManager> cats = CatManager::Instance();
  if (!cats) return;
  for (const Ref<Cat>& other : cats->cats)
    if (other && other != cat && other->ui) other->ui->Show(show);
}

// Undoes what Show set up. With `exitFocus` false it stops after the listeners and routines,
// leaving the main UI hidden and the camera in place for the screen that follows.
void CatInfoPopup::OnClose(bool exitFocus) {
  ShowOtherCatsBalloons(true);
  if (cat) {
    cat->catTalk->onChange.Remove(this);
    if (cat->ui) cat->ui->SetRequestSpokenOnScreen(false);
    cat->catCollider->SetFocusPriority(false);
  }
  // The record can outlive the panel, so a later change would otherwise call into a closed one.
  data->onChange.Remove(this);
  talkSequence.Complete();
  talkRoutine.Stop();
  updateTimerRoutine.Stop();
  updateEffectTimerRoutine.Stop();
  if (!exitFocus) return;
  if (showUIWhenClosing) MainUI::Instance()->ShowUI(true, FadeSeconds);
  const Ref<CameraController> camera = CameraController::Instance();
  // Running camera moves are finished first, so that none is still under way when the focus ends.
  camera->transform().CompleteTweens();
  camera->ExitFocus();
}

// The cat keeps sitting up for the wardrobe.
void CatInfoPopup::OpenWardrobe() {
  // preventClose is tested before any handler is touched: CloseWithKeepFocus would refuse, and the
  // wardrobe would open over a panel that had lost its cancel step.
  if (!PlayData::IsTutorialCompleteAll() || preventClose) return;
  // Closing would otherwise end the interaction.
  onClose.Remove(this, &CatInfoPopup::CancelInteraction);
  CloseWithKeepFocus();
  PopupManager::Instance()->OpenCatCostumePopup(cat);
  MainUI::PreventTouchUntil();
}

void CatInfoPopup::CancelInteraction() {
  if (cat) cat->ai->catInteraction->OnCancelInteraction();
}

}  // namespace pt
