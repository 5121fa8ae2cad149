/*
 * Carries out developer commands by editing the player's save through PlayData, by asking the cat,
 * popup, facility and environment managers to act, or by both. Init settles from the build type
 * whether the developer switch stays on, and IsOn reports the result. The actions do not ask IsOn
 * themselves, so that decision stays with their callers. The toggles remember their state in
 * switches(), while work that belongs to the developer panels goes through the hooks in tools().
 * Where an action changes data that an open popup shows, the data is changed first and the popup
 * is set up again afterwards.
 */
#include "core/admin/Admin.h"

#include <limits>
#include <map>

#include "cat_screens/info/CatInfoPopup.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/DecoItem.h"
#include "inventory/search/ResourceSearchManager.h"
#include "platform/base/EnumNames.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "world/camera/CameraEvent.h"
#include "world/environment/EnvironmentManager.h"
#include "world/marina/MarinaManager.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/ai/CatAI.h"
#include "core/GameManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/catalogue/RewardBoxData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "foundation/save/FacilityData.h"
#include "foundation/save/QuestStatus.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "quests/screens/QuestPopup.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"
#include "world/drops/WorldDrop.h"
#include "world/facilities/FacilityManager.h"

namespace pt {
namespace {

// Written as the progress itself, not added to it; UpdateQuest then judges the quest by this
// number.
constexpr int QuestFinishProgress = 99999;
constexpr float DropHeight = 2;
constexpr const char* CooldownIds[] = {
    "cat_meal",       "special_cat_package_persian", "costume_21_shark",  "DailyAllQuest",   "marinaAd",
    "free_lucky_box", "suggestion_tubelent",         "suggestion_ship01", "SeasonEventQuest"};
constexpr const char* TestSky = "[cherryBlossom]sky_cherryBlossom";
constexpr const char* TestRoad = "[cherryBlossom]plate_sandroad_cherryBlossom";
constexpr const char* TestGround = "[cherryBlossom]plate_cherryBlossom";
// How far from the clicked point a place on the navigation mesh may lie and still be taken as the
// destination.
constexpr float CatMoveReach = 50;
constexpr double InviteAfterFacilitySeconds = 15;
constexpr int VisitRewardDraws = 100;
constexpr const char* TestDecos[] = {"[cherryBlossom]cushionSeat", "[cherryBlossom]sky_cherryBlossom",
                                     "[cherryBlossom]plate_sandroad_cherryBlossom",
                                     "[cherryBlossom]plate_cherryBlossom", "[SuperSpecial]halloweenPumpkin"};

// Residents are not in this list, so the two commands that send visitors home leave them on the
// island.
bool IsVisitor(const Cat& cat) {
  const CatType type = cat.data->type;
  return type == CatType::guest || type == CatType::eventGuest || type == CatType::messenger;
}

void LogReward(const RewardBoxData& reward) {
  int shown = 0;
  for (const auto& [key, count] : reward.AllItems()) shown += count > 0 ? 1 : 0;
  Log::Info(Format("reward.Count: {0}", shown));
  for (const auto& [key, count] : reward.AllItems())
    if (count != 0) Log::Info(Format("{0}: {1}", key, count));
}

}  // namespace

// Created on the first call. Callers get a reference, so a value written through it is what the
// next reader sees.
Admin::Switches& Admin::switches() {
  static ProcessState<Switches> state;
  return *state;
}

// The hooks start out empty, and calling an empty std::function throws, so each one has to be
// tested before it is called.
Admin::Tools& Admin::tools() {
  static Tools installed;
  return installed;
}

// bShowAdmin starts as true and is cleared in a release build only when Init runs. Asking for the
// build type as well gives a release build the answer false before that too.
bool Admin::IsOn() { return Runtime::IsDebugBuild() && switches().bShowAdmin; }

void Admin::Init() {
  cam = CameraController::Instance();
  // Done before the build check below, so these views start hidden in release builds as well.
  // ToogleInspectors flips them later.
  if (const Ref<MainUI> hud = MainUI::Instance())
    for (const Ref<SceneObject>& view : hud->runtimeHierarchyGO)
      if (view) view->SetActive(false);
  if (!Runtime::IsDebugBuild()) {
    switches().bShowAdmin = false;
    return;
  }
  switches().showPath = switches().bShowAdmin;
  Log::Warning("Admin Init");
}

// The reset hangs on onInit, which GameManager::InitIsland calls as its last step. Asked for when
// the island is already built, it waits until the island is next set up.
void Admin::ResetAllData() {
  if (!GameManager::Find()) return;
  GameManager::onInit() = [] {
    // Cleared first, so that the island built after the reload does not run the reset again.
    GameManager::onInit().Clear();
    PlayData::ResetSaveFile();
    Scenes::Load("main");
    Tweens::KillAll();
  };
}

// Adds a record to the save and places no cat on the island. Each call appends, also for a key
// that is already there. The returned pointer shares the record with the save, so a caller that
// goes on to change it changes the save.
std::shared_ptr<CatData> Admin::AddResidentCat(const std::string& catKey) {
  auto record = std::make_shared<CatData>(catKey);
  record->SetType(CatType::resident);
  record->GradeUp();
  PlayData::MyData().ResidentCatDatas().push_back(record);
  return record;
}

// Only the normal level is bounded: with level -2 and specialLevel 1, the record ends up with 0
// and 1.
void Admin::SetFacilityLevel(const std::string& facilityKey, int level, int specialLevel) {
  auto& facilities = PlayData::MyData().FacilityDatas();
  auto found = std::ranges::find_if(facilities, [&](const auto& data) { return data->key == facilityKey; });
  if (found == facilities.end()) {
    facilities.push_back(std::make_shared<FacilityData>(facilityKey));
    // Adding to the vector can move its storage and make the old iterator invalid, so it is taken
    // anew from the end, where the new record is.
    found = facilities.end() - 1;
  }
  (*found)->level = BoundedFacilityLevel(level);
  (*found)->specialLevel = specialLevel;
}

void Admin::CompleteQuest() {
  SaveData& save = PlayData::MyData();
  // The quests are gathered in a separate list that shares their ownership, so the loop below
  // stays valid even if an update changes the quest lists of the save.
  std::vector<std::shared_ptr<QuestStatus>> quests;
  if (save.MainQuest()) quests.push_back(save.MainQuest());
  for (const auto& quest : save.DailyQuests()) quests.push_back(quest);
  for (const auto& quest : save.CurrentSeasonEventQuests()) quests.push_back(quest);
  for (const auto& quest : quests) {
    quest->questProgress = QuestFinishProgress;
    quest->UpdateQuest();
  }
}

Ref<Cat> Admin::FirstCat() {
  const Ref<CatManager> cats = CatManager::Instance();
  return cats && !cats->cats.empty() ? cats->cats.front() : nullptr;
}

void Admin::CreateDummyRewardBox() {
  const Ref<Cat> cat = FirstCat();
  if (!cat) return Log::Warning("no cats on the island for the gift drop");
  const Ref<WorldDrop> drop = Templates::Instantiate<WorldDrop>(GameData::Instance().worldDropTemplate);
  drop->transform().SetPosition({0, DropHeight, 0});
  // Random::Range leaves out its upper bound, so the box is turned by a whole number of degrees
  // from 0 to 359.
  drop->transform().SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
  drop->Spawn(cat);
  // Set after Spawn, so this is the box the drop is left with, whatever Spawn did to the field.
  drop->rewardBox = RewardBoxData::Find("tutorial_firstdrop");
}

// The cat gets a new record of its own, which is not added to the save's residents here.
void Admin::SpawnResidentCatAsGuest() {
  CatManager::Instance()->SpawnBoatVisitCat(std::make_shared<CatData>("ashort"), CatType::guest, "", true);
}

// Sets the phase directly and leaves the progress alone, whereas CompleteQuest sets the progress
// and lets the quest update itself.
void Admin::CompleteCurrentMainQuest() {
  if (const auto quest = PlayData::MyData().MainQuest()) quest->questPhase = QuestPhase::WaitForReward;
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

// Reaches the facilities of the current island and of those before it. The island index counts
// from 0 and the number in the key from 1: at index 1, "pebblemere2" is changed and "pebblemere3"
// is skipped. Keys without a readable number after the name are skipped as well.
void Admin::AddCurrentIslandFacilityLevel(int amount) {
  const int island = FacilityManager::CurrentIslandIndex() + 1;
  for (const auto& facility : PlayData::MyData().FacilityDatas()) {
    const FacilityBaseData* row = facility->FacilityBaseData();
    if (!row) continue;
    const std::string& islandKey = row->islandKey;
    const size_t at = islandKey.find("pebblemere");
    if (at == std::string::npos) continue;
    const auto number = Strings::TryParseInt(islandKey.substr(at + std::string_view("pebblemere").size()));
    if (!number || *number > island) continue;
    // Upgrade takes a difference, not a target, so the bounded target is turned back into a step:
    // level 3 with amount -5 is bounded to 0 and gives a step of -3.
    facility->Upgrade(BoundedFacilityLevel(facility->level + amount) - facility->level);
  }
}

// The reward is really added to the save before it is shown, unlike in RewardTest, which only logs
// and shows it.
void Admin::SingleGachaTest() {
  const auto reward = RewardBoxData::Find("free_lucky_box");
  if (!reward) return;
  PlayData::AddReward(reward, "free_lucky_box");
  PopupManager::Instance()->ShowRewards(reward);
}

void Admin::MultipleGachaTest() {
  constexpr int Draws = 11;
  std::vector<std::shared_ptr<RewardBoxData>> rewards;
  for (int i = 0; i < Draws; ++i) {
    // Looked up anew for each draw, so that every draw has a reward of its own to add and to show.
    const auto reward = RewardBoxData::Find("costume_box_01");
    if (!reward) return;
    PlayData::AddReward(reward, "costume_box_01");
    rewards.push_back(reward);
  }
  PopupManager::Instance()->ShowRewards(rewards, {}, true, true);
}

void Admin::RewardTest(const std::string& rewardKey) {
  const auto reward = RewardBoxData::Find(rewardKey);
  if (!reward) return Log::Warning("no reward named " + rewardKey);
  LogReward(*reward);
  PopupManager::Instance()->ShowRewards(reward);
}

void Admin::CatnipRewardTest() { RewardTest("MainQuestReward_catnip_100"); }

void Admin::PrintAllCoolDown() {
  Log::Info(Format("PrintAllCoolDown current time: {0}", Clock::UtcNow().ToString()));
  Log::Info("LastAttendDate: " + PlayData::Data().LastAttendance7CheckDate());
  for (const char* id : CooldownIds) {
    const int64_t end = PlayData::GetCooldown(id);
    // An id without a stored end time is left out of the log. One that has already ended is still
    // listed, with a negative number of days: half a day ago gives -0.5.
    if (end == 0) continue;
    const DateTime at(end);
    const double days = (at - Clock::UtcNow()).TotalDays();
    Log::Warning(std::string("key: ") + id + "," +
                 Format(" endAt: {0}:{1}:{2}:{3}:{4}:{5}\n", at.Year(), at.Month(), at.Day(), at.Hour(),
                        at.Minute(), at.Second()) +
                 Format("cooldown: {0}", days));
  }
}

void Admin::TestAddDecos() {
  for (const char* key : TestDecos) {
    DecoManager::UnlockDeco(key);
    DecoManager::MakeDeco(key, 1);
  }
}

// The pick is among the visitors that can leave: one still coming in by boat, or already on its way home,
// would make the command send nobody away.
void Admin::ReturnRandomVisitCat() {
  // Each visitor is filed under a random number and the lowest one is chosen. With draws of 40, 7
  // and 7 the second cat goes, because a multimap keeps equal keys in the order they were added.
  std::multimap<int, Ref<Cat>> visitors;
  for (const Ref<Cat>& cat : CatManager::Instance()->cats)
    if (cat && IsVisitor(*cat) && cat->ai->currentAction != CatAI::CatAction::exitIsland &&
        !cat->ai->IsRidingBoat())
      visitors.emplace(Random::Range(0, 100), cat);
  if (visitors.empty()) return;
  const Ref<Cat> cat = visitors.begin()->second;
  cat->ai->StopCurrentAction(true);
  cat->ExitIsland();
}

void Admin::ReturnAllVisitCats() {
  // A copy of the list, so that a cat taken out of the manager's own list while leaving cannot
  // upset the loop.
  const auto cats = CatManager::Instance()->cats;
  for (const Ref<Cat>& cat : cats) {
    if (!cat || !IsVisitor(*cat)) continue;
    cat->ai->StopCurrentAction(true);
    cat->ExitIsland();
  }
}

void Admin::StartPrevMainQuest() {
  // Stepping needs the hook that the developer panels install. Without it the quest stays as it
  // is, and an open quest popup is merely set up again.
  if (tools().stepMainQuest) tools().stepMainQuest(-1);
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

void Admin::StartNextMainQuest() {
  if (tools().stepMainQuest) tools().stepMainQuest(1);
  if (const Ref<QuestPopup> popup = PopupManager::Instance()->CurrentQuestPopup) popup->Init();
}

void Admin::LoadData(const std::string& saveName) {
  Log::Warning("Loading a save by name is not part of this build: " + saveName);
}

void Admin::ToogleInspectors() {
  // Each view is flipped from its own state, so views that differ beforehand still differ
  // afterwards. The hook is called last, when the views already have their new state.
  if (const Ref<MainUI> hud = MainUI::Instance())
    for (const Ref<SceneObject>& view : hud->runtimeHierarchyGO)
      if (view) view->SetActive(!view->activeSelf());
  if (tools().toggleInspectors) tools().toggleInspectors();
}

// The decoration toggles. Turning one on takes the placed decorations of its kind back into the inventory;
// both ways the island then shows the test decoration's sky, or paints its land anew.
void Admin::TestToggleSkyDeco() {
  bool& installed = switches().skyInstalled;
  installed = !installed;
  if (installed) PlayData::Data().DecoData().MoveDecoMapToInvenByType(DecoItemType::sky);
  if (const Ref<EnvironmentManager> environment = EnvironmentManager::Instance())
    environment->ChangeSky(GameData::FindDecoItem(TestSky));
}

namespace {

// The flag comes in by reference, so road and ground keep separate states. When the catalogue
// lacks the decoration, the flag still flips and the land is still repainted, but nothing goes
// back to the inventory. Taking decorations back comes before ChangeLandMat, so the repaint starts
// from what is still placed.
void ToggleLand(bool& installed, const char* decoKey) {
  installed = !installed;
  const DecoItem* item = GameData::FindDecoItem(decoKey);
  if (installed && item) PlayData::Data().DecoData().MoveDecoMapToInvenByMaterial(item->materialIndex);
  if (const Ref<EnvironmentManager> environment = EnvironmentManager::Instance())
    environment->ChangeLandMat();
}

}  // namespace

// The switch named landInstalled is the road's; the ground has its own.
void Admin::TestToggleRoadDeco() { ToggleLand(switches().landInstalled, TestRoad); }
void Admin::TestToggleGroundDeco() { ToggleLand(switches().groundInstalled, TestGround); }

Ref<Cat> Admin::RandomCat() {
  std::vector<Ref<Cat>> idle;
  if (const Ref<CatManager> manager = CatManager::Instance())
    for (const Ref<Cat>& cat : manager->cats)
      if (cat && !cat->IsBusy()) idle.push_back(cat);
  // Has to come before the pick: with no idle cat there is no valid index to draw. With three idle
  // cats the draw gives 0, 1 or 2.
  if (idle.empty()) {
    Log::Warning("no idle cats");
    return nullptr;
  }
  return idle[Random::Range(0, static_cast<int>(idle.size()))];
}

Ref<Cat> Admin::FirstResident() {
  if (const Ref<CatManager> manager = CatManager::Instance())
    for (const Ref<Cat>& cat : manager->cats)
      if (cat && cat->data->type == CatType::resident) return cat;
  return nullptr;
}

// Turns a click into a walk: a ray from the camera finds the point under the mouse, and the
// nearest place on the navigation mesh becomes the destination. If any step finds nothing, no cat
// moves.
void Admin::TestMoveCatToPosition() {
  if (!Input::SecondButtonDown()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()),
                                    std::numeric_limits<float>::infinity());
  if (!hit) return;
  const auto point = Navigation::SamplePosition(hit->point, CatMoveReach, Navigation::AllAreas);
  if (!point) return;
  // The cat is picked last, so the warning about no idle cats appears only after a usable click.
  if (const Ref<Cat> cat = RandomCat()) cat->ai->navigationAgent->SetDestination(*point);
}

void Admin::TestItemDetailLookPopup() {
  const std::vector<std::string> parts{"orangeHair", "[santaSet]bag"};
  const CatBaseData* ashort = nullptr;
  for (const CatBaseData* kind : GameData::Instance().AllCatBaseDatas())
    if (kind->key == "ashort") ashort = kind;
  const Ref<PopupManager> popups = PopupManager::Instance();
  // LeftShift is tested first because that popup needs no cat kind. The two other popups
  // dereference ashort, so the null check stands before them. With both keys held, LeftShift wins.
  if (Input::KeyHeld(Key::LeftShift)) {
    popups->OpenItemDetailLookPopup(parts);
  } else if (!ashort) {
    Log::Warning("no cat kind ashort");
  } else if (Input::KeyHeld(Key::LeftCtrl)) {
    popups->OpenItemDetailLookPopup(*ashort, parts);
  } else {
    popups->OpenItemDetailLookPopup(*ashort);
  }
}

// Works only while LeftShift is held: with it, digit 3 shows seed over a random idle cat. Digits
// pressed in the same frame each pick a cat of their own.
void Admin::TestRenderResourceResult() {
  if (!Input::KeyHeld(Key::LeftShift)) return;
  constexpr std::pair<Key, DecoResource> Digits[] = {{Key::Digit1, DecoResource::wood},
                                                     {Key::Digit2, DecoResource::cloth},
                                                     {Key::Digit3, DecoResource::seed},
                                                     {Key::Digit4, DecoResource::shootingStar}};
  for (const auto& [key, resource] : Digits) {
    if (!Input::KeyDown(key)) continue;
    if (const Ref<Cat> cat = RandomCat())
      cat->RenderResourceResult(resource, Input::KeyHeld(Key::LeftShift) ? SearchResult::success_great
                                                                         : SearchResult::success_normal);
  }
}

void Admin::ResourceSearchTest(bool arrive) {
  auto& slots = PlayData::MyData().ResourceSearchData();
  if (slots.empty()) return Log::Warning("no resource-search slot");
  const auto slot = slots.front();
  const char* cats[] = {"black", "kshortC"};
  // Bounded by both lengths: a slot with one cat gets just "black", and in a slot with three the
  // third keeps its key. The keys are written into the save's own slot, not into a copy.
  for (size_t i = 0; i < slot->searchCatDatas.size() && i < std::size(cats); ++i)
    slot->searchCatDatas[i]->catKey = cats[i];
  // Has to follow the new cat keys and come before the popup, so that the popup opens on a result
  // worked out for these cats.
  ResourceSearchManager::Instance()->UpdateSearchResult(*slot);
  const Ref<PopupManager> popups = PopupManager::Instance();
  arrive ? popups->OpenDecoResourceSearchEventPopup_ArriveCats(slot)
         : popups->OpenDecoResourceSearchEventPopup_SendCats(slot);
}

void Admin::InviteDuplicateCat() {
  const Ref<CatManager> manager = CatManager::Instance();
  manager->SpawnBoatVisitCat(nullptr, CatType::guest, "", true);
  if (manager->cats.empty()) return;
  // The spawn's outcome is not used here; the camera goes to whichever cat is last in the list
  // once the spawn call is over.
  const Ref<Cat> last = manager->cats.back();
  Log::Warning(last->object().name());
  CameraController& camera = *CameraController::Instance();
  camera.EnterEvent(camera.CamEvent()->VisitEvent(&last->object()), BlendStyle::Cut);
}

// The routine is static and uses no member; the instance is needed only to run it.
void Admin::TestInviteDuringFacility() { Instance()->StartRoutine(InviteDuringFacility()); }

Routine Admin::InviteDuringFacility() {
  const Ref<Cat> first = FirstResident();
  if (!first) co_return;
  first->StartFacility_test("tubelent");
  co_await Seconds(InviteAfterFacilitySeconds);
  // Looked up again after the wait, since the first cat may have left the island by then. The
  // invitation can therefore go to another resident.
  const Ref<Cat> resident = FirstResident();
  if (!resident) co_return;
  resident->StartInviteEvent();
  if (const Ref<CatInfoPopup> open = PopupManager::Instance()->CurrentCatInfoPopup) open->Close();
}

void Admin::VisitRewardTest(int count, Grade grade) {
  std::map<std::string, int> tally;
  const std::string key = Format("visitCatReward{0}", EnumName(grade));
  for (int i = 0; i < count; ++i) {
    const auto reward = RewardBoxData::Find(key);
    if (!reward) return;
    // Counts how often an item came out, not how much of it. A draw with goldSecond 600 and two
    // other items adds 1 to goldSecond and 2 to CatItem.
    for (const auto& [item, amount] : reward->AllItems())
      if (amount != 0) ++tally[item == "goldSecond" ? item : "CatItem"];
  }
  Log::Info(Format("result: {0}", EnumName(grade)));
  for (const auto& [name, number] : tally) Log::Info(Format("{0}: {1}", name, number));
}

// One draw, with the grade chosen by MarinaManager, logged and shown in a popup instead of
// tallied.
void Admin::VisitRewardTest() {
  RewardTest(Format("visitCatReward{0}", EnumName(MarinaManager::ConfirmVisitCatGrade())));
}

// The first key held decides, in the order LeftShift, LeftCtrl, LeftAlt. With none of them held, a
// single draw is shown.
void Admin::VisitRewardTestWithGrade() {
  if (Input::KeyHeld(Key::LeftShift)) return VisitRewardTest(VisitRewardDraws, Grade::Normal);
  if (Input::KeyHeld(Key::LeftCtrl)) return VisitRewardTest(VisitRewardDraws, Grade::Rare);
  if (Input::KeyHeld(Key::LeftAlt)) return VisitRewardTest(VisitRewardDraws, Grade::Special);
  VisitRewardTest();
}

// Digit key n sends a random idle cat to the n-th facility of the list.
void Admin::FacilityKeys(std::initializer_list<const char*> facilities) {
  constexpr Key Digits[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                            Key::Digit5, Key::Digit6, Key::Digit7};
  size_t i = 0;
  for (const char* facility : facilities) {
    // The bound is tested before the table is read, because a list may be longer than the seven
    // digits; an eighth facility would have no key.
    if (i < std::size(Digits) && Input::KeyDown(Digits[i]))
      if (const Ref<Cat> cat = RandomCat()) cat->ai->StartFacility_test(facility);
    ++i;
  }
}

// The position in the list is the digit, so reordering the names changes the keys: digit 3 is
// artStudio here. The seven names use up all the digits.
void Admin::TestIsland04Facility() {
  FacilityKeys({"trampoline", "camping", "artStudio", "HawaiianShaveIce", "paragliding", "sauna", "catTree"});
}

void Admin::TestIsland05Facility() {
  FacilityKeys({"rifleRange", "photoStudio", "dessertCafe", "Karaoke", "aquarium", "bungeeJump"});
}

void Admin::TestFacility() { FacilityKeys({"catTree", "bungeeJump", "nailShop"}); }

}  // namespace pt
