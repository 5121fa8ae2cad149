// The start of the main scene, up to normal play.

#include "core/GameManager.h"

#include "core/admin/Admin.h"

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "cats/hairballs/HairBallManager.h"
#include "cats/meals/CatMealManager.h"
#include "core/boot/GameDataManager.h"
#include "core/boot/SaveRepairs.h"
#include "core/gold_buff/GoldBuffManager.h"
#include "core/graphics/GraphicSettingManager.h"
#include "core/loading/LogoManager.h"
#include "core/network/NetworkManager.h"
#include "core/network/NetworkTimeSynchronizer.h"
#include "core/offline/OfflineRewardManager.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayData.h"
#include "inventory/search/ResourceSearchManager.h"
#include "online/ads/AdManager.h"
#include "online/auth/AuthenticationManager.h"
#include "online/database/DBManager.h"
#include "online/game_services/GameServiceManager.h"
#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Reporting.h"
#include "quests/QuestManager.h"
#include "quests/season/SeasonEventManager.h"
#include "shop/ShopManager.h"
#include "shop/gifts/GiftManager.h"
#include "social/SNGManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/MainUI.h"
#include "ui/localization/Locale.h"
#include "ui/popups/BackButtonHandler.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/SoundManager.h"
#include "world/camera/CameraController.h"
#include "world/decorations/DecoManager.h"
#include "world/facilities/FacilityManager.h"
#include "world/facilities/markers/CatHouseWorldUI.h"

namespace pt {
namespace {

// Used for both short waits in OpeningSequence, and passed on to the message that debug builds
// show there.
constexpr float OpeningPause = 0.5f;
constexpr float SyncToastTopMargin = 1000;

// Only once the island is in the player's hands: a back key pressed on the way here, during the trip home
// or the island's entry, reaches this scene late and is no wish to quit.
void AskToExit() {
  // The handler is a plain function that looks the manager up at each press, because GameManager
  // is made anew with each scene load. No manager, or one whose buttons are still off, means the
  // press is dropped.
  const Ref<GameManager> game = GameManager::Find();
  if (!game || !game->enableUIButtons) return;
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.exit.title"), Locale::Get("ui.popup.exit.msg"), {},
                                    {}, &Runtime::RequestQuit);
}

void OpenStorePage() { Device::OpenLink(GameData::AndroidLinkPlovertide); }

// The first play is led by its cat from the first visit to the naming, and can't begin or go on without it.
bool CanMeetTheFirstCat() {
  // The only sure test is to make the cat. A null result means it can't be built, and OnStart then
  // leaves before any tutorial step has begun.
  const Ref<Cat> cat = CatManager::Instance()->SpawnRenderOnlyCat(
      std::make_shared<CatData>(GameData::TutorialCatKey), {}, false);
  if (!cat) return false;
  // The trial cat must go at once, or it would still be standing in the scene when the tutorial
  // brings on its own.
  cat->object().DestroyImmediately();
  return true;
}

}  // namespace

REGISTER_COMPONENT(GameManager);

Ref<MainUI> GameManager::ui() { return MainUI::Find(); }

Action<>& GameManager::onInit() {
  // Made on the first call, so other code can add to the hook before any GameManager exists.
  static ProcessState<Action<>> hook;
  return *hook;
}

bool GameManager::IsScreenshotMode() { return ui() && ui()->IsScreenshotMode(); }

// The whole tutorial must be done, and a mini lesson in progress blocks screenshots unless it is
// the one about sharing them.
bool GameManager::IsScreenshotAvailable() {
  const MiniTutorial lesson = TutorialManager::Instance()->currentMiniTutorial;
  return PlayData::IsTutorialCompleteAll() &&
         (lesson == MiniTutorial::None || lesson == MiniTutorial::ShareScreenshot);
}

