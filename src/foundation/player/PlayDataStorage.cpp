#include "foundation/catalogue/GameData.h"
#include "foundation/numbers/Numbers.h"
#include "foundation/player/PlayerState.h"
#include "foundation/player/SaveEvents.h"
#include "foundation/preferences/PrefsHelper.h"
#include "foundation/utility/Cipher.h"
#include "foundation/utility/EventParam.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/base/Strings.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace pt {

// Writing the save to the device and the cloud, and choosing between the two at start-up.

namespace {

// Runs one step of a load. A failure is logged under its label, and the load goes on without that step.
template <class Step>
bool Attempt(std::string_view errorLabel, Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Error(Format("{0}{1}", errorLabel, error.what()));
    return false;
  }
}

TimeSpan PlayingTimeOf(const SaveData& save) { return TimeSpan::FromMilliseconds(save.PlayingTime()); }

std::shared_ptr<SaveData> NewOwnSave() {
  auto save = std::make_shared<SaveData>();
  save->SetCreateDate(Clock::Now());
  // A mini-game score that waits to be added belongs to the save that is being left behind.
  PrefsHelper::Set(PrefsKeys::CATCH_SCORE, 0);
  return save;
}

// The device's text beside the store, as "savedata.kept-N.json", before anything can write over it. A text
// kept at an earlier start is not kept twice. Where no file can be written, the store keeps it.
std::filesystem::path KeepText(const std::string& text) {
  constexpr int MostKeptFiles = 1000;
  for (int number = 1; number <= MostKeptFiles; ++number) {
    std::filesystem::path file = DataFolder::Path(Format("savedata.kept-{0}.json", number));
    if (Files::Exists(file)) {
      if (Files::ReadText(file) == text) return file;
      continue;
    }
    if (!Files::WriteText(file, text)) break;
    Log::Warning(Format("The save on the device was kept as {0}", file.string()));
    return file;
  }
  Preferences::SetString(PlayData::UnreadableSaveFileName, text);
  Preferences::Flush();
  return DataFolder::Path("preferences.db");
}

// Null when the device's text is unreadable; throws SaveData::NewerVersion. A text that could not be played
// as it was is kept aside, to be told of.
std::shared_ptr<SaveData> ReadDeviceSave() {
  const std::string text = PlayData::GetRawJsonString();
  PlayerState& state = PlayerState::Get();
  state.keptSave = {};
  const bool isNewPlayer = Strings::IsBlank(text);
  std::shared_ptr<SaveData> save;
  try {
    save = isNewPlayer ? NewOwnSave() : SaveData::LoadFromString(text);
  } catch (const SaveData::NewerVersion& error) {
    Log::Error(Format("LocalSaveLoadError:{0}", error.what()));
    throw;
  } catch (const std::exception& error) {
    Log::Error(Format("LocalSaveLoadError:{0}", error.what()));
    // The new save will write over this text, which may be the only copy of weeks of play.
    state.keptSave = {.file = KeepText(text)};
    return nullptr;
  }

  if (isNewPlayer) PlayData::SetDirty();
  if (!isNewPlayer && SaveData::MigrationStartsAnew(save->version)) {
    // Its migration would begin a new game once the island is set up, and load the island again, closing
    // whatever the load had opened, such as the choice of the cloud's island. So the new game begins now.
    Log::Warning(Format("The save of version {0} begins anew", save->version));
    state.keptSave = {.file = KeepText(text)};
    save = NewOwnSave();
    PrefsHelper::Set(PrefsKeys::OPENED_SNG_INFO, false);
    PlayData::SetDirty();
  } else if (!isNewPlayer && !save->Mends().empty()) {
    state.keptSave = {.file = KeepText(text), .mended = true, .lost = save->Mends().Losses()};
    if (!state.keptSave.lost.empty()) {
      Log::Warning(Format("The save on the device lost whole collections: {0}",
                          Strings::Join(state.keptSave.lost, ", ")));
      // It reaches the device with the mended save, which no longer shows the loss.
      Json notice;
      notice.Set("file", state.keptSave.file.string());
      Json& lost = notice.Set("lost", Json::EmptyArray());
      for (const std::string& field : state.keptSave.lost) lost.Append(field);
      Preferences::SetString(PlayData::LostNoticeName, notice.Dump());
    }
    // The mended save reaches the device at the end of the load, so that it is told of once.
    PlayData::SetDirty();
  } else if (const std::string notice = Preferences::GetString(PlayData::LostNoticeName); !notice.empty()) {
    // The game stopped before the player had read what was lost.
    Attempt("The notice of a lost part: ", [&] {
      const Json told = Json::Parse(notice);
      state.keptSave = {.file = told["file"].AsString(), .mended = true};
      for (const Json& field : told["lost"].items()) state.keptSave.lost.push_back(field.AsString());
    });
  }
  state.loadedTime = Clock::Now();
  state.playingTimeSpan = PlayingTimeOf(*save);
  return save;
}

