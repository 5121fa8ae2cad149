/*
 * Runs the photo mode from entry to exit. ReadyScreenshot clears the world, the HUD and the open
 * popups away, the shutter starts the shot routine, and OnShotTaken swaps the shutter for the
 * preview. ScreenshotTaken tells the two states apart, so that Close first steps back to the
 * camera and only then leaves. UnreadyScreenshot undoes what ReadyScreenshot hid, using the popup
 * list gathered on entry.
 */
#include "ui/screenshot/ScreenshotUI.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/interaction/CatInteractionManager.h"
#include "cats/meals/CatMealManager.h"
#include "core/GameManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "quests/QuestManager.h"
#include "quests/events/HalloweenEventManager.h"
#include "social/SNGManager.h"
#include "social/ThumbnailManager.h"
#include "social_screens/chat/UserChatManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screenshot/ScreenshotCropUI.h"
#include "ui/screenshot/ScreenshotPreviewer.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/TouchFeedback.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr float RefusalSeconds = 2;
constexpr float RefusalBottomMargin = 800;
// Tapping the two invisible corners in this order and then the shutter hides the panel itself.
constexpr std::array hiddenCommand{1, 0, 0, 1, 0};

// Touches switch at once, not at the end of the fade, so a group on its way out can no longer be
// pressed. Ending older tweens first keeps two fades from pulling at the same alpha.
void Fade(Widget& group, bool visible, float seconds) {
  group.KillTweens();
  group.SetTouchable(visible);
  group.FadeTo(visible ? 1 : 0, seconds);
}

}  // namespace

REGISTER_COMPONENT(ScreenshotUI);

void ScreenshotUI::OnCreate() {
  backButton->onClick.Add(this, &ScreenshotUI::Close);
  cameraShotButton->onClick.Add(this, &ScreenshotUI::OnClickCamera);
  otherShareButton->onClick.Add(screenshot.get(), &Screenshot::OnOtherShareButtonClick);
  Bind<Button>("faceBookButton")->onClick.Add(screenshot.get(), &Screenshot::OnFaceBookButtonClick);
  Bind<Button>("instagramButton")->onClick.Add(screenshot.get(), &Screenshot::OnInstagramButtonClick);
  Bind<Button>("twitterButton")->onClick.Add(screenshot.get(), &Screenshot::OnTwitterButtonClick);
  Bind<Button>("downloadButton")->onClick.Add(screenshot.get(), &Screenshot::OnDownloadButtonClick);
  uploadButton->onClick.Add(this, [this] {
    PopupManager::Instance()->OpenSNGChangeProfilePopup(
        Ref<ScreenshotUI>(this), screenshot->GetThumbnailTex(ThumbnailManager::BigSize));
  });
  cropBtn->onClick.Add(this, [this] {
    // Starts from the whole photo rather than the current capture, so cropping twice does not
    // shrink the choice.
    PopupManager::Instance()->OpenScreenshotCropPopup(this, screenshotPreviewer->originalTexture);
  });
  for (int i = 0; i < hiddenButtons->childCount(); ++i) {
    PointerHandler::On(*hiddenButtons->child(i)).onClick.Add(this, [this, i] { OnClickHidden(i); });
  }
}

bool ScreenshotUI::CheckAvailable() {
  if (GameManager::IsScreenshotAvailable()) return true;
  PopupManager::Instance()->OpenMessagePopup(Locale::Get("ui.noscreenshot.msg"), RefusalSeconds, 0,
                                             RefusalBottomMargin);
  return false;
}

void ScreenshotUI::ReadyScreenshot() {
  if (!CheckAvailable()) return;
  // Lets the next UnreadyScreenshot through again.
  leaving = false;
  ShowWorldInterface(false);
  HideScreens();
  SetActive(true);
  // The fade runs from the present alpha, so it has to start at zero.
  SetUIVisible(false);
  Fade(*canvasGroup, true, FadeInOutTime);
  onReady();
}

