/*
 * Follows one save through the three places it can live: the running game, the device and the
 * cloud. Each test gives these places different gem counts, lets the game start, save or come
 * back, answers the popups, and then checks which count ended up where. A cloud save with more
 * playing time makes the game ask the player, and until that is answered the cloud must stay as it
 * is. Further tests cover forced and required downloads, unreadable or newer saves, account
 * linking, the gift box, and a backend that fails at a chosen step.
 */
#include "core/network/NetworkManager.h"
#include "foundation/player/PlayData.h"
#include "online/OnlineGame.h"
#include "online/auth/AuthSelectPopup.h"
#include "online/auth/AuthenticationManager.h"
#include "online/game_services/GameServiceManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "social/SNGManager.h"
#include "support/LogWatch.h"

namespace pt {
namespace {

using backend::Operation;
using testing::HasSubstr;

// The two gem counts differ so that a count alone tells which save is in a place.
constexpr int OnDevice = 11;
constexpr int InCloud = 77;
// Long enough for the game to save to the cloud without being asked.
constexpr double AutoSaveSeconds = 301;
constexpr char Choice[] = "CloudPopup(Clone)";

class CloudSaving : public OnlineGame {
 protected:
  // Compares the running game, the device's save and the cloud's save, in that order. A save that
  // was taken over but not yet written shows up as a difference between the first two.
  void ExpectGems(int playing, int device, int cloud) {
    EXPECT_EQ(PlayData::Gems().Value(), playing);
    EXPECT_EQ(GemsIn(DeviceSave()), device);
    EXPECT_EQ(GemsIn(CloudSave()), cloud);
  }

  // Asks for the same save that the game makes on its own, then gives the backend half a second to
  // answer. The save may be held back, for example while a choice is open.
  void SaveToCloud() {
    PlayData::SaveToServer(SaveReason::autoSave);
    Wait(0.5);
  }