// Playing a later version's save would drop what that version added, at the first save, here and in the
// cloud. So nothing is played, and nothing is written.
std::shared_ptr<SaveData> RefuseNewerSave() {
  Log::Warning("The save is of a newer version of the game: it is neither played nor written");
  PlayData::flags().isSaveFromNewerGame = true;
  PlayData::flags().isLocalSaveRestricted = true;
  PlayData::flags().isServerSaveRestricted = true;
  return nullptr;
}

void OpenConflict(const SaveData& local, const SaveData& cloud, const std::string& cloudText) {
  Log::Warning("<color=red>!!!!!Save conflict detected, opening cloud popup</color>");
  Log::Warning(
      Format("Server.playingTime: {0}, Local.playingTime: {1}", PlayingTimeOf(cloud), PlayingTimeOf(local)));
  PlayData::flags().isLocalSaveRestricted = true;
  PlayData::flags().isServerSaveRestricted = true;
  Numbers::SetNumberFormatFirstTime();
  SaveEvents::cloudConflict()(cloudText);
}

// Returns the save to play with. A device's save whose mend lost whole collections is weighed against the
// cloud's by the player, however long each was played.
std::shared_ptr<SaveData> CompareWithCloud(std::shared_ptr<SaveData> local, const std::string& cloudText,
                                           bool localLostMuch) {
  Log::Info("Parse json from server.");
  const std::shared_ptr<SaveData> cloud = SaveData::LoadFromString(cloudText);

  if (cloud->ForceDownloadCloudData()) {
    Log::Warning("////Force Download Cloud Data!!!");
    cloud->SetForceDownloadCloudData(false);
    PlayerState::Get().shouldUploadToCloud = true;
    return cloud;
  }
  if (cloud->RequireDownloadCloudData()) {
    Log::Warning("////Require Download Cloud Data!!!");
    SaveEvents::downloadRequired()(cloudText);
  } else if (cloud->PlayingTime() > local->PlayingTime() || localLostMuch) {
    OpenConflict(*local, *cloud, cloudText);
  } else {
    Log::Warning("<color=blue>Save is normal</color>");
  }
  return local;
}

// Counts below zero are the trace of a spend that skipped its test.
void ReportNegativeItems(const SaveData& save) {
  static constexpr std::pair<int, const char*> Reports[] = {{-30, "bug_item_over_30"},
                                                            {-20, "bug_item_over_20"},
                                                            {-10, "bug_item_over_10"},
                                                            {-4, "bug_item_over_5"}};

  // As the text gave them: the load sets them right.
  const int sum = save.NegativeItemsRead();
  for (const auto& [below, event] : Reports) {
    if (sum < below) return GameHooks::logEvent(event, {{"count", sum}}, true);
  }
}

std::shared_ptr<SaveData> LoadFromDiskAndServer() {
  if (GameData::Instance().debugSaveData) Log::Info("<color=green>-----LoadFromDiskAndServer</color>");
  std::shared_ptr<SaveData> save;
  try {
    save = ReadDeviceSave();
  } catch (const SaveData::NewerVersion&) {
    return RefuseNewerSave();
  }
  const bool localFailed = !save;
  // The player's island on this device is gone, but the cloud may still hold it.
  const bool localLost = !PlayerState::Get().keptSave.file.empty() &&
                         (!PlayerState::Get().keptSave.mended || !PlayerState::Get().keptSave.lost.empty());
  if (localFailed) save = NewOwnSave();

  bool cloudOffered = false;
  if (GameHooks::hasAccount()) {
    bool cloudIsNewer = false;
    const bool compared = Attempt("ServerSaveLoadError:", [&] {
      if (const std::string cloudText = GameHooks::loadedCloudSave(); !cloudText.empty()) {
        try {
          save = CompareWithCloud(save, cloudText, !localFailed && localLost);
        } catch (const SaveData::NewerVersion& error) {
          Log::Error(Format("ServerSaveLoadError:{0}", error.what()));
          cloudIsNewer = true;
          return;
        }
        cloudOffered = true;
        GameHooks::cloudSaveOffered();
      }
      GameHooks::cloudSaveLoaded();
    });
    if (cloudIsNewer) return RefuseNewerSave();
    if (!compared && localFailed) return nullptr;
  }
  if (localLost && !cloudOffered) {
    // Until the cloud's copy has been weighed against the new game, the new game does not go up over it.
    Log::Warning("The save on the device was lost: the cloud's copy is kept until it has been offered");
    PlayData::flags().isServerSaveRestricted = true;
  }

  Guard("the inventory report", [&] { ReportNegativeItems(*save); });
  return save;
}