void ScreenshotUI::UnreadyScreenshot(bool immediate) {
  // Only the first call after entering does anything; a second one during the fade would restore
  // everything twice.
  if (std::exchange(leaving, true)) return;
  // A shot still under way must not end in a preview once the mode is being left.
  shot.Stop();
  screenshot->RemoveCapture();
  ShowWorldInterface(true);
  if (immediate) BackToCaptureState(true);

  const float seconds = GetFadeDuration(immediate);
  Fade(*canvasGroup, false, seconds);
  isAllUIHidden = false;
  // They belong to whoever opened the mode this time.
  onReady.Clear();
  // The back button stands where the top bar's gold and income do, so the HUD and the screens come back
  // once the mode's own buttons have gone rather than through them.
  const auto bringBack = [this, seconds] {
    SetActive(false);
    RestoreScreens(seconds);
    RestoreCamera();
    // Comes last, so that handlers find the panel inactive and the screens and camera already on
    // their way back.
    onUnready.InvokeOnce();
  };
  if (immediate) return bringBack();
  Tween::Sequence(canvasGroup.get()).AppendInterval(seconds).OnComplete({this, bringBack});
}

void ScreenshotUI::ShowWorldInterface(bool visible) {
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  visible ? facilities->ShowNextUnlockableFacility() : facilities->HideNextUnlockableFacility();
  visible ? CatMealManager::Instance()->ShowUI() : CatMealManager::Instance()->HideUI();
  visible ? CatInteractionManager::Instance()->Init() : CatInteractionManager::Instance()->Stop();
  visible ? DecoManager::ShowAllSSDecoCanvasGroup() : DecoManager::HideAllSSDecoCanvasGroup();
  if (!visible) {
    // Only hiding goes through the cats one by one; on the way back CatInteractionManager is
    // started again instead.
    for (const Ref<Cat>& cat : CatManager::Instance()->cats) cat->DisplayRequestInteraction(false);
  }
  if (const Ref<HalloweenEventManager> halloween = HalloweenEventManager::Instance())
    visible ? halloween->Show() : halloween->Hide();
  // What friends did over the island, and the chat's announcements, stay out of the picture.
  if (const Ref<SNGManager> social = SNGManager::Instance()) visible ? social->Show() : social->Hide();
  if (const Ref<UserChatManager> chat = UserChatManager::Instance()) chat->SetShowAnnounceOn(visible);
  if (const Ref<TouchFeedback> ripples = TouchFeedback::Instance()) ripples->SetOn(visible);
}

void ScreenshotUI::HideScreens() {
  MainUI::Instance()->ShowUI(false, FadeInOutTime, true, true);
  targetCanvasGroups.clear();
  for (const Ref<Popup>& popup : FindAllOfType<Popup>()) {
    // A popup already closing must stay off the list, or RestoreScreens would make it visible and
    // touchable again. Messages are left showing.
    if (popup.As<MessagePopup>() || popup->isClosing()) continue;
    Fade(*targetCanvasGroups.emplace_back(popup->GetComponent<Widget>()), false, FadeInOutTime);
  }
}

void ScreenshotUI::RestoreScreens(float seconds) {
  // Popups may have been destroyed during the mode. Dropping them first matters for the choice
  // below: if two were hidden and both are gone, the list is empty and the whole HUD returns,
  // while one survivor brings back only its top part.
  EraseMissing(targetCanvasGroups);
  for (const Ref<Widget>& popup : targetCanvasGroups) Fade(*popup, true, seconds);
  const Ref<MainUI> hud = MainUI::Instance();
  targetCanvasGroups.empty() ? hud->ShowUI(true, seconds, true, true) : hud->ShowTopUI(true, seconds);
}

void ScreenshotUI::RestoreCamera() {
  const Ref<PopupManager> popups = PopupManager::Instance();
  const Ref<CameraController> camera = CameraController::Instance();
  // The first match wins, so the airplane offset is used even if a cat popup is open as well. The
  // focus is given up only when none of these popups needs it.
  if (popups->IsAirplanePopupOpen() || popups->IsSSDecoPopupOpen()) {
    camera->SetFocusOffset(CameraController::ScreenOffsetY::airplane);
  } else if (popups->IsCatInfoPopupOpen() || popups->IsCatCostumePopupOpen()) {
    camera->SetFocusOffset(CameraController::ScreenOffsetY::cat);
  } else if (camera->cameraTarget) {
    camera->ExitFocus();
  }
}

