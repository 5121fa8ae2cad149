// The panel's frame: its pages, the save target, the cat page and the conventions every command follows.

#include "devtools/admin/AdminPopup.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/GameManager.h"
#include "core/admin/Admin.h"
#include "foundation/catalogue/CatRows.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/CatData.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Tween.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/BackButtonHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/TabButton.h"

namespace pt {
namespace {

constexpr const char* Layout = "devtools/AdminPopup";
// The index of "Cats" in MakePages and of its tab in the layout; ShowMenu compares against it, so
// the three must move together.
constexpr int CatPage = 1;
constexpr float CatSpread = 5;

using P = AdminPopup;

// The commands that take a number get it here, from the button, as the scene wiring would give it.
std::vector<AdminPopup::Page> MakePages() {
  // The position in this list is the tab number: page 2 fills menu2, and the header binds its late
  // parts to those same menu names. A page put in the middle would shift the later ones away from
  // their menus. "Cats" and "Jumps" are listed empty, because their buttons come from the cat
  // catalogue and from PresetNames.
  std::vector<AdminPopup::Page> pages{
      {"Goods",
       {{"AddGold", &P::AddGold},
        {"RemoveGold", &P::RemoveGold},
        {"AddGem", &P::AddGem},
        {"RemoveGem", &P::RemoveGem},
        {"AddCatnip", &P::AddCatnip},
        {"RemoveCatnip", &P::RemoveCatnip},
        {"RemoveSeasonEventPoint", &P::RemoveSeasonEventPoint},
        {"AddChuru", &P::AddChuru},
        {"AddAdTicket", &P::AddAdTicket},
        {"RemoveAdTicket", &P::RemoveAdTicket},
        {"AddMouseDoll", &P::AddMouseDoll},
        {"AddFishDoll", &P::AddFishDoll},
        {"AddAllItem", &P::AddAllItem},
        {"AddFacilityAddOn", &P::AddFacilityAddOn},
        {"RemoveAllItem", &P::RemoveAllItem},
        {"AddAllCostumes", &P::AddAllCostumes},
        {"RemoveAllCostume", &P::RemoveAllCostume},
        {"AddInvenItem", &P::AddInvenItem},
        {"AddCostumeItem", &P::AddCostumeItem},
        {"AddDecoItems", &P::AddDecoItems},
        {"RemoveInstallDeco", &P::RemoveInstallDeco},
        {"RemoveInvenDeco", &P::RemoveInvenDeco},
        {"AddAllDecoResource", &P::AddAllDecoResource},
        {"RemoveAllDecoResource", &P::RemoveAllDecoResource},
        {"ClearDecoRecipes", &P::ClearDecoRecipes},
        {"AddWood", &P::AddWood},
        {"AddCloth", &P::AddCloth},
        {"AddSeed", &P::AddSeed},
        {"AddShootingStar", &P::AddShootingStar},
        {"ResetSaveData", &P::ResetSaveData},
        {"ResetSaveDataWithResource", &P::ResetSaveDataWithResource}}},
      {"Cats", {}},
      {"Island",
       {{"SetFacilityLevel(1)", [](P& p) { p.SetFacilityLevel(1); }},
        {"SetFacilityLevel(50)", [](P& p) { p.SetFacilityLevel(50); }},
        {"UnlockAllFacility(1)", [](P& p) { p.UnlockAllFacility(1); }},
        {"UnlockAllFacility(2)", [](P& p) { p.UnlockAllFacility(2); }},
        {"StartIsland(1)", [](P& p) { p.StartIsland(1); }},
        {"StartIsland(2)", [](P& p) { p.StartIsland(2); }},
        {"StartIsland(3)", [](P& p) { p.StartIsland(3); }},
        {"TransferIsland(1)", [](P& p) { p.TransferIsland(1); }},
        {"TransferIsland(2)", [](P& p) { p.TransferIsland(2); }},
        {"TransferIsland(3)", [](P& p) { p.TransferIsland(3); }},
        {"AddWorldDrop", &P::AddWorldDrop},
        {"SpawnResidentCatAsGuest", &P::SpawnResidentCatAsGuest},
        {"GetMaxPose", &P::GetMaxPose},
        {"IncreaseCamPresetIndex", &P::IncreaseCamPresetIndex},
        {"DecreaseCamPresetIndex", &P::DecreaseCamPresetIndex},
        {"SaveCameraTransform", &P::SaveCameraTransform},
        {"LoadCameraTransform", &P::LoadCameraTransform},
        {"RemoveCameraTransform", &P::RemoveCameraTransform},
        {"AddCurrentIslandFacilityLevel(10)", [](P&) { Admin::AddCurrentIslandFacilityLevel(10); }},
        {"AddCurrentIslandFacilityLevel(-10)", [](P&) { Admin::AddCurrentIslandFacilityLevel(-10); }},
        {"TestAddDecos", [](P&) { Admin::TestAddDecos(); }},
        {"ReturnRandomVisitCat", [](P&) { Admin::ReturnRandomVisitCat(); }},
        {"ReturnAllVisitCats", [](P&) { Admin::ReturnAllVisitCats(); }},
        {"TestToggleSkyDeco", [](P&) { Admin::TestToggleSkyDeco(); }},
        {"TestToggleRoadDeco", [](P&) { Admin::TestToggleRoadDeco(); }},
        {"TestToggleGroundDeco", [](P&) { Admin::TestToggleGroundDeco(); }},
        {"ResourceSearchTest(true)", [](P&) { Admin::ResourceSearchTest(true); }},
        {"ResourceSearchTest(false)", [](P&) { Admin::ResourceSearchTest(false); }},
        {"InviteDuplicateCat", [](P&) { Admin::InviteDuplicateCat(); }},
        {"TestInviteDuringFacility", [](P&) { Admin::TestInviteDuringFacility(); }},
        {"TestIsland04Facility", [](P&) { Admin::switches().digitKeys = Admin::DigitKeys::island04; }},
        {"TestIsland05Facility", [](P&) { Admin::switches().digitKeys = Admin::DigitKeys::island05; }},
        {"TestFacility", [](P&) { Admin::switches().digitKeys = Admin::DigitKeys::facility; }},
        {"DigitKeysOff", [](P&) { Admin::switches().digitKeys = Admin::DigitKeys::none; }}}},
      {"Quests",
       {{"StartQuestDaily", &P::StartQuestDaily},
        {"StartQuestAll", &P::StartQuestAll},
        {"StartNextQuest", &P::StartNextQuest},
        {"StartPrevQuest", &P::StartPrevQuest},
        {"CompleteQuest", &P::CompleteQuest},
        {"ChangeQuest", &P::ChangeQuest},
        {"CompleteCurrentMainQuest", [](P&) { Admin::CompleteCurrentMainQuest(); }},
        {"StartPrevMainQuest", [](P&) { Admin::StartPrevMainQuest(); }},
        {"StartNextMainQuest", [](P&) { Admin::StartNextMainQuest(); }},
        {"StartTutorial", &P::StartTutorial},
        {"CompleteTutorial", &P::CompleteTutorial},
        {"StartTutorialUseFacilityAndReward", &P::StartTutorialUseFacilityAndReward},
        {"StartTutorialFacilityUpgrade", &P::StartTutorialFacilityUpgrade},
        {"StartTutorialCatHouseBuild", &P::StartTutorialCatHouseBuild},
        {"StartTutorialInviteCat", &P::StartTutorialInviteCat},
        {"StartMiniTutorialQuest", &P::StartMiniTutorialQuest}}},
      {"Jumps", {}},
      {"Social",
       {{"EndCatTravel", &P::EndCatTravel},
        {"InviteTravelCat", &P::InviteTravelCat},
        {"AddChatToTravelCat", &P::AddChatToTravelCat},
        {"AddHeartToTravelCat", &P::AddHeartToTravelCat},
        {"AddTravelCatToServer", &P::AddTravelCatToServer},
        {"RefreshTravelCatFromServer", &P::RefreshTravelCatFromServer},
        {"AddChatOnMyIslandCat", &P::AddChatOnMyIslandCat},
        {"AddHeartOnMyIslandCat", &P::AddHeartOnMyIslandCat},
        {"AddFacilityHelpToMyIsland", &P::AddFacilityHelpToMyIsland},
        {"AddFriendEventToMyIsland", &P::AddFriendEventToMyIsland},
        {"OpenSNGEventPopupOnMyIsland", &P::OpenSNGEventPopupOnMyIsland},
        {"CopyFriendActionToMyAccount", &P::CopyFriendActionToMyAccount},
        {"AddTestFollow1", &P::AddTestFollow1},
        {"VisitFriendIsland", &P::VisitFriendIsland},
        {"ComebackHome", &P::ComebackHome},
        {"OpenFriendList", &P::OpenFriendList},
        {"ClearSNGQuestData", &P::ClearSNGQuestData},
        {"InitDayLimit", &P::InitDayLimit},
        {"UpdateToRecommandFriend", &P::UpdateToRecommandFriend},
        {"InitNicknameAndMessage", &P::InitNicknameAndMessage},
        {"SignOut", &P::SignOut},
        {"LogBannedUsers", &P::LogBannedUsers},
        {"RemoveBannedUserId", &P::RemoveBannedUserId},
        {"RemoveAllBannedUserId", &P::RemoveAllBannedUserId},
        {"AddTestInvitedByLink", &P::AddTestInvitedByLink},
        {"InviteByLinkTest1", [](P& p) { p.InviteByLinkTest(1); }},
        {"InviteByLinkTest2", [](P& p) { p.InviteByLinkTest(2); }},
        {"InviteByLinkTest5", [](P& p) { p.InviteByLinkTest(5); }},
        {"InviteByLinkTestFinal", &P::InviteByLinkTestFinal},
        {"InviteByLinkTestError1", &P::InviteByLinkTestError1},
        {"InviteByLinkTestError2", &P::InviteByLinkTestError2},
        {"InviteFriendInit", &P::InviteFriendInit},
        {"AddFollowByLink", &P::AddFollowByLink},
        {"InvitedByFriendWithLink", &P::InvitedByFriendWithLink},
        {"InitSNGPreset1", [](P& p) { p.InitSNGPreset(0); }},
        {"InitSNGPreset2", [](P& p) { p.InitSNGPreset(1); }},
        {"InitSNGPreset3", [](P& p) { p.InitSNGPreset(2); }},
        {"InitSNGPreset4", [](P& p) { p.InitSNGPreset(3); }},
        {"InitSNGPreset5", [](P& p) { p.InitSNGPreset(4); }}}},
      {"Tests",
       {{"LuckyBoxTest_rare(10)", [](P& p) { p.LuckyBoxTest_rare(10); }},
        {"LuckyBoxTest_costume(10)", [](P& p) { p.LuckyBoxTest_costume(10); }},
        {"SetRateUpLuckyBoxByInputField", &P::SetRateUpLuckyBoxByInputField},
        {"SetRateUpMileageByInputField", &P::SetRateUpMileageByInputField},
        {"InitDrawLots", &P::InitDrawLots},
        {"TestNumberFormat", &P::TestNumberFormat},
        {"ToggleRuntimeInspectors", &P::ToggleRuntimeInspectors},
        {"MediationTest", &P::MediationTest},
        {"OpenLoadDataPopup", &P::OpenLoadDataPopup},
        {"AddMiniGameTotalScore(100)", [](P& p) { p.AddMiniGameTotalScore(100); }},
        {"AddMiniGameTotalScore(1000)", [](P& p) { p.AddMiniGameTotalScore(1000); }},
        {"RemoveMiniGameTotalScore", &P::RemoveMiniGameTotalScore},
        {"ClearMiniGameRewardData", &P::ClearMiniGameRewardData},
        {"SetAdWatchedCount", &P::SetAdWatchedCount},
        {"AddFreeItemGachaTicket", &P::AddFreeItemGachaTicket},
        {"AddSkein", &P::AddSkein},
        {"RemoveSkein", &P::RemoveSkein},
        {"AddItemMileage", &P::AddItemMileage},
        {"RemoveItemMileage", &P::RemoveItemMileage},
        {"AddCostumeMileage", &P::AddCostumeMileage},
        {"RemoveCostumeMileage", &P::RemoveCostumeMileage},
        {"AddCandy", &P::AddCandy},
        {"AddGoldCustom", &P::AddGoldCustom},
        {"StartAttendance", &P::StartAttendance},
        {"AttendanceNextDay", &P::AttendanceNextDay},
        {"AddAllSSDecoItem", &P::AddAllSSDecoItem},
        {"ResetGachaCeilingCount", &P::ResetGachaCeilingCount},
        {"SetGachaCeilingCountBeforeMax", &P::SetGachaCeilingCountBeforeMax},
        {"ResetCouponLog", &P::ResetCouponLog},
        {"ATTPopupTest", &P::ATTPopupTest},
        {"ToggleDevDB", &P::ToggleDevDB},
        {"OpenElapseTimePopup", &P::OpenElapseTimePopup},
        {"SingleGachaTest", [](P&) { Admin::SingleGachaTest(); }},
        {"MultipleGachaTest", [](P&) { Admin::MultipleGachaTest(); }},
        {"CatnipRewardTest", [](P&) { Admin::CatnipRewardTest(); }},
        {"PrintAllCoolDown", [](P&) { Admin::PrintAllCoolDown(); }},
        {"VisitRewardTest(100,Normal)", [](P&) { Admin::VisitRewardTest(100, Grade::Normal); }},
        {"VisitRewardTest(100,Rare)", [](P&) { Admin::VisitRewardTest(100, Grade::Rare); }},
        {"VisitRewardTest(100,Special)", [](P&) { Admin::VisitRewardTest(100, Grade::Special); }},
        {"VisitRewardTest", [](P&) { Admin::VisitRewardTest(); }},
        {"VisitRewardTestWithGrade", [](P&) { Admin::VisitRewardTestWithGrade(); }},
        {"TestItemDetailLookPopup", [](P&) { Admin::TestItemDetailLookPopup(); }},
        {"CreateRandomVisitRewardBox", &P::CreateRandomVisitRewardBox},
        {"TakeScreenShot", &P::TakeScreenShot},
        {"TestRewardedAd", &P::TestRewardedAd},
        {"ForceCrash", &P::ForceCrash}}},
  };
  const std::vector<std::string> presets = AdminPopup::PresetNames();
  // Index 4 is "Jumps" in the list above. Each command captures its own i by value, and Jump takes
  // that same position in PresetNames, so the order of the names decides which preset a button
  // runs.
  for (size_t i = 0; i < presets.size(); ++i)
    pages[4].commands.push_back({presets[i], [i](P& p) { p.Jump(i); }});
  return pages;
}

}  // namespace

REGISTER_COMPONENT(AdminPopup);

const std::vector<AdminPopup::Page>& AdminPopup::Pages() {
  // Built on the first call and constant from then on. The button handlers made in BuildPage keep
  // references into this list, so it must not be rebuilt or reordered while the game runs.
  static const std::vector<Page> pages = MakePages();
  return pages;
}

// Hands out the switch itself, not a copy, so a count written through it outlives the panel.
int& AdminPopup::rateUpGachaCount() { return Admin::switches().rateUpCount; }

// Needs a live HUD, which holds the one panel between openings. The first call creates it, and
// later calls bring the hidden one back with its built pages. A negative page number leaves the
// page as it was.
Ref<AdminPopup> AdminPopup::Open(int page) {
  const Ref<MainUI> hud = MainUI::Instance();
  Ref<AdminPopup> popup = hud->adminpopup ? hud->adminpopup->GetComponent<AdminPopup>() : nullptr;
  if (!popup) {
    popup = PopupManager::Instance()->Create<AdminPopup>(Layout);
    hud->adminpopup = popup;
  } else {
    // Undoes what Close did: the panel returns to the back button's list and to the front of its
    // siblings.
    BackButtonHandler::Instance()->AddOpenedUI(&popup->object());
    popup->object().SetAsLastSibling();
  }
  popup->Show();
  if (page >= 0) popup->ShowMenu(page);
  MainUI::PreventTouchUntil();
  return popup;
}

void AdminPopup::OnCreate() {
  Popup::OnCreate();
  // Tabs and menus are found in pairs, numbered from 0, and the first number that lacks either one
  // ends the search: with tab3 missing, tab4 would not be found. Both lists therefore have the
  // same length, which ShowMenu relies on when it indexes them together.
  for (int i = 0;; ++i) {
    const Ref<SceneObject> tab = object().FindDescendant(Format("tab{0}", i));
    const Ref<SceneObject> menu = object().FindDescendant(Format("menu{0}", i));
    if (!tab || !menu) break;
    tabButtons.push_back(tab->RequireComponent<TabButton>());
    menus.push_back(menu);
    // The handler captures i by value, since the loop variable has moved on, and is gone, by the
    // time of a tap.
    tabButtons.back()->button->onClick.Add(this, [this, i] {
      ShowMenu(i);
      MainUI::PreventTouchUntil();
    });
  }
  if (resetButton) resetButton->onClick.Add(this, &AdminPopup::ResetSaveData);
  // Kept because Reload and the deferred presets load this scene again by name, the latter after
  // the panel itself is gone.
  currentSceneName = Scenes::current();
  // The parts of the quest and island pages do not exist until those pages are made, so their
  // wiring waits for that moment instead of forcing the pages to be made now.
  questMenu->WhenMade([this] { QuestStart->onClick.Add(this, &AdminPopup::StartQuestMainByInputField); });
  islandMenu->WhenMade([this] { ShowCamPresetNumber(); });
  if (SetGoldBtn) SetGoldBtn->onClick.Add(this, &AdminPopup::SetGoldByInputField);
  if (SetGemBtn) SetGemBtn->onClick.Add(this, &AdminPopup::SetGemByInputField);
  // Bounded by both lists, since the layout may hold more or fewer tabs than there are pages. A
  // tab without a page keeps the text of the layout.
  for (size_t i = 0; i < Pages().size() && i < tabButtons.size(); ++i)
    if (tabButtons[i]->nameText) tabButtons[i]->nameText->SetText(Pages()[i].title);
  // The toggle is optional in the layout. Without it the set-up ends here, with the save target at
  // its default of true and no page chosen, so the page is then up to whoever calls ShowMenu.
  if (!ToggleSaveDataPlovertide) return;
  ToggleSaveDataPlovertide->onClick.Clear();
  ToggleSaveDataPlovertide->onClick.Add(this, [this] { ToggleSaveTarget(true); });
  ToggleSaveDataVantry->onClick.Add(this, [this] { ToggleSaveTarget(false); });
  // Matches the two buttons' backs to the default target.
  ToggleSaveTarget(true);
  ShowMenu(0);
}

void AdminPopup::OnShow() {
  // Asking for the text would have the island page made just to fill it. When that page is made
  // later, the callback set in OnCreate writes the number.
  if (camPresetNumberText.IsMade()) ShowCamPresetNumber();
}

void AdminPopup::ShowCamPresetNumber() {
  camPresetNumberText->SetText(std::to_string(GameData::Instance().camPresetIndex));
}

// Hidden, not destroyed: the HUD keeps the panel, and the quest stepping calls it after it is closed.
void AdminPopup::Close() {
  MainUI::PreventTouchUntil();
  BackButtonHandler::Instance()->RemoveOpenedUI(&object());
  object().SetAsFirstSibling();
  SetActive(false);
}

bool AdminPopup::Run(std::string_view name) {
  // The first match in page order wins, so a command needs a name that no earlier page uses, or it
  // can be run only by its button.
  for (const Page& page : Pages()) {
    for (const Command& command : page.commands) {
      if (command.name != name) continue;
      RunCommand(command);
      return true;
    }
  }
  // Cat buttons are not in Pages, so their names are taken apart here: "cat.tom" hands "tom" to
  // OnClickCatItem. The key is not checked against the catalogue, and the result is true for
  // whatever follows the prefix.
  if (name.starts_with("cat.")) {
    OnClickCatItem(std::string(name.substr(4)));
    return true;
  }
  return false;
}

void AdminPopup::RunCommand(const Command& command) {
  // Logged before the run, so that a command which crashes the game or reloads the scene is still
  // named in the log.
  Log::Info("Admin command " + command.name);
  command.run(*this);
}

// A page's buttons are made when it is first shown, so that the panel opens within a frame.
void AdminPopup::BuildPage(size_t i) {
  const std::vector<Page>& pages = Pages();
  if (i >= pages.size() || built.contains(i)) return;
  // Marked before the work, and not repeated: the handlers below are added, so a second pass would
  // run each command twice for one tap. A menu without a "commands" group counts as built too.
  built.insert(i);
  {
    const Ref<SceneObject> group = menus[i]->FindDescendant("commands");
    if (!group) return;
    // The first child serves as the template for the missing buttons, so a page with commands
    // needs at least one button in its layout. With 31 commands and 10 buttons, 21 clones are
    // made.
    const std::vector<Command>& commands = pages[i].commands;
    while (group->childCount() < static_cast<int>(commands.size())) group->child(0)->Clone(group);
    for (int c = 0; c < group->childCount(); ++c) {
      const Ref<SceneObject> button = group->child(c);
      // Buttons of the layout beyond the last command are hidden, not removed; an empty command
      // list hides them all.
      if (c >= static_cast<int>(commands.size())) {
        button->SetActive(false);
        continue;
      }
      // The handler below keeps this reference after the loop. It stays valid because it points
      // into the static list of Pages, not into a local copy.
      const Command& command = commands[c];
      button->SetName(command.name);
      button->FindDescendant("ButtonText")->RequireComponent<Text>()->SetText(command.name);
      button->RequireComponent<Button>()->onClick.Add(this, [this, &command] {
        RunCommand(command);
        MainUI::PreventTouchUntil();
      });
    }
  }
}

// Runs each time the cat page is shown, unlike BuildPage. Only missing buttons are cloned, and the
// handlers are put in with Set where BuildPage uses Add, so that repeated visits do not pile up
// handlers and create several cats for one tap.
void AdminPopup::BuildCatPage() {
  const std::vector<CatBaseData*> kinds = GameData::Instance().AllCatBaseDatas();
  while (catList->childCount() < static_cast<int>(kinds.size())) catList->child(0)->Clone(&*catList);
  for (size_t i = 0; i < kinds.size(); ++i) {
    const Ref<SceneObject> button = catList->child(static_cast<int>(i));
    // A copy, so that the handler does not depend on the catalogue row staying where it is.
    const std::string key = kinds[i]->key;
    button->SetName("cat." + key);
    button->FindDescendant("ButtonText")->RequireComponent<Text>()->SetText(key);
    button->RequireComponent<Button>()->onClick.Set(this, [this, key] {
      OnClickCatItem(key);
      MainUI::PreventTouchUntil();
    });
  }
}

void AdminPopup::ShowMenu(int tabIndex) {
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    tabButtons[i]->Select(false);
    menus[i]->SetActive(false);
  }
  // Comes after the loop, so a number out of range leaves the panel open with no page shown and no
  // tab selected.
  if (tabIndex < 0 || tabIndex >= static_cast<int>(menus.size())) return;
  shownMenu = tabIndex;
  tabButtons[tabIndex]->Select(true);
  menus[tabIndex]->SetActive(true);
  // The menu must be active by now: a late page gets its contents when it is first shown, and
  // BuildPage marks a page as built even if it finds no buttons. Run too early, it would leave
  // that page unwired for good.
  BuildPage(tabIndex);
  if (tabIndex == CatPage) BuildCatPage();
}