void GameManager::OnStart() {
  GameDataManager::Instance()->Init();
  BackButtonHandler::Instance()->onNoMoreToClose = &AskToExit;
  // Set before the save is loaded, so the time may be synchronized while there is no save, or
  // after loading has failed. Hence the check for data inside.
  NetworkTimeSynchronizer::listeners().onSyncedAttendance.Set(this, [this] {
    NetworkTimeSynchronizer::listeners().onSyncedAttendance.Clear();
    if (PlayData::HasData()) CheckAttendanceAndResources();
  });
  // Later than the quit hook of any component, so that what those still pay out is saved too.
  Runtime::OnQuit().Add(this, &GameManager::OnApplicationQuit);
  Numbers::Init();
  // On failure LoadSave has already put up its dialog. Nothing below runs, so the opening sequence
  // never starts and enableUIButtons stays false.
  if (!LoadSave()) return;

  Admin::Instance()->Init();
  if (PlayData::MyData().TutorialProgress() == 0) {
    Numbers::SetNumberFormatFirstTime();
    PlayData::MyData().SetNumberFormatMode(NumberFormatMode::Auto);
  }
  GameServiceManager::Instance()->Init();
  SoundManager::Instance()->Initialize();
  DBManager::Instance()->Init();
  // Must follow DBManager's Init, since it sends its requests through that manager. It also stamps
  // the time of the read, which keeps CheckDB from repeating it within the next ten minutes.
  RefreshDBInfo();
  ui()->Init();
  StartSound();

  // Tried only while the tutorial is unfinished, and before InitManagers, which would start the
  // tutorial.
  if (!PlayData::IsTutorialCompleteAll() && !CanMeetTheFirstCat())
    return LeaveForDamagedFiles(Locale::Get("ui.popup.damagedfirstcat.msg"));
  const bool isNewPlayer = !PlayData::IsTutorialComplete(TutorialProgress::CatVisit);
  const bool isArriving = PlayData::flags().showTransferEvent;
  const Ref<LogoManager> logo = LogoManager::Instance();
  logo->HideLogo();
  // New and arriving players skip the logo animation, so the managers start right here. For the
  // rest InitManagers is handed to the animation as a callback, so the steps below must not count
  // on the managers being ready.
  if (isNewPlayer || isArriving) {
    InitManagers();
    logo->HideWhiteSpace();
  } else {
    logo->StartLogoAnimation({this, &GameManager::InitManagers});
  }

  SaveRepairs::FixTutorialQuests();
  SaveRepairs::FixResourceSearchData();
  // Everything below works on the island's facilities and decorations, so a failed set-up ends the
  // start here, with the dialog for damaged files already open.
  if (!SetUpIsland()) return;
  const Ref<FacilityManager> facilities = FacilityManager::Instance();
  DecoManager::Instance()->Init();
  GraphicSettingManager::Instance()->Init();
  CameraController::Instance()->Init();
  // Exactly one of the two ways into play begins: the arrival event for a player who has just
  // moved island, or OpeningSequence for everybody else.
  if (isArriving) StartEnterIslandEvent(PlayData::Data().CurrentIslandIndex());
  if (isNewPlayer && !facilities->Marina()->IsUnlocked()) facilities->UnlockFacility("marina", false);
  if (!isArriving) StartRoutine(OpeningSequence());

  if (SNGManager::SngOn() && SNGManager::Instance()) {
    SNGManager::Instance()->SceneLoaded();
    QuestManager::Instance()->SceneLoaded();
    // The arrival scene keeps the marker away until it ends.
    if (PlayData::IsTutorialCompleteAll() && !isArriving) facilities->ShowNextUnlockableFacility();
  }
  if (const auto account = AuthenticationManager::Instance(); account->HaveUserId())
    CrashReporter::SetUserId(account->UserId());
  facilities->CatHouse()->GetComponentInChildren<CatHouseWorldUI>(Search::All)->Init();
  // An optional hook, called when the set-up above is through. The opening sequence or the arrival
  // may still be running then.
  if (Admin::tools().islandReady) Admin::tools().islandReady();
}

// A reload of the scene keeps the save that is in memory.
bool GameManager::LoadSave() {
  if (!PlayData::HasData()) PlayData::Load();
  if (PlayData::HasData()) return true;
  LogoManager::Instance()->FadeScreen(0, 0);
  ui()->ShowUI(false, 0, true, true);
  // A save from a newer game offers nothing but quitting. No data is in memory at this point, so
  // RunPauseHandlers returns early and the quit doesn't write over the file.
  if (PlayData::flags().isSaveFromNewerGame) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.newersave.title"),
                                    Locale::Get("ui.popup.newersave.msg"), &Runtime::RequestQuit);
    return false;
  }
  PopupManager::Instance()->Confirm(Locale::Get("ui.popup.contest.title.error"), Locale::Get("saveLoadError"),
                                    Locale::Get("ui.btn.ok"), Locale::Get("ui.btn.no"), &SendBugReport);
  return false;
}

// Turns a damaged asset met anywhere in InitIsland into a dialog and a false result. Other kinds
// of exception are not caught here.
bool GameManager::SetUpIsland() {
  try {
    InitIsland();
    return true;
  } catch (const DamagedAsset& error) {
    Log::Exception("setting up the island", error);
  }
  LeaveForDamagedFiles(Locale::Get("ui.popup.damagedisland.msg"));
  return false;
}

