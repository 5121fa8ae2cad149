#pragma once

// Runs the main scene, and is made anew with each load of it. The start and opening sequences are in
// GameManager.cpp; the periodic checks, the background and quitting in GameManagerChecks.cpp; the island and
// the move to the next one in GameManagerIsland.cpp.

#include <string>
#include <vector>

#include "core/graphics/AutoQuality.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/utility/CooldownChecker.h"

namespace pt {

class ConfirmPopup;
class MainUI;
class MeshRenderer;
struct IslandBaseData;

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr char SceneName[] = "main";

  // The HUD.
  static Ref<MainUI> ui();
  // Runs at the end of the island's set-up.
  static Action<>& onInit();
  // Runs as the player moves on to the next island.
  Action<> onTransferIsland;
  // Feature screens refuse to open until the opening sequence, or the arrival on a new island, has set this.
  bool enableUIButtons = false;

  // The row of the island that is shown. Null until it has been set up.
  const IslandBaseData* island() const { return island_; }

  static bool IsScreenshotMode();
  static bool IsScreenshotAvailable();
  static constexpr bool Is_iOS_Review() { return false; }

  // Starting.
  // While the loading scene waits: starts building the ground of the island that the device's save is on,
  // and reading its models.
  static void BuildGroundAhead();
  void InitManagers();
  void StartTutorialIf();
  static void CheckWrongNameCat();
  // Game files that the island can't be played without are missing or damaged. The player is told so and
  // leaves, and the save stays as it was loaded, so that a start with the files mended finds everything.
  static void LeaveForDamagedFiles(std::string_view message);

  // Updates and bug reports.
  static Ref<ConfirmPopup> OpenUpdatePopup();
  static void OpenForceUpdatePopup();
  static void SendBugReport();
  static std::string EscapeURL(std::string_view text);

  // Reads the live events and the notices again.
  static void RefreshDBInfo(const Action<>& onSuccess = {});
  static void LogEventGoldEarning(bool focus);

  // The island.
  void InitIsland();
  void TransferIsland();
  void StartEnterIslandEvent(int index);
  // For screens that cover the whole island for a long time.
  void ToggleRenderAll(bool enabled);
  void ToggleRenderAll() { ToggleRenderAll(!renderObjects); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  static bool LoadSave();
  bool SetUpIsland();
  static void StartSound();
  Routine OpeningSequence();
  Routine TellOfSetAsideSave();
  void BeginNormalPlay();
  Routine ArrivalScene(int index);

  void TellOfDamagedFiles();
  void CheckAttendanceAndResources();
  static void CheckDB();
  static void FollowSocialSwitch();

  // The handlers of the background. `focus` is true when the player comes back.
  void RegisterPauseHandlers();
  void RunPauseHandlers(bool focus);
  void OnApplicationQuit();
  void CollectDrops(bool focus);
  void OpenOfflineRewardPopupIf(bool focus);
  void UpdateDBInfo(bool focus);
  static void UpdateSaveData(bool focus);
  static void CheckCloudDataChanged();
  static void OnRefreshDBInfoComplete();
  static void CheckUpdate(bool focus);
  static void StopMiniUpgradeButton(bool focus);

  const IslandBaseData* island_ = nullptr;
  Action<bool> onApplicationPause;
  RoutineHandle EnterIslandEvent;
  CooldownChecker attendanceCheck;
  AutoQuality autoQuality;
  std::vector<Ref<MeshRenderer>> hiddenRenderers;
  bool isApplicationQuitting = false;
  bool renderObjects = true;
};

}  // namespace pt
