#pragma once

// The developers' command panel: pages of buttons that put the player's state where a test needs it, in
// seconds. Only the developer build has it. The commands act through the same operations as play, with the
// reasons "admin" or "default", and report in the log. Closing hides the panel, so the HUD and the quest
// stepping keep a live panel to call.
//
// The commands live by family in AdminPopup*.cpp: goods (currencies, items, costumes, decorations, resets),
// island (facilities, islands, cats, camera presets), quests (tutorial starts and quests), jumps (prepared
// stages of the main quest line), social, and tests (draws, save values and the test actions).

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/catalogue/Grade.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Later.h"
#include "platform/ui/TextInput.h"
#include "ui/popups/Popup.h"

namespace pt {

class CatData;
struct FriendActionList;
struct FriendInfo;
class TabButton;
enum class FriendActionType : int;

class AdminPopup : public Popup {
 public:
  struct Command {
    std::string name;
    std::function<void(AdminPopup&)> run;
  };
  struct Page {
    std::string title;
    std::vector<Command> commands;
  };
  // The pages in tab order, each with its commands in button order.
  static const std::vector<Page>& Pages();
  static Ref<AdminPopup> Open(int page);
  // Runs one command by its button name, as a tap on it does. False for a name that is not a command.
  bool Run(std::string_view name);

  // The counter of draws that took the rate-up path (kept in the developer switches).
  static int& rateUpGachaCount();

  void ShowMenu(int tabIndex);
  void ToggleSaveTarget(bool saveTargetPlovertide);
  void OnClickCatItem(const std::string& catKey);
  void Close() override;

  // Goods.
  void AddGold();
  void RemoveGold();
  void SetGoldByInputField();
  void AddGem();
  void RemoveGem();
  void SetGemByInputField();
  void AddCatnip();
  void RemoveCatnip();
  void RemoveSeasonEventPoint();
  void AddChuru();
  void AddAdTicket();
  void RemoveAdTicket();
  void AddMouseDoll();
  void AddFishDoll();
  void AddAllItem();
  void AddFacilityAddOn();
  void RemoveAllItem();
  void AddAllCostumes();
  void RemoveAllCostume();
  void AddInvenItem();
  void AddCostumeItem();
  void AddDecoItems();
  void RemoveInstallDeco();
  void RemoveInvenDeco();
  void AddAllDecoResource();
  void RemoveAllDecoResource();
  void ClearDecoRecipes();
  void AddWood();
  void AddCloth();
  void AddSeed();
  void AddShootingStar();
  void ResetSaveData();
  void ResetSaveDataWithResource();

  // Island.
  void SetFacilityLevel(int level);
  void UnlockAllFacility(int islandNumber);
  void StartIsland(int islandNumber);
  void TransferIsland(int islandNumber);
  void AddWorldDrop();
  void SpawnResidentCatAsGuest();
  void GetMaxPose();
  void IncreaseCamPresetIndex();
  void DecreaseCamPresetIndex();
  void SaveCameraTransform();
  void LoadCameraTransform();
  void RemoveCameraTransform();

  // Quests.
  void StartTutorial();
  void CompleteTutorial();
  static void CompleteTutorialCallback();
  void StartTutorialUseFacilityAndReward();
  static void StartTutorialUseFacilityAndRewardCallback();
  void StartTutorialFacilityUpgrade();
  static void StartTutorialFaciliyUpgradeCallback();
  void StartTutorialCatHouseBuild();
  static void StartTutorialCatHouseBuildCallback();
  void StartTutorialInviteCat();
  static void StartTutorialInviteCatCallback();
  void StartMiniTutorialQuest();
  static void StartMiniTutorialQuestCallback();
  static void StartQuestMain(int index);
  void StartQuestMainByInputField();
  void StartQuestDaily();
  void StartQuestAll();
  void StartNextQuest();
  void StartPrevQuest();
  void CompleteQuest();
  void ChangeQuest();

  // Jumps: the named presets in button order, and the four island bases (rows 1 to 4 of the islands).
  static std::vector<std::string> PresetNames();
  void Jump(size_t preset);
  static void ApplyPreset(size_t preset);
  static void DefaultSetting(int islandRow);