// The saves that a frame asked for, made once as its batch closes: the cloud's, if one was asked for, writes
// the device too.
void SaveWhatTheBatchAskedFor() {
  PlayerState& state = PlayerState::Get();
  state.saveWanted = false;
  if (const std::optional<SaveReason> reason = std::exchange(state.serverSaveWanted, std::nullopt)) {
    std::vector<Action<>> callbacks = std::exchange(state.onServerSaved, {});
    PlayData::SaveToServer(*reason, Unowned([callbacks] {
      for (const Action<>& callback : callbacks) callback();
    }));
  } else {
    PlayData::SaveToDisk();
  }
}

// While the device's store gathers a frame's changes, a save waits for the batch's end, so that a price
// written at once and its goods written a moment later reach the disk in the same transaction.
bool PutOffUntilTheBatchEnds() {
  if (!Preferences::InBatch() || PlayerState::Get().isSavingNow) return false;
  PlayData::SetDirty();
  if (!std::exchange(PlayerState::Get().saveWanted, true))
    Preferences::WhenBatchEnds(SaveWhatTheBatchAskedFor);
  return true;
}

}  // namespace

// The listeners are how the program is put together, not the player's state, so a restart of the game keeps
// them.
Action<const std::string&>& SaveEvents::cloudConflict() {
  static Action<const std::string&> listeners;
  return listeners;
}

Action<const std::string&>& SaveEvents::downloadRequired() {
  static Action<const std::string&> listeners;
  return listeners;
}

Action<const std::filesystem::path&>& SaveEvents::saveFailed() {
  static Action<const std::filesystem::path&> listeners;
  return listeners;
}

bool PlayData::IsDirty() { return PlayerState::Get().isDirty; }
void PlayData::SetDirty() { PlayerState::Get().isDirty = true; }
void PlayData::Clear() { PlayerState::Get().isDirty = false; }
bool PlayData::IsLoaded() { return PlayerState::Get().loadedTime != DateTime::MinValue(); }

std::string PlayData::ToJson() {
  SaveData& save = MyData();
  save.SetPlayingTime(TotalPlayingTime().TotalMilliseconds());
  save.SetGolds(Golds().Value());
  save.SetGems(Gems().Value());
  return save.ToJson();
}

Bytes PlayData::ToBytes() { return pt::ToBytes(ToJson()); }

void PlayData::SetSaveData() {
  MyData().SetSaveDate(Clock::Now());
  std::string text = ToJson();
  PlayerState::Get().deviceSave = {.text = text, .summary = SaveSummary::Of(MyData())};
  Preferences::SetString(SaveFileName, std::move(text));
  if (Runtime::IsDebugBuild()) Log::Info("saved!");
  Clear();
}

void PlayData::SaveToDisk() {
  if (!GameHooks::isMyData()) return;
  if (flags().isLocalSaveRestricted) return Log::Warning("Save Canceled: Resolve save conflict first!");
  if (flags().isSaveHeld) return Log::Warning("Save Canceled: the island could not be set up");
  if (PutOffUntilTheBatchEnds()) return;
  SetSaveData();
  // The last save stays on the disk, and the next save tries again. The player hears of it once, until a save
  // gets through.
  bool& told = PlayerState::Get().toldSaveFailed;
  if (Preferences::Flush()) {
    told = false;
  } else if (!std::exchange(told, true)) {
    SaveEvents::saveFailed()(Preferences::ReadOnlyFile());
  }
}

void PlayData::AutoSave() {
  if (IsDirty()) SaveToDisk();
}

void PlayData::SaveToServer(SaveReason reason, Action<> onSuccess) {
  if (!GameHooks::isMyData()) return;
  if (flags().isServerSaveRestricted) return Log::Warning("Save Canceled: Save was modified!");
  if (flags().isSaveHeld) return Log::Warning("Save Canceled: the island could not be set up");
  if (PutOffUntilTheBatchEnds()) {
    PlayerState::Get().serverSaveWanted = reason;
    if (onSuccess) PlayerState::Get().onServerSaved.push_back(std::move(onSuccess));
    return;
  }
  SaveToDisk();
  if (!IsTutorialCompleteAll()) return;

  Log::Info(Format("saveToServer:{0}", reason));
  if (GameHooks::hasAccount()) GameHooks::saveToCloud(ToJson(), std::move(onSuccess));
}

void PlayData::SaveToServerAtOnce(SaveReason reason) {
  bool& now = PlayerState::Get().isSavingNow;
  const bool was = std::exchange(now, true);
  SaveToServer(reason);
  now = was;
}

bool PlayData::SaveToDiskAtOnce() {
  if (!GameHooks::isMyData() || flags().isLocalSaveRestricted || flags().isSaveHeld) return false;
  SetSaveData();
  return Preferences::FlushNow();
}