void AdminPopup::ToggleSaveTarget(bool value) {
  saveTargetPlovertide = value;
  // The two backs are always opposite, so exactly one button looks chosen.
  ToggleSaveDataPlovertide->Bind("back")->SetActive(value);
  ToggleSaveDataVantry->Bind("back")->SetActive(!value);
}

void AdminPopup::OnClickCatItem(const std::string& catKey) {
  Log::Warning("OnClickCatItem");
  const auto record = std::make_shared<CatData>(catKey);
  // A grade of 0 is raised to 1 before the record is shared, so neither the save nor the cat in
  // the scene starts with it.
  if (record->grade == 0) record->grade = 1;
  record->SetType(CatType::resident);
  // The save, the new cat and this function share one record through the pointer, so the cat in
  // the scene and its saved entry cannot drift apart as two copies would.
  PlayData::Data().ResidentCatDatas().push_back(record);
  const Ref<Cat> cat = Templates::Instantiate<Cat>(GameData::Instance().catTemplate);
  // Each of x and z falls between 0 and 5, so that cats from repeated taps rarely stand on the
  // same spot.
  cat->transform().SetPosition({Random::Range(0.0f, CatSpread), 0, Random::Range(0.0f, CatSpread)});
  cat->Initialize(record, true, false);
  CatManager::Instance()->cats.push_back(cat);
}

void AdminPopup::Reload() const {
  Scenes::Load(currentSceneName);
  Tweens::KillAll();
}

void AdminPopup::Deferred(std::function<void()> apply, bool replaceHook) {
  PlayData::ResetSaveFile();
  // Carries its own copy of the scene name and the moved-in action, and is unowned, because it
  // runs when the panel no longer exists. Capturing this, or tying the step to the panel, would
  // break it.
  Action<> step = Unowned{[apply = std::move(apply), scene = currentSceneName] {
    apply();
    FinishDeferred(scene);
  }};
  // On request the preset becomes the only listener; otherwise it joins those already waiting.
  // Either way it must be added before Reload, since it is the reloaded scene's set-up that runs
  // it.
  if (replaceHook) GameManager::onInit().Clear();
  GameManager::onInit().Add(step);
  Reload();
}

void AdminPopup::FinishDeferred(const std::string& sceneName) {
  // Emptied first, because the load below leads to another set-up: a step still listed would apply
  // the preset again and reload without end. This drops the other listeners as well.
  GameManager::onInit().Clear();
  // Comes before the load, so that the scene starts from the state the preset has just made.
  PlayData::SetSaveData();
  Tweens::KillAll();
  Scenes::Load(sceneName);
}

}  // namespace pt