  // Changes the cloud behind the game's back, as another device would, and then runs the check for
  // a changed cloud save.
  void ComeBackTo(const std::string& cloudText) {
    OverwriteCloud(cloudText);
    AuthenticationManager::Instance()->CheckCloudDataChanged();
    Wait(0.5);
  }
};

TEST_F(CloudSaving, ProgressReachesTheCloudAndASecondDeviceTakesIt) {
  Start(SaveText(InCloud, 25, {{"lastOnlineDateTick", DateTime(2025, 6, 1, 8).Ticks()}}));
  Wait(AutoSaveSeconds);
  EXPECT_TRUE(PlayData::MyData().SaveExistOnServer());

  surroundings.UseDevice("new phone");
  Start();
  EXPECT_EQ(TextOf("cloudSaveInfoUI", "saveGemText"), "77");
  // The save began at 25 hours and then ran 301 seconds before it was uploaded, which makes 25
  // hours and 5 minutes.
  EXPECT_THAT(TextOf("cloudSaveInfoUI", "playingTimeText"), HasSubstr("25h 5m"));
  EXPECT_THAT(TextOf("cloudSaveInfoUI", "saveDateText"), HasSubstr("2025-06-01 08:00"));
  // The back key must not count as a refusal: the confirm button pressed after it still takes the
  // cloud's save. After CloseButton, the same button would keep the device's save instead.
  PressBack();
  Tap("confirmButton");
  EXPECT_TRUE(reloading);
  ExpectGems(InCloud, InCloud, InCloud);

  // After the reload both sides hold the same save, so the question must not come back.
  Start();
  EXPECT_FALSE(Shows(Choice));
}

// CloseButton only leads to a second question. Cancelling that returns to the choice, and a save
// made meanwhile leaves the cloud at 77. Confirming it keeps the device's 11 gems, but the cloud
// changes only with the next save.
TEST_F(CloudSaving, KeepingTheDeviceSaveTakesASecondYes) {
  PutInCloud(SaveText(InCloud, 2));
  Start(SaveText(OnDevice, 1));
  Tap("CloseButton");
  Tap("cancelButton");
  SaveToCloud();
  EXPECT_TRUE(Shows(Choice));
  ExpectGems(OnDevice, OnDevice, InCloud);

  Tap("CloseButton");
  Tap("confirmButton");
  EXPECT_FALSE(Shows(Choice) || reloading);
  ExpectGems(OnDevice, OnDevice, InCloud);
  SaveToCloud();
  ExpectGems(OnDevice, OnDevice, OnDevice);
}

// Playing time alone decides whether to ask. Both saves have 2 hours here, so no choice appears
// although their gems differ.
TEST_F(CloudSaving, AnEqualPlayingTimeIsNoConflict) {
  PutInCloud(SaveText(InCloud, 2));
  Start(SaveText(OnDevice, 2));
  EXPECT_FALSE(Shows(Choice));
}

TEST_F(CloudSaving, AForcedDownloadReplacesTheSaveHoweverItsAlertIsClosed) {
  PutInCloud(SaveText(50, 1, {{"forceDownloadCloudData", true}}));
  // The device has 9 hours against the cloud's 1, so without the flag its save would not be
  // replaced.
  Start(SaveText(OnDevice, 9));
  ExpectGems(50, 50, 50);

  // These 100 seconds of play make the playing time check below meaningful: had they been carried
  // into the downloaded save, it would be 100,000 ms too long, far outside the tolerance of 1000.
  Wait(100);
  ComeBackTo(SaveText(InCloud, 1, {{"forceDownloadCloudData", true}, {"version", 21}}));
  PressBack();
  EXPECT_TRUE(reloading);
  ExpectGems(InCloud, InCloud, InCloud);
  const Json uploaded = Json::Parse(CloudSave());
  // The flag has to be cleared in the copy that goes back up, or every later start would download
  // again. The old version number is raised to the current one on the way, and one hour stays
  // 3,600,000 ms.
  EXPECT_FALSE(uploaded["forceDownloadCloudData"].AsBool());
  EXPECT_EQ(uploaded["version"].AsInt(), SaveData::LatestVersion);
  EXPECT_NEAR(uploaded["playingTime"].AsDouble(), 3'600'000, 1000);
}

TEST_F(CloudSaving, ARequiredDownloadThatIsPutOffKeepsTheCloudUntouched) {
  PutInCloud(SaveText(InCloud, 1, {{"requireDownloadCloudData", true}}));
  Start(SaveText(OnDevice, 9));
  // Unlike a forced download, a required one can be put off. Until it is accepted, saving must not
  // write over the cloud, and the next start asks again.
  Tap("cancelButton");
  SaveToCloud();
  ExpectGems(OnDevice, OnDevice, InCloud);

  Start();
  Tap("confirmButton");
  ExpectGems(InCloud, InCloud, InCloud);
  EXPECT_FALSE(Json::Parse(CloudSave())["requireDownloadCloudData"].AsBool());
}

// During a visit the running game holds a friend's island, so the download is not offered then.
// The first save after the return to the player's own island brings it up.
TEST_F(CloudSaving, ADownloadWaitsUntilTheVisitIsOver) {
  Start(SaveText(OnDevice, 9));
  SNGManager::sngMode() = SaveData::DataType::FriendData;
  ComeBackTo(SaveText(InCloud, 1, {{"forceDownloadCloudData", true}}));
  EXPECT_FALSE(popups->IsDownloadCloudPopupOpen());
  SNGManager::sngMode() = SaveData::DataType::MyData;
  SaveToCloud();
  Tap("dismissButton");
  ExpectGems(InCloud, InCloud, InCloud);
}

// A later version of the game saved there since this start; this one must not write over what it added.
TEST_F(CloudSaving, ANewerGamesSaveMetOnComingBackIsNotWrittenOver) {
  LogWatch::ExpectError("newer than this game");
  Start(SaveText(OnDevice, 1));
  ComeBackTo(SaveText(InCloud, 9, {{"version", 23}}));
  PlayData::AddGem(1);
  SaveToCloud();
  // The added gem reaches the device, 11 becoming 12, while the cloud keeps its 77. Play goes on
  // locally without touching the newer save.
  ExpectGems(OnDevice + 1, OnDevice + 1, InCloud);
}

TEST_F(CloudSaving, ATextThatIsNoSaveChangesNothing) {
  LogWatch::ExpectError("ServerSaveLoadError:");
  Start(SaveText(OnDevice, 1));
  // An empty text, one that is cut off, and valid JSON that is a list rather than a save. None may
  // open the choice or change the device's save.
  for (const char* text : {"", "{\"gems\":", "[]"}) ComeBackTo(text);
  popups->OpenAuthSelectPopup();
  Wait(0.5);
  Tap("loadFromCloudButton");
  EXPECT_EQ(TextOf("cloudSaveInfoUI", "noDataText"), "No island is saved here.");
  Tap("confirmButton");
  PressBack();
  EXPECT_FALSE(Shows(Choice) || reloading);
  EXPECT_EQ(GemsIn(DeviceSave()), OnDevice);
}

TEST_F(CloudSaving, TheAccountScreenSavesAndLoadsByHand) {
  Start(SaveText(InCloud, 1));
  popups->OpenAuthSelectPopup();
  Wait(0.5);
  EXPECT_TRUE(Shows("isLinkedToGooglePlay"));
  Tap("saveToCloudButton");
  Tap("confirmButton");
  EXPECT_THAT(TextOf("MessagePopup(Clone)", "messageText"), HasSubstr("safe in the cloud"));

  // The game goes down to 70 gems after uploading 77, so the two loads can be told apart: closing
  // the question keeps 70, confirming it brings back 77.
  PlayData::AddGem(-7);
  Tap("loadFromCloudButton");
  Tap("CloseButton");
  ExpectGems(InCloud - 7, InCloud - 7, InCloud);
  Tap("loadFromCloudButton");
  Tap("confirmButton");
  ExpectGems(InCloud, InCloud, InCloud);
}

TEST_F(CloudSaving, SigningInToAnotherAccountAsksBeforeOverwritingItsSave) {
  Settings::Override(Settings::Account, "sister");
  PutInCloud(SaveText(InCloud, 2));
  // Kept so that the checks at the end can look at the sister's document again, after the starts
  // under the other account.
  const std::string sister = uid;
  Settings::Override(Settings::Account, "me");
  Start(SaveText(OnDevice, 1));
  SaveToCloud();
  Start();
  AuthenticationManager::Instance()->snsNickname = "Me";

  Settings::Override(Settings::Account, "sister");
  popups->OpenAuthSelectPopup();
  Wait(0.5);
  Tap("linkToGooglePlayButton");
  SaveToCloud();
  uid = sister;
  EXPECT_TRUE(Shows(Choice));
  // The nickname belongs to the account that was left, so switching must empty it.
  EXPECT_EQ(AuthenticationManager::Instance()->snsNickname, "");
  ExpectGems(OnDevice, OnDevice, InCloud);
}

TEST_F(CloudSaving, ALinkThatTheBackendRefusesKeepsTheAccountAndReadsNothing) {
  LogWatch::AllowError("SignInWithCredentialAsync");
  Start(SaveText(OnDevice, 1));
  const std::string before = AuthenticationManager::Instance()->UserId();
  // Only the refusals that mean the credential belongs to someone else tell the player so. The
  // other two pass without a message.
  const struct {
    BackendStatus status;
    bool toast;
  } refusals[] = {{BackendStatus::CredentialAlreadyInUse, true},
                  {BackendStatus::AccountExistsWithDifferentCredentials, true},
                  {BackendStatus::ProviderAlreadyLinked, false},
                  {BackendStatus::Cancelled, false}};
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(EnumName(refusal.status));
    int reads = 0;
    // Counts document reads and refuses just the linking step, leaving other requests alone. A
    // refused link that still read a document could bring in a save of the wrong account.
    Backend::SetMishaps([&](const backend::Request& request) {
      reads += request.operation == Operation::GetDocument;
      return request.operation == Operation::SignInWithCredential ? Backend::Mishap{refusal.status}
                                                                  : Backend::Mishap{};
    });
    popups->OpenAuthSelectPopup();
    Wait(0.5);
    Tap("linkToGooglePlayButton");
    Wait(0.5);
    EXPECT_EQ(Shows("MessagePopup(Clone)"), refusal.toast);
    if (refusal.toast) EXPECT_THAT(TextOf("MessagePopup(Clone)", "messageText"), HasSubstr("another player"));
    EXPECT_EQ(AuthenticationManager::Instance()->UserId(), before);
    EXPECT_EQ(reads, 0);
    Wait(2.5);
    EXPECT_FALSE(Shows("MessagePopup(Clone)"));
    Tap("CloseButton");
  }
  // The hook refers to a counter local to the loop, so it must be removed before anything else
  // asks the backend.
  Backend::SetMishaps(nullptr);
}

// The first claim is refused because the account has no document yet, and the box reads as empty.
// The save made in between creates the document, so the second claim is written, and it must still
// be there after the save that follows it.
TEST_F(CloudSaving, TheGiftBoxNeedsADocumentAndSurvivesSaving) {
  Start(SaveText(OnDevice, 1));
  std::vector<std::string> heard;
  const auto claimAndRead = [&] {
    const auto account = AuthenticationManager::Instance();
    account->GetGiftData("[1]", {this, [&](bool ok) { heard.push_back(ok ? "written" : "refused"); }});
    PlayData::SaveToServer(SaveReason::receiveGift);
    account->LoadGiftBox(
        {this, [&](bool ok, const std::string& box) { heard.push_back(ok ? box : "failed"); }});
    Wait(0.1);
  };
  claimAndRead();
  claimAndRead();
  EXPECT_THAT(heard, testing::ElementsAre("refused", "", "written", "[1]"));
}

// Starts twice per platform on a device of its own: the user id must stay the same across the
// starts, whether or not that platform signs in or links an account.
TEST_F(CloudSaving, EachPlatformTakesItsOwnRoad) {
  const struct {
    const char* platform;
    bool signedIn;
    bool linked;
  } roads[] = {
      {"Android", true, true}, {"IPhone", true, true}, {"Editor", true, false}, {"Other", false, false}};
  for (const auto& road : roads) {
    SCOPED_TRACE(road.platform);
    Settings::Override(Settings::Platform, road.platform);
    surroundings.UseDevice(road.platform);
    Start();
    const std::string first = AuthenticationManager::Instance()->UserId();
    Start();
    const auto account = AuthenticationManager::Instance();
    EXPECT_EQ(account->UserId(), first);
    EXPECT_EQ(account->loadDataInitialized, road.signedIn);
    EXPECT_EQ(account->IsLinked(), road.linked);
  }
  EXPECT_FALSE(GameServiceManager::IsAuthenticated());
  // Runs without a signed-in game service and only has to return.
  GameServiceManager::Instance()->LoadFromCloud();
}

// The device's box shows the save as it lies on the device: as the game wrote it, or a text that came there
// some other way, whatever the game holds.
TEST_F(CloudSaving, TheBackupScreenShowsTheSaveOnTheDevice) {
  LogWatch::ExpectError("LocalSaveLoadError:");
  Start(SaveText(OnDevice, 1));
  const auto shown = [&](const char* name) {
    popups->OpenSaveBackupPopup(true);
    Wait(0.1);
    const std::string text = TextOf("localSaveInfoUI", name);
    PressBack();
    Wait(0.5);
    return text;
  };
  PlayData::SaveToDisk();
  EXPECT_EQ(shown("saveGemText"), "11");
  PlayData::AddGem(5);
  // No save is asked for after the gems are added, yet the screen must already show 16.
  EXPECT_EQ(shown("saveGemText"), "16");
  // Written past the game, which still holds 16 gems. The screen has to read the stored text, not
  // the running game.
  Preferences::SetString(PlayData::SaveFileName, SaveText(42, 2));
  EXPECT_EQ(shown("saveGemText"), "42");
  EXPECT_THAT(shown("playingTimeText"), HasSubstr("2h 0m"));
  Preferences::SetString(PlayData::SaveFileName, "not a save");
  EXPECT_EQ(shown("noDataText"), "No island is saved here.");
}

TEST_F(CloudSaving, SavedGamesGoThereAndBack) {
  for (const char* platform : {"Android", "Editor"}) {
    SCOPED_TRACE(platform);
    Settings::Override(Settings::Platform, platform);
    Start(SaveText(InCloud, 1));
    const auto services = GameServiceManager::Instance();
    services->Init();
    services->Platform()->CheckSave();
    Wait(0.5);
    // The question does not come up on both platforms, so it is answered only where it is shown.
    if (Shows("SaveBackupPopup(Clone)")) Tap("confirmButton");
    Tap("dismissButton");

    PlayData::AddGem(-7);
    services->Platform()->LoadCloudData([] { PopupManager::Instance()->OpenSaveBackupPopup(false); });
    Wait(0.5);
    Tap("confirmButton");
    Tap("dismissButton");
    EXPECT_TRUE(reloading);
    EXPECT_EQ(GemsIn(DeviceSave()), InCloud);
  }

  std::filesystem::remove(DataFolder::Path("savefile.json"));
  // A directory under the file's name makes writing the file fail, which must end in an alert
  // rather than silence.
  std::filesystem::create_directory(DataFolder::Path("savefile.json"));
  GameServiceManager::Instance()->SaveToCloud();
  EXPECT_THAT(TextOf("AlertPopup(Clone)", "messageText"), HasSubstr("couldn't be saved"));
}

// A device with a shorter game than the cloud's meets a backend that lets one kind of request down.
class FailingBackend : public CloudSaving, public testing::WithParamInterface<std::tuple<Operation, int>> {};

TEST_P(FailingBackend, NothingIsLostAndNothingBlocks) {
  // The second test parameter is an index into this list, so the range at the instantiation has to
  // match its length.
  const Backend::Mishap mishaps[] = {
      {BackendStatus::Unavailable}, {BackendStatus::Cancelled}, {.delaySeconds = 15}};
  const auto [step, kind] = GetParam();
  LogWatch::AllowError("SignInWithCredentialAsync");
  LogWatch::AllowError("need to be logged in");
  PutInCloud(SaveText(InCloud, 2));
  Backend::SetMishaps([step, mishap = mishaps[kind]](const backend::Request& request) {
    return request.operation == step ? mishap : Backend::Mishap();
  });

  Start(SaveText(OnDevice, 1));
  int answers = 0;
  const Action<> count(this, [&] { ++answers; });
  // The same counter serves as success and failure callback. Exactly one answer is allowed,
  // whichever it is.
  NetworkManager::Instance()->SyncAction(count, count);
  SaveToCloud();
  // Outlasts the 15-second delay, so even the late answers have arrived before the checks.
  Wait(20);
  SaveToCloud();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Shows("backImage"));
  ExpectGems(OnDevice, OnDevice, InCloud);

  // The player takes the cloud's save as soon as the game asks, at the latest when the backend is well again.
  if (!Shows(Choice)) {
    Backend::SetMishaps(nullptr);
    Wait(AutoSaveSeconds);
  }
  ASSERT_TRUE(Shows(Choice));
  Tap("confirmButton");
  ExpectGems(InCloud, InCloud, InCloud);
  // Needed for the runs where the choice came up while the backend was still failing; there the
  // hook is still in place.
  Backend::SetMishaps(nullptr);
}

// Four operations with three mishaps each make twelve runs.
INSTANTIATE_TEST_SUITE_P(AtEachStep, FailingBackend,
                         testing::Combine(testing::Values(Operation::SignInWithCredential,
                                                          Operation::GetDocument, Operation::MergeDocument,
                                                          Operation::GetTime),
                                          testing::Range(0, 3)));

}  // namespace
}  // namespace pt
