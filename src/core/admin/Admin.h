#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/catalogue/Grade.h"
#include "foundation/singletons/PersistentSingleton.h"
#include "platform/scene/Routine.h"

namespace pt {

class Cat;
class CameraController;
class CatData;

// The developer switches that the rest of the game reads, the test actions that the developer panels call,
// and the reset that very old saves need. It is part of every build; the developer panels are not: they
// install themselves in `Tools` when the program carries them, and a release build has nothing there.
class Admin : public PersistentSingleton<Admin> {
 public:
  enum class DigitKeys { none, island04, island05, facility };

  struct Switches {
    bool bShowAdmin = true;
    bool showPath = true;  // Draws where each cat is going.
    int rateUpCount = 0;   // Rate-up picks made while the reward log is on.
    // The three decoration test toggles, in memory only.
    bool skyInstalled = false;
    bool landInstalled = false;
    bool groundInstalled = false;
    // Which facility table the digit keys drive: none, or one of the three below.
    DigitKeys digitKeys = DigitKeys::none;
  };

  // What the developer build adds to the main scene. Each is empty in a release build.
  struct Tools {
    // Opens the admin panel at that page; -1 keeps the page it last showed.
    std::function<void(int page)> openPanel;
    // Builds the HUD's developer panels and overlays, once the HUD is set up.
    std::function<void()> hudReady;
    // The island is ready: the balance panel reads it.
    std::function<void()> islandReady;
    // The HUD's inspectors (the frame-rate and memory overlay) have been shown or hidden: sampling follows.
    std::function<void()> toggleInspectors;
    // Steps the main quest by one through the admin panel, when it is there.
    std::function<void(int step)> stepMainQuest;
  };

  // The admin panel's page of social tests, which the HUD's second developer button opens.
  static constexpr int SocialPage = 5;

  static Switches& switches();
  static Tools& tools();
  // A debug build with the developer switch on.
  static bool IsOn();

  // Once per load of the main scene, right after the save. A release build switches the tools off here.
  void Init();

  // Lets the island finish its set-up, and then starts again with a new save.
  static void ResetAllData();

  // The own save's record of that facility, made when missing; no payment and no notice.
  static std::shared_ptr<CatData> AddResidentCat(const std::string& catKey);
  static void SetFacilityLevel(const std::string& facilityKey, int level, int specialLevel);

  // Test actions of the panel.
  static void CompleteQuest();
  static void CreateDummyRewardBox();
  static void SpawnResidentCatAsGuest();
  static void CompleteCurrentMainQuest();
  static void AddCurrentIslandFacilityLevel(int amount);
  static void SingleGachaTest();
  static void MultipleGachaTest();
  static void RewardTest(const std::string& rewardKey);
  static void CatnipRewardTest();
  static void PrintAllCoolDown();
  static void TestAddDecos();
  static void ReturnAllVisitCats();
  static void ReturnRandomVisitCat();
  // Shows the HUD's inspectors when hidden, and hides them; nothing in a release build.
  static void ToogleInspectors();
  static void TestToggleSkyDeco();
  static void TestToggleRoadDeco();
  static void TestToggleGroundDeco();
  static void ResourceSearchTest(bool arrive);
  static void InviteDuplicateCat();
  static void TestInviteDuringFacility();
  static void VisitRewardTest();
  // Draws a visitor's reward of that grade `count` times without granting it, and tallies what came out.
  static void VisitRewardTest(int count, Grade grade);
  // The keyed tests: each acts on the keys of the frame it is called in.
  static void TestMoveCatToPosition();
  static void TestItemDetailLookPopup();
  static void TestRenderResourceResult();
  static void VisitRewardTestWithGrade();
  static void TestIsland04Facility();
  static void TestIsland05Facility();
  static void TestFacility();
  // A cat that is not busy, any one of them; none (with a warning) when all are.
  static Ref<Cat> RandomCat();
  // The admin panel's steps to the next or previous main quest; nothing when the panel was never opened.
  static void StartPrevMainQuest();
  static void StartNextMainQuest();
  // A name the game cannot load yet: it only says so.
  static void LoadData(const std::string& saveName);

  // Developer level changes stop at the lowest level the data allows: 0 (locked) for a facility, 1 for a cat.
  static int BoundedFacilityLevel(int level) { return level < 0 ? 0 : level; }
  static int BoundedCatLevel(int level) { return level < 1 ? 1 : level; }

  Ref<CameraController> cam;

 private:
  static Ref<Cat> FirstCat();
  static Ref<Cat> FirstResident();
  static void FacilityKeys(std::initializer_list<const char*> facilities);
  static Routine InviteDuringFacility();
};

}  // namespace pt