void ScreenshotUI::Close() {
  MainUI::PreventTouchUntil();
  if (!backButton.object().activeSelf()) return;
  ScreenshotTaken ? BackToCaptureState(false) : UnreadyScreenshot(false);
}

void ScreenshotUI::OnClickHidden(int index) {
  Log::Warning(std::to_string(index));
  commandQueue.push_back(index);
  // Keeps the latest five taps, so a false start does no harm: after 0, 1, 0, 0, 1, 0 the first 0
  // drops out and the rest match.
  if (commandQueue.size() > hiddenCommand.size()) commandQueue.erase(commandQueue.begin());
}

bool ScreenshotUI::TakeHiddenCommand() {
  // Five taps are used up by the shutter whether they match or not, but a shorter queue is left to
  // grow.
  return commandQueue.size() == hiddenCommand.size() &&
         std::ranges::equal(std::exchange(commandQueue, {}), hiddenCommand);
}

void ScreenshotUI::OnClickCamera() {
  MainUI::PreventTouchUntil();
  if (shot.isRunning()) return;
  SoundManager::PlaySfx(SfxClip::photo);
  if (!TakeHiddenCommand()) {
    // Brings a fade-in still running to its end before the shot begins.
    canvasGroup->CompleteTweens();
    return StartRoutine(shot, screenshot->TakeScreenshot({this, &ScreenshotUI::OnShotTaken}));
  }
  isAllUIHidden = !isAllUIHidden;
  // Changes the alpha alone. The buttons still take touches, which is how the same command can
  // bring the panel back.
  SetUIVisible(!isAllUIHidden);
  SoundManager::PlaySfx(SfxClip::Click_OK);
}

void ScreenshotUI::OnShotTaken() {
  Fade(cameraShotButton->widget(), false, FadeInOutTime);
  // Relies on the routine having filled the capture before it calls back.
  screenshotPreviewer->ShowPreviewCapture(GetTexture());
  shareHelpText.SetActive(QuestManager::Instance()->IsScreenshotQuest());
  ScreenshotTaken = true;
  shareButtonGroup.SetActive(SNGManager::IsMyData());
  // The profile picture is made on the own island, once the profile has been shown.
  const bool profileOffered = SNGManager::IsMyData() && SNGManager::SngOn() &&
                              PlayData::IsMiniTutorialComplete(MiniTutorial::OpenProfile);
  cropBtn.SetActive(profileOffered);
  uploadButton.SetActive(profileOffered);
  isAllUIHidden = false;
  // The remembered corners belonged to the previous photo, so cropping this one begins with the
  // centred square.
  ScreenshotCropUI::ResetSavePos();
}

void ScreenshotUI::BackToCaptureState(bool immediate) {
  screenshotPreviewer->HidePreviewCapture();
  shareButtonGroup.SetActive(false);
  Fade(cameraShotButton->widget(), true, GetFadeDuration(immediate));
  ScreenshotTaken = false;
}

float ScreenshotUI::BottomButtonsReach(bool previewing) const {
  const Ref<Widget> buttons = previewing ? shareButtonGroup.object().GetComponent<Widget>()
                                         : cameraShotButton->object().GetComponent<Widget>();
  if (!buttons) return 0;
  const Rect rect = buttons->ScreenRect();
  // The rectangle is in screen pixels measured from the bottom. With y 100, height 200 and 2
  // pixels to a unit, the reach is 150.
  return (rect.y + rect.height) / Widget::PixelsPerUnit();
}

void ScreenshotUI::ChangeTexture(const Picture& texture) {
  // Sharing reads the capture and the player sees the previewer's picture, so both must change
  // together.
  screenshot->capture = texture;
  screenshotPreviewer->ChangeTexture(texture);
}

}  // namespace pt
