// The panel's tutorial starts and quests. A tutorial start wipes the save and applies its state once the
// reloaded island is set up; the quest commands act on the own save at once.

#include "core/admin/Admin.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/TypedInput.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/QuestData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/TutorialProgress.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "quests/QuestManager.h"
#include "tutorial/Highlighter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"

namespace pt {
namespace {

// Puts the save at a chosen point of the tutorial or of the quest line. Each later tutorial start
// hands a callback to Deferred; the callback applies a progress value first, then the facilities,
// items and flags that belong to that point. Starting a main quest stops running lessons, removes
// the current main quest and adds the one at the given index. Next and previous work that index
// out from the quest held in the save.
constexpr int WoolBalls = 20;
// Screens that hold themselves shut for reasons of their own; a stopped lesson never locked them.
constexpr const char* SelfLockingScreens[] = {"WaitingPopup", "RewardPopup", "HouseAdPopup",
                                              "DecoResourceSearchEventPopup", "MiniGame"};

// The reset must come first: run after the new progress was set, it would act on the value just
// written.
void ApplyTutorial(TutorialProgress progress) {
  PlayData::ResetTutorial();
  PlayData::SetTutorialComplete(progress);
}

// With inviteCondition false the invite flag keeps the value it had; it is not cleared.
void OpenGates(bool inviteCondition) {
  SaveData& save = PlayData::MyData();
  save.SetCanOpenCatInfoPopup(true);
  save.SetCanOpenFacilityInfoPopup(true);
  save.SetCanOpenRewardBox(true);
  save.SetCanUpgradeFacility(true);
  if (inviteCondition) save.SetCanShowInviteCondition(true);
}

// What the stopped lessons leave behind: their message boxes, their locks on screens and their lesson mark.
void ClearStoppedLessons() {
  // The manager is used without a check here, so the caller must already have found a living
  // instance, as StartQuestMain does.
  TutorialManager::Instance()->currentMiniTutorial = MiniTutorial::None;
  for (const Ref<MessagePopup>& box : FindAllOfType<MessagePopup>(Search::All)) box->Dismiss();
  for (const Ref<Popup>& popup : FindAllOfType<Popup>(Search::All)) {
    const std::string& name = popup->object().name();
    // The match is on a part of the name, so an object called "RewardPopup(Clone)" still counts as
    // RewardPopup and keeps its lock.
    const bool ownLock = std::ranges::any_of(
        SelfLockingScreens, [&](const char* screen) { return name.find(screen) != std::string::npos; });
    if (!ownLock) popup->preventClose = false;
  }
}

// Gives -1 both when no main quest is held and when its id is not in the list.
int CurrentMainQuestPosition() {
  const auto quest = PlayData::MyData().MainQuest();
  if (!quest) return -1;
  const auto& all = GameData::Instance().allQuests;
  const auto found =
      std::ranges::find_if(all, [&](const QuestData& data) { return data.id == quest->questId; });
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

}  // namespace

// Needs no callback, because the reset save is itself the starting state.
void AdminPopup::StartTutorial() {
  PlayData::ResetSaveFile();
  Reload();
}

// Leaves Deferred's second argument at its default, as StartMiniTutorialQuest does; the four
// partial starts pass true.
void AdminPopup::CompleteTutorial() { Deferred(&AdminPopup::CompleteTutorialCallback); }

void AdminPopup::CompleteTutorialCallback() {
  ApplyTutorial(TutorialProgress::Complete);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("catHouse", 2, 0);
  Admin::SetFacilityLevel("fishingSpot", 10, 0);
  Admin::AddResidentCat("ashort");
}

void AdminPopup::StartTutorialUseFacilityAndReward() {
  Deferred(&AdminPopup::StartTutorialUseFacilityAndRewardCallback, true);
}

// The progress value names the last finished step, while the method names the step to be played
// next. Here FacilityBuild is done, so using the facility comes next; the other partial starts
// follow the same pattern.
void AdminPopup::StartTutorialUseFacilityAndRewardCallback() {
  ApplyTutorial(TutorialProgress::FacilityBuild);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("fishingSpot", 1, 0);
}

void AdminPopup::StartTutorialFacilityUpgrade() {
  Deferred(&AdminPopup::StartTutorialFaciliyUpgradeCallback, true);
}

// The invite condition is left alone here; the two later starts, cat house and invite, set it as
// well.
void AdminPopup::StartTutorialFaciliyUpgradeCallback() {
  ApplyTutorial(TutorialProgress::UseFacilityAndReward);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("fishingSpot", 1, 0);
  PlayData::AddInvenItem("woolBall_00", WoolBalls, "default");
  OpenGates(false);
}

void AdminPopup::StartTutorialCatHouseBuild() {
  Deferred(&AdminPopup::StartTutorialCatHouseBuildCallback, true);
}

// The fishing spot is already at level 10, since at this point the upgrade lesson counts as done.
void AdminPopup::StartTutorialCatHouseBuildCallback() {
  ApplyTutorial(TutorialProgress::FacilityUpgrade);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("fishingSpot", 10, 0);
  PlayData::AddInvenItem("woolBall_00", WoolBalls, "default");
  OpenGates(true);
  PlayData::AddGold(500, "admin");
}

void AdminPopup::StartTutorialInviteCat() { Deferred(&AdminPopup::StartTutorialInviteCatCallback, true); }

// The cat house stands at level 2 but no resident is added, unlike CompleteTutorialCallback,
// because inviting the first cat is the step to be played.
void AdminPopup::StartTutorialInviteCatCallback() {
  ApplyTutorial(TutorialProgress::CatHouseUpgrade);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("catHouse", 2, 0);
  Admin::SetFacilityLevel("fishingSpot", 10, 0);
  PlayData::AddInvenItem("woolBall_00", WoolBalls, "default");
  OpenGates(true);
  PlayData::AddGold(1000, "admin");
}

void AdminPopup::StartMiniTutorialQuest() { Deferred(&AdminPopup::StartMiniTutorialQuestCallback); }

// Differs from CompleteTutorialCallback in two points: the cat house is at level 1, and no
// resident cat is added.
void AdminPopup::StartMiniTutorialQuestCallback() {
  ApplyTutorial(TutorialProgress::Complete);
  Admin::SetFacilityLevel("marina", 1, 0);
  Admin::SetFacilityLevel("catHouse", 1, 0);
  Admin::SetFacilityLevel("fishingSpot", 10, 0);
}

// The range is checked before the current quest is dropped, so a wrong index keeps the quest and its
// progress.
void AdminPopup::StartQuestMain(int index) {
  const int count = static_cast<int>(GameData::Instance().mainQuests.size());
  if (index < 0 || index >= count)
    return Log::Error(Format("Index({0}) is not in Quest Index range( 0~ {1}) ", index, count));
  // The highlighter and the tutorial manager may both be absent; the quest change then goes on
  // without them.
  if (const Ref<Highlighter> highlighter = Highlighter::Instance()) highlighter->StopAll();
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
    // The routines stop before their leftovers are cleared, or a lesson still running could open a
    // box or lock a screen again.
    tutorial->StopAllRoutines();
    ClearStoppedLessons();
  }
  // The old main quest leaves before the new one is added, so the two are not held together.
  if (const auto current = PlayData::MyData().MainQuest()) QuestManager::RemoveQuest(current->questId);
  const std::string& id = GameData::Instance().mainQuests[index].id;
  QuestManager::AddQuest(id);
  // The main quest is read from the save again, since the one read above has been removed. If
  // adding gave no main quest, nothing is started.
  if (const auto quest = PlayData::MyData().MainQuest()) quest->StartQuest();
}

void AdminPopup::StartQuestMainByInputField() {
  const auto index = TypedInput::Integer("QuestIndexInputField", QuestIndexInputField->text());
  if (!index) return;
  StartQuestMain(*index);
  MainUI::PreventTouchUntil();
}

void AdminPopup::StartQuestDaily() {
  QuestManager::RefreshDailyQuests();
  QuestManager::RefreshDailyAllQuest(true);
}

void AdminPopup::StartQuestAll() {
  StartQuestMain(0);
  StartQuestDaily();
}

// A held quest whose id is not found has position -1, so this starts index 0.
void AdminPopup::StartNextQuest() {
  if (!PlayData::MyData().MainQuest()) return;
  StartQuestMain(CurrentMainQuestPosition() + 1);
}

// From position 0 this asks for -1, which the range check refuses, so the current quest stays.
void AdminPopup::StartPrevQuest() {
  if (!PlayData::MyData().MainQuest()) return;
  StartQuestMain(CurrentMainQuestPosition() - 1);
}

void AdminPopup::CompleteQuest() { Admin::CompleteQuest(); }

void AdminPopup::ChangeQuest() {
  const Ref<QuestManager> quests = QuestManager::Instance();
  // The flag has to be on before Init runs, so that Init sees it.
  quests->resetDailyQuest = true;
  quests->Init();
}

}  // namespace pt