  // Social.
  void EndCatTravel();
  void InviteTravelCat();
  void AddChatToTravelCat();
  void AddHeartToTravelCat();
  void AddTravelCatToServer();
  Routine AddTravelCatsRoutine();
  void RefreshTravelCatFromServer();
  void AddChatOnMyIslandCat();
  void AddHeartOnMyIslandCat();
  void AddFacilityHelpToMyIsland();
  void AddFriendEventToMyIsland();
  void CopyFriendActionToMyAccount();
  void AddTestFollow1();
  void OpenSNGEventPopupOnMyIsland();
  void VisitFriendIsland();
  void ComebackHome();
  void OpenFriendList();
  void ClearSNGQuestData();
  void InitDayLimit();
  void UpdateToRecommandFriend();
  void InitNicknameAndMessage();
  void SignOut();
  void LogBannedUsers();
  void RemoveBannedUserId();
  void RemoveAllBannedUserId();
  void AddTestInvitedByLink();
  void InviteByLinkTest(int catCount);
  void InviteByLinkTestFinal();
  void InviteByLinkTestError1();
  void InviteByLinkTestError2();
  void InviteFriendInit();
  void AddFollowByLink();
  void InvitedByFriendWithLink();
  void InitSNGPreset(int group);
  void InitSNG(std::vector<FriendInfo> friendInfos);
  Routine InitSNGRoutine(std::vector<FriendInfo> friends);
  // A forged action from that friend, with a fresh id, appended to the friend's list in the map.
  static void MakeActions(std::map<std::string, FriendActionList>& map, const std::string& friendUid,
                          const std::string& friendSnsId, const std::string& nickname, FriendActionType type,
                          const std::string& value1, const std::string& value2, const std::string& value3,
                          const std::string& value4);
  // The random test text of the pool commands: 3 to 19 characters of the test alphabet.
  static std::string RandomTestText();

  // Tests.
  void LuckyBoxTest_rare(int count);
  void LuckyBoxTest_costume(int count);
  void LuckyBoxTest_rateUp(int count);
  void LuckyBoxTest_rateUp_Mileage(int count);
  void SetRateUpLuckyBoxByInputField();
  void SetRateUpMileageByInputField();
  void InitDrawLots();
  void TestNumberFormat();
  void ToggleRuntimeInspectors();
  void ForceCrash();
  void MediationTest() {}
  void OpenLoadDataPopup();
  void LoadData(const std::string& saveName);
  void AddMiniGameTotalScore(int score);
  void RemoveMiniGameTotalScore();
  void ClearMiniGameRewardData();
  void SetAdWatchedCount();
  void AddFreeItemGachaTicket();
  void AddSkein();
  void RemoveSkein();
  void AddItemMileage();
  void RemoveItemMileage();
  void AddCostumeMileage();
  void RemoveCostumeMileage();
  void AddCandy();
  void AddGoldCustom();
  void StartAttendance();
  void AttendanceNextDay();
  void AddAllSSDecoItem();
  void ResetGachaCeilingCount();
  void SetGachaCeilingCountBeforeMax();
  void ResetCouponLog();
  void ATTPopupTest();
  void ToggleDevDB();
  void OpenElapseTimePopup();
  void CreateRandomVisitRewardBox();
  void TakeScreenShot();
  void TestRewardedAd();
  // What it gives when typed into a panel field: for tests and the driver.
  Ref<TextInput> Field(std::string_view name) const { return Bind<TextInput>(name); }

  bool saveTargetPlovertide = true;
  std::string currentSceneName;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  // Reloads the panel's scene and stops every tween.
  void Reload() const;
  // The deferred presets: a new save, this action after the next island set-up, then its own reload.
  // The apply step runs on the reloaded scene, after this panel is gone: it must not reach for it.
  void Deferred(std::function<void()> apply, bool replaceHook = false);
  static void FinishDeferred(const std::string& sceneName);
  void BuildPage(size_t page);
  void ShowCamPresetNumber();
  void BuildCatPage();
  void RunCommand(const Command& command);

  std::vector<Ref<TabButton>> tabButtons;
  std::vector<Ref<SceneObject>> menus;
  Bound<TextInput> GoldInputField{this, "GoldInputField"};
  Bound<TextInput> GemInputField{this, "GemInputField"};
  Bound<Button> SetGoldBtn{this, "SetGoldBtn", Need::Optional};
  Bound<Button> SetGemBtn{this, "SetGemBtn", Need::Optional};
  Bound<Button> resetButton{this, "resetButton", Need::Optional};
  Bound<Button> ToggleSaveDataPlovertide{this, "ToggleSaveDataPlovertide", Need::Optional};
  Bound<Button> ToggleSaveDataVantry{this, "ToggleSaveDataVantry"};
  // The pages after the first are made when first shown, or when a command asks for a part of them.
  Bound<Later> catMenu{this, "menu1"};
  Bound<Later> islandMenu{this, "menu2"};
  Bound<Later> questMenu{this, "menu3"};
  Bound<Later> socialMenu{this, "menu5"};
  Bound<Later> testMenu{this, "menu6"};
  LaterPart<SceneObject> catList{catMenu, "catList"};
  LaterPart<Text> camPresetNumberText{islandMenu, "camPresetNumberText"};
  LaterPart<TextInput> QuestIndexInputField{questMenu, "QuestIndexInputField"};
  LaterPart<Button> QuestStart{questMenu, "QuestStart"};
  LaterPart<TextInput> DownloadUserIDInputField{socialMenu, "DownloadUserIDInputField"};
  LaterPart<TextInput> RateUpLuckyBoxInputField{testMenu, "RateUpLuckyBoxInputField"};
  LaterPart<TextInput> RateUpMileageInputField{testMenu, "RateUpMileageInputField"};
  LaterPart<Text> toggleDBText{testMenu, "toggleDBText"};

  RoutineHandle sngSetup;
  RoutineHandle travelCatSends;
  std::set<size_t> built;
  int shownMenu = 0;
};

}  // namespace pt