void PlayData::Load(std::shared_ptr<SaveData> forceChangeData) {
  PlayerState& state = PlayerState::Get();
  Clear();
  flags().isDataLoadedSuccesful = false;
  if (forceChangeData) state.playingTimeSpan = PlayingTimeOf(*forceChangeData);
  state.myData = forceChangeData ? std::move(forceChangeData) : LoadFromDiskAndServer();
  if (!state.myData) return;

  flags().isDataLoadedSuccesful = Attempt("MigrationError:", [] {
    MyData().Migration();
    Numbers::SetNumberFormatMode(MyData().NumberFormatMode());
    RefreshLiveValues();
    AutoSave();
  });
  if (!flags().isDataLoadedSuccesful) state.myData = nullptr;

  // A load is no tap: the save that it took goes up as it was loaded.
  if (state.myData && std::exchange(state.shouldUploadToCloud, false))
    SaveToServerAtOnce(SaveReason::forceDownload);
}

void PlayData::LoadFromFriend(std::shared_ptr<SaveData> forceChangeData) {
  std::shared_ptr<SaveData>& friendData = PlayerState::Get().friendData;
  friendData = std::move(forceChangeData);
  if (!friendData) return;

  const bool migrated = Attempt("MigrationError:", [] {
    FriendData().Migration();
    FriendData().DecoMigration();
  });
  if (!migrated) friendData = nullptr;
}

void PlayData::LoadFromBytes(ByteView bytes) { Load(SaveData::LoadFromString(BytesToText(bytes))); }

std::shared_ptr<SaveData> PlayData::LoadDataFromBytes(ByteView bytes) {
  Log::Info("LoadDataFromBytes ... ");
  return SaveData::LoadFromString(BytesToText(bytes));
}

std::shared_ptr<SaveData> PlayData::GetCloudData() {
  const Bytes bytes = GameHooks::gameServicesSave();
  if (bytes.empty()) {
    Log::Warning("No data saved to the cloud yet...");
    return nullptr;
  }
  Log::Warning("GetCloudData");
  return LoadDataFromBytes(bytes);
}

std::string PlayData::GetRawJsonString() { return Preferences::GetString(SaveFileName); }

std::optional<SaveSummary> PlayData::DeviceSaveSummary() {
  std::string text = GetRawJsonString();
  Log::Warning(text.empty() ? "No Save Data!!" : "GetLocalData");
  if (text.empty()) return std::nullopt;
  PlayerState::DeviceSave& kept = PlayerState::Get().deviceSave;
  if (kept.text != text) {
    try {
      const SaveSummary summary = SaveSummary::Of(*SaveData::LoadFromString(text));
      kept = {.text = std::move(text), .summary = summary};
    } catch (const std::exception& error) {
      Log::Error(Format("LocalSaveLoadError:{0}", error.what()));
      return std::nullopt;
    }
  }
  return kept.summary;
}

void PlayData::SaveGetGoldAtFriendIsland(double getGoldAtFriendIsland, float getGoldTimeAtFriendIsland) {
  Preferences::SetString(FriendHelpGoldFileName, ToJsonText(FriendHelpGoldSaveData{
                                                     getGoldAtFriendIsland, getGoldTimeAtFriendIsland}));
}

PlayData::FriendHelpGoldSaveData PlayData::LoadGetGoldAtFriendIsland() {
  const std::string text = Preferences::GetString(FriendHelpGoldFileName);
  FriendHelpGoldSaveData earned;
  if (text.empty()) return earned;

  Attempt("LoadGetGoldAtFriendIsland Error:", [&] {
    earned = FromJson<FriendHelpGoldSaveData>(Json::Parse(text));
    SaveGetGoldAtFriendIsland(0, 0);
  });
  return earned;
}

Bytes PlayData::LoadTempFile(std::string_view filename) {
  const std::string text = Cipher::Decrypt(Files::ReadText(DataFolder::Path(filename)).value(),
                                           GameData::Instance().tempFilePassword);
  Log::Info(Format("LoadTempFile: {0}", filename));
  return pt::ToBytes(text);
}

PlayData::KeptSave PlayData::KeptSaveToTell() {
  if (const std::filesystem::path& store = Preferences::SetAsideFile(); !store.empty())
    return {.file = store};
  return PlayerState::Get().keptSave;
}

void PlayData::KeptSaveTold() {
  Preferences::TakeSetAsideFile();
  if (!Preferences::GetString(LostNoticeName).empty()) Preferences::Delete(LostNoticeName);
  PlayerState::Get().keptSave = {};
}

void PlayData::ResetSaveFile() {
  SetMyData(NewOwnSave());
  ResetPlayTime();
  RefreshLiveValues();
  SetSaveData();
  PrefsHelper::Set(PrefsKeys::OPENED_SNG_INFO, false);
}

}  // namespace pt