void GameManager::LeaveForDamagedFiles(std::string_view message) {
  // Set before the dialog opens, because quitting from it still runs OnApplicationQuit, which asks
  // for the save to be written.
  PlayData::flags().isSaveHeld = true;
  // This says more than the usual notice of damaged files.
  Assets::TakeDamageNotice();
  LogoManager::Instance()->FadeScreen(0, 0);
  ui()->ShowUI(false, 0, true, true);
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.damagedfiles.title"), message, &Runtime::RequestQuit);
}

void GameManager::StartSound() {
  const SaveData& save = PlayData::MyData();
  // A decoration that is switched on brings its own tune.
  if (save.BgmOn() && Strings::IsBlank(PlayData::Data().ActivatedSwitchInteractionDeco()))
    SoundManager::PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);
  // The waves depend on the sound effects setting alone, and play whether or not a decoration has
  // replaced the music.
  if (save.SfxOn()) SoundManager::PlayLoopingSFx2D(SfxClip::waveEmbient, 1, SoundStartMode::Immediately);
}

// The order matters: StartTutorialIf may resume the tutorial at once, so TutorialManager, meals,
// quests, buffs, season events and the shop are set up ahead of it.
void GameManager::InitManagers() {
  TutorialManager::Instance()->Init();

  CatMealManager::Instance()->Init();
  QuestManager::Instance()->Init();
  GoldBuffManager::Instance()->Init();
  SeasonEventManager::Instance()->Init();
  ShopManager::Instance()->Init();
  StartTutorialIf();
  ResourceSearchManager::Instance()->Init();
}

// Does nothing on a friend's island. At home, a finished tutorial brings the marker of the next
// facility and the first ad; an unfinished one resumes at the step kept in the save.
void GameManager::StartTutorialIf() {
  if (!SNGManager::IsMyData()) return;
  if (PlayData::IsTutorialCompleteAll()) {
    FacilityManager::Instance()->ShowNextUnlockableFacility();
    AdManager::Instance()->CreateAndLoadAd();
  } else {
    TutorialManager::Instance()->StartTutorial(PlayData::MyData().TutorialProgress());
  }
}

// Each wait holds back all that follows, so dialogs come one at a time and the buttons are enabled
// only at the very end, in BeginNormalPlay.
Routine GameManager::OpeningSequence() {
  co_await Seconds(LogoManager::ShowDuration + LogoManager::FadeDuration + OpeningPause);
  // Either a synchronized clock or a network is enough. With neither, the sequence stays here and
  // the pause handlers are not registered; RunPauseHandlers then saves by itself when the player
  // leaves.
  co_await Until([] { return NetworkTimeSynchronizer::Synced() || NetworkManager::IsNetworkAvailable(); });
  if (PlayData::IsForceUpdateRequired()) {
    OpenForceUpdatePopup();
    co_await Until([] { return !PlayData::IsForceUpdateRequired(); });
  }
  if (PlayData::IsUpdateAvailable()) {
    const Ref<ConfirmPopup> dialog = OpenUpdatePopup();
    // The reference turns false once the popup is gone, so either answer lets the sequence go on.
    co_await Until([dialog] { return !dialog; });
  }
  if (!PlayData::KeptSaveToTell().file.empty()) co_await TellOfSetAsideSave();
  if (Runtime::IsDebugBuild())
    PopupManager::Instance()->OpenMessagePopup("NetworkTimeSynchronizer.Synced", OpeningPause,
                                               SyncToastTopMargin);
  co_await Seconds(OpeningPause);

  if (SNGManager::IsMyData()) {
    GiftManager::Instance()->ShowNoti();
  } else {
    HairBallManager::Instance()->MakeFriendIslandHairBall();
  }
  BeginNormalPlay();
}

namespace {

// The collections that a damaged save lost, in the player's words.
std::string LostPartsText(const std::vector<std::string>& fields) {
  // Pairs field names of the save with endings of text keys. Several fields may share one word, as
  // the three for decorations do.
  static constexpr std::pair<std::string_view, const char*> Words[] = {
      {"residentCatDatas", "cats"},   {"facilityDatas", "facilities"}, {"decoData", "decorations"},
      {"decoRecipes", "decorations"}, {"invenItems", "items"},         {"costumeItems", "costumes"},
      {"decoPresets", "decorations"},
  };
  std::vector<std::string> parts;
  for (const std::string& field : fields) {
    const auto named = std::ranges::find(Words, field, &std::pair<std::string_view, const char*>::first);
    // A field that is not in the table still gets a word: it falls back to the text for "other",
    // so a newly added collection is never passed over in silence.
    const std::string part = Locale::Get(std::string("ui.popup.savelost.part.") +
                                         (named != std::end(Words) ? named->second : "other"));
    // Each word is named once, in the order first met: decoData, invenItems and decoPresets give
    // the texts for decorations and items, not decorations twice.
    if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
  }
  return Strings::Join(parts, ", ");
}

}  // namespace

