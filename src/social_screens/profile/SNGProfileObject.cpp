/*
 * Runs the profile board on the island and the sign that explains how the social side opens. The
 * board collects its nodes in OnCreate, takes its place in OnStart and registers with SNGManager,
 * through which the profile window reaches it during an upgrade. Its appearance follows the
 * profile level and the contribution points in the loaded save, while a slow check in OnUpdate
 * sets the mark for waiting upgrades and gifts. The sign repeats its balloon until a stored
 * preference says that the guide has been opened.
 */
#include "social_screens/profile/SNGProfileObject.h"

#include "core/network/NetworkManager.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "social/SNGManager.h"
#include "social_screens/profile/SNGProfilePopup.h"
#include "ui/localization/Locale.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/environment/Markers.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

constexpr int TapPriority = 60;
constexpr float MarkSeconds = 3;
constexpr float BalloonSeconds = 1;
constexpr const char* OpenedSngInfo = PrefsKeys::OPENED_SNG_INFO;

// Labels over the island are drawn by themselves, whatever their parents do: each goes with its node.
void Show(const Ref<SceneObject>& node, bool shown) {
  if (!node) return;
  node->SetActive(shown);
  for (const Ref<SceneObject>& label : node->children()) label->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(SNGProfileObject);
REGISTER_COMPONENT(SNGUnlockInfoObject);

void SNGProfileObject::OnCreate() {
  InputBehaviour::OnCreate();
  // Live is the one shared reference to the current board, and This reads it; OnDestroy clears it
  // again.
  Live() = Ref<ProfileBoard>(this);
  if (const Ref<SceneObject> levels = object().FindNearest("levelObjs"))
    for (const Ref<SceneObject>& level : levels->children()) levelObjs.push_back(level);
  if (const Ref<SceneObject> texts = object().FindNearest("textObjs"))
    for (const Ref<SceneObject>& text : texts->children()) textObjs.push_back(text);
  upgradeableObject = object().FindNearest("upgradeableObject");
  upgradeIconObject = object().FindNearest("upgradeIconObject");
  rewardIconObject = object().FindNearest("rewardIconObject");
  effectObject = object().FindNearest("effectObject");
  // The nodes are gathered before the board is switched off, so they are known if it is switched
  // on later.
  if (!SNGManager::SngOn()) object().SetActive(false);
}

void SNGProfileObject::OnStart() {
  // The board stands on the island the player has reached, in front of the square its view opens on.
  const int island = PlayData::HasData() ? PlayData::Data().CurrentIslandIndex() : 0;
  object().transform().PlaceAt(FindIslandMarker("profileObject", island)->transform());
  ListenForTaps("Focus", TapPriority, {this, &SNGProfileObject::OnClick});
  // The mark stays down until the first check in OnUpdate has found a reason for it.
  Show(upgradeableObject, false);
  if (const Ref<SNGManager> manager = SNGManager::Instance())
    manager->SetProfileObject(Ref<SNGProfileObject>(this));
  UpdateObject();
  UpdateText();
}

void SNGProfileObject::OnDestroy() {
  // Another board may have registered in the meantime, so each reference is cleared only if it
  // still points to this one.
  if (Live().get() == this) Live() = nullptr;
  if (const Ref<SNGManager> manager = SNGManager::Instance(); manager && manager->profileObj.get() == this)
    manager->SetProfileObject(nullptr);
}

void SNGProfileObject::UpdateObject() {
  const int level = PlayData::HasData() ? PlayData::Data().ProfileObjectLevel() : 0;
  // The level is the index of the child to show: level 2 shows the third. A level beyond the
  // children hides them all.
  for (size_t i = 0; i < levelObjs.size(); ++i) levelObjs[i]->SetActive(static_cast<int>(i) == level);
}

void SNGProfileObject::UpdateText() {
  const int level = PlayData::HasData() ? PlayData::Data().ProfileObjectLevel() : 0;
  // Here a level without a label changes nothing, and the check also guards the indexing below.
  if (level < 0 || level >= static_cast<int>(textObjs.size())) return;
  for (size_t i = 0; i < textObjs.size(); ++i) Show(textObjs[i], static_cast<int>(i) == level);
  if (const Ref<Text> label = textObjs[static_cast<size_t>(level)]->GetComponentInChildren<Text>())
    label->SetText(Numbers::NumberFormat(PlayData::Data().TotalContributionPoint()));
}

void SNGProfileObject::OnUpdate() {
  if (!SNGManager::Instance() || !upgradeableObject) return;
  // Unscaled time keeps the three-second check going when game time is slowed or stopped.
  if (!cooldownCheckerProfile.CheckTime(MarkSeconds, Time::UnscaledDelta())) return;
  const bool upgrade = SNGProfilePopup::AbleToUpgradeProfile();
  const bool reward = SNGProfilePopup::AbleToGetReward();
  // The parent mark appears for either reason, and the two icons tell which it is; both can show
  // together.
  Show(upgradeableObject, upgrade || reward);
  if (upgradeIconObject) upgradeIconObject->SetActive(upgrade);
  if (rewardIconObject) rewardIconObject->SetActive(reward);
}

void SNGProfileObject::OnClick() {
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  const Ref<Facility> house = facilities ? facilities->CatHouse() : nullptr;
  const Ref<PopupManager> popups = PopupManager::Instance();
  // Taps do nothing until the cat house is unlocked and the tutorials are done, nor during an
  // event sequence or while a floating edit window is open. The connection is tested after that,
  // so its error appears only when the profile could otherwise open.
  if (!house || !house->IsUnlocked() || !PlayData::IsTutorialCompleteAll() ||
      CameraController::Instance()->onEventSequence || popups->IsFloatingEditPopupOpen())
    return;
  if (!NetworkManager::IsNetworkAvailable()) return popups->AlertError("required_connection");
  popups->OpenSNGProfilePopup();
}

void SNGProfileObject::EffectObjectOnOff(bool on) {
  // The mark is hidden at both the start and the end of the effect; the next check in OnUpdate
  // brings it back if something still waits.
  Show(upgradeableObject, false);
  if (effectObject) effectObject->SetActive(on);
}

void SNGProfileObject::OnDisable() {
  // OnEnable restores the point label through UpdateText, while the mark returns with the next
  // check in OnUpdate.
  Show(upgradeableObject, false);
  for (const Ref<SceneObject>& text : textObjs) Show(text, false);
}

void SNGProfileObject::Disable() { object().SetActive(false); }

void SNGUnlockInfoObject::OnStart() {
  object().transform().PlaceAt(FindMarker("unlockInfoObject")->transform());
  ListenForTaps("Focus", TapPriority, {this, &SNGUnlockInfoObject::OnClick});
  balloonUI = object().FindNearest("balloonUI");
  if (balloonUI) {
    // The balloon is hidden until it is first shown.
    if (const Ref<Button> balloon = balloonUI->GetComponentInChildren<Button>(Search::All))
      balloon->onClick.Set(this, &SNGUnlockInfoObject::OnClick);
    Show(balloonUI, false);
  }
  // The preference is written as 0 on the first run, so the key exists from then on; 1 means that
  // the guide has been opened.
  if (!Preferences::HasKey(OpenedSngInfo)) Preferences::SetInt(OpenedSngInfo, 0);
}

void SNGUnlockInfoObject::OnUpdate() {
  timer += Time::Delta();
  if (timer <= BalloonSeconds) return;
  timer = 0;
  // The preference is read again about once a second, so the balloon goes shortly after the guide
  // has been opened, from wherever that happened.
  Show(balloonUI, Preferences::GetInt(OpenedSngInfo) != 1);
}

void SNGUnlockInfoObject::OnDisable() { Show(balloonUI, false); }

void SNGUnlockInfoObject::OnClick() { PopupManager::Instance()->OpenSNGUnlockInfoPopup(); }

void PopupManager::OpenSNGUnlockInfoPopup() {
  Alert(Locale::Get("ui.popup.guide.title"), Locale::Get("ui.popup.sngopen.msg"));
  // This value ends the balloon, and it is written once, not at each reading of the guide.
  if (Preferences::GetInt(OpenedSngInfo) != 1) Preferences::SetInt(OpenedSngInfo, 1);
}

}  // namespace pt