// The save on the device could not be read, so a new one began, or it was mended; but the player may yet take
// the cloud's island in its place. Taking it loads the scene anew, and this is told there: only once the
// player has read it is it told for good.
Routine GameManager::TellOfSetAsideSave() {
  co_await Until([] { return !PlayData::flags().isLocalSaveRestricted; });
  // The frame in which the choice closes may have asked for that load.
  co_await NextFrame();
  // Read only after the waits, so that it reflects what the player chose about the cloud's island.
  const PlayData::KeptSave kept = PlayData::KeptSaveToTell();
  const std::string setAside = kept.file.string();
  const bool fromCloud = PlayData::flags().isSaveFromCloud;
  // The first match wins. The cloud's island comes before all else, and lost parts before mending,
  // so a save that was mended but lost its cats is told as lost.
  const std::string told = fromCloud            ? "ui.popup.saveaside.cloud"
                           : !kept.lost.empty() ? "ui.popup.savelost"
                           : kept.mended        ? "ui.popup.savemended"
                                                : "ui.popup.saveaside";
  // The text about lost parts takes two values, the list and then the file; the others take the
  // file alone. The condition must agree with the choice above, or the values would land in the
  // wrong places.
  const std::string message = !fromCloud && !kept.lost.empty()
                                  ? Locale::Get(told + ".msg", LostPartsText(kept.lost), setAside)
                                  : Locale::Get(told + ".msg", setAside);
  const Ref<Popup> dialog = PopupManager::Instance()->Alert(Locale::Get(told + ".title"), message);
  co_await Until([dialog] { return !dialog; });
  PlayData::KeptSaveTold();
}

// Handlers are registered last, so leaving during the opening only writes the save, without
// collecting drops or opening reward popups.
void GameManager::BeginNormalPlay() {
  if (SNGManager::IsMyData()) OfflineRewardManager::Instance()->OfflineManagerCheckOn();
  enableUIButtons = true;
  RegisterPauseHandlers();
}

// The popup is returned so that OpeningSequence can wait for it to close; CheckUpdate opens it and
// doesn't wait.
Ref<ConfirmPopup> GameManager::OpenUpdatePopup() {
  return PopupManager::Instance()->Confirm(Locale::Get("ui.popup.update.title"),
                                           Locale::Get("ui.popup.update.msg"), Locale::Get("ui.btn.yes"),
                                           Locale::Get("ui.btn.no"), &OpenStorePage);
}

// There is no way past this dialog but the update.
void GameManager::OpenForceUpdatePopup() {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.update.title"),
                                  Locale::Get("ui.popup.forceupdate.msg"), [] {
                                    OpenStorePage();
                                    // Confirming closes the dialog, so it is opened again at once
                                    // and is there when the player comes back from the store
                                    // without the update.
                                    OpenForceUpdatePopup();
                                  });
}

void GameManager::SendBugReport() {
  const std::string details =
      Format("\n__________\nUID: {0}\nDevice: {1}\nOS: {2}\nTitle: {3}\nApp version: {4}\n__________",
             AuthenticationManager::Instance()->UserId(), Device::Model(), Device::OperatingSystem(),
             Device::ProductName(), GameData::GetVersionInfo());
  // Subject and body are escaped because "&" separates the fields of a mail link: a device named
  // "A&B" would otherwise cut the body short after "A".
  Device::OpenLink(Format("mailto:{0}?subject={1}&body={2}", GameData::BugMailTo(),
                          EscapeURL(Locale::Get("bugreport.subject", Locale::Get("title"))),
                          EscapeURL(Locale::Get("bugreport.body") + details)));
}

std::string GameManager::EscapeURL(std::string_view text) { return Device::EscapeForLink(text); }

// Only reports and changes nothing. Every resident whose key is missing from the catalogue logs
// its own error, so two cats with the same unknown key give two lines.
void GameManager::CheckWrongNameCat() {
  const std::vector<CatBaseData*> known = GameData::Instance().AllCatBaseDatas();
  for (const auto& cat : PlayData::Data().ResidentCatDatas()) {
    if (std::ranges::count(known, cat->key, &CatBaseData::key) == 0)
      Log::Error("CheckWrongNameCat: " + cat->key + " is not in the gameData. please Reset Save or migrate");
  }
}

}  // namespace pt
