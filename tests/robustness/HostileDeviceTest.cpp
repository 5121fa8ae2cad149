// A device that works against the game: its clock years off, a full disk, a read-only data folder, a damaged
// store or backend file.
// The player keeps everything, hears of what they must know, and the game plays on.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "foundation/player/PlayData.h"
#include "foundation/preferences/PrefsKeys.h"
#include "foundation/save/SaveReason.h"
#include "platform/base/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "support/GameFixture.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

class HostileDevice : public GameFixture {};

// Takes away the right to write into these folders and files for as long as it lives. Root writes whatever
// the modes say, so for root each is made immutable too.
class ReadOnly {
 public:
  explicit ReadOnly(std::vector<fs::path> paths) : paths(std::move(paths)) {
    for (const fs::path& path : this->paths) {
      fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      if (geteuid() == 0) SetImmutable(path, true);
    }
  }
  // The folder, and the files in it if asked.
  ReadOnly(const fs::path& folder, bool filesToo) : ReadOnly(FolderAndFiles(folder, filesToo)) {}
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  ~ReadOnly() {
    for (const fs::path& path : paths) {
      if (geteuid() == 0) SetImmutable(path, false);
      fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
  }

  // False where neither way takes hold, as on a file system without the flag.
  bool holds() const {
    return std::ranges::all_of(paths, [](const fs::path& path) {
      if (!fs::is_directory(path)) {
        const int file = open(path.c_str(), O_WRONLY | O_APPEND);
        if (file >= 0) close(file);
        return file < 0;
      }
      const fs::path probe = path / "probe";
      if (!Files::WriteText(probe, "")) return true;
      Files::Delete(probe);
      return false;
    });
  }

 private:
  static std::vector<fs::path> FolderAndFiles(const fs::path& folder, bool filesToo) {
    std::vector<fs::path> paths{folder};
    if (filesToo) {
      for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    return paths;
  }

  static void SetImmutable(const fs::path& path, bool immutable) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    if (file < 0) return;
    if (ioctl(file, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(file, FS_IOC_SETFLAGS, &flags);
    }
    close(file);
  }

  std::vector<fs::path> paths;
};

// Holds the folder's lock, as another copy of the game playing on it does, for as long as it lives.
class AnotherCopy {
 public:
  explicit AnotherCopy(const fs::path& folder)
      : file(open((folder / "lock").c_str(), O_WRONLY | O_CREAT, 0644)) {
    if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("the lock is not free");
  }
  AnotherCopy(const AnotherCopy&) = delete;
  AnotherCopy& operator=(const AnotherCopy&) = delete;
  ~AnotherCopy() { close(file); }

 private:
  int file;
};

constexpr double YearDays = 365.25;

TEST_F(HostileDevice, AClockYearsOffNeitherLosesNorMakesProgress) {
  struct Case {
    double yearsOff;
    bool online;
  };
  for (const Case& given : {Case{5, true}, Case{-5, true}, Case{5, false}, Case{-5, false}}) {
    SCOPED_TRACE(testing::Message() << given.yearsOff << " years off, online " << given.online);
    Start("island2");
    const double golds = PlayData::Golds().Value();
    const int gems = PlayData::Gems().Value();
    Play(given.online ? "network on" : "network off");
    Clock::SetDeviceOffset(TimeSpan::FromDays(given.yearsOff * YearDays));
    // Offline, the island opens but waits for the true time before its buttons work.
    driver().Restart(60);
    Wait(30);
    driver().Restart(60);
    Wait(10);
    // Minutes away earn a little, as on a true clock; years earn no more than a long absence would. So it
    // stays once the clock is set right and the line is back, whatever was stored on the wrong clock.
    const auto expectSane = [&] {
      EXPECT_GE(PlayData::Golds().Value(), golds);
      EXPECT_LT(PlayData::Golds().Value(), golds * 2);
      EXPECT_GE(PlayData::Gems().Value(), gems);
      EXPECT_LE(PlayData::Gems().Value(), gems + 1000);
    };
    expectSane();
    Clock::SetDeviceOffset({});
    Play("network on");
    Restart(5);
    Wait(30);
    expectSane();
    Play("home");
  }
}

// The backend's events and notices are read again after ten minutes of play by the device's clock. A clock
// set back in play must not put that off until it has caught up.
TEST_F(HostileDevice, AClockSetBackInPlayStillRereadsTheEvents) {
  Start("island2");
  const auto readAt = [] {
    return DateTime::TryParse(Preferences::GetString(PrefsKeys::LAST_ONLINE_DATE_DB));
  };
  const std::optional<DateTime> before = readAt();
  ASSERT_TRUE(before);
  Clock::SetDeviceOffset(TimeSpan::FromDays(-5 * YearDays));
  Wait(10);
  const std::optional<DateTime> after = readAt();
  Clock::SetDeviceOffset({});
  ASSERT_TRUE(after);
  EXPECT_LT(*after, *before);
}

TEST_F(HostileDevice, ADamagedBackendFileIsSetAsideAndTheSaveStaysWhole) {
  Start("island2");
  Restart(5);
  const std::filesystem::path file = EmbeddedBackend::Folder() / "backend.db";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string whole = *Files::ReadText(file);
  ASSERT_TRUE(Files::WriteText(file, whole.substr(0, whole.size() / 3)));
  const double golds = PlayData::Golds().Value();

  LogWatch::ExpectError("was set aside as");
  Restart(60);
  EXPECT_GE(PlayData::Golds().Value(), golds);
  // The game's connection may still have written to it on closing, so it need not be byte for byte the same.
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
  // The new file answers: the game signs in again, and the save goes up to it.
  Play("monkey 20\nhome\ntap \"Button (quest)\"\nuntil QuestPopup 3\nback");
  Restart(5);
  EXPECT_TRUE(PlayData::HasMyData());
  EXPECT_EQ(LogWatch::Count("The backend is not available"), 0);
}

// The save in the device's store, read as the next start would read it.
std::string SaveOnDisk() {
  return std::get<std::string>(
      *PreferenceStore(DataFolder::Path("preferences.db")).Find(PlayData::SaveFileName));
}

// The disk fills while the game plays: the player is told once, until a save gets through again.
TEST_F(HostileDevice, AFullDiskIsToldOnceAndKeepsTheLastSave) {
  Start("island2");
  const auto saveOnAFullDisk = [] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{4096, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    PlayData::SetDirty();
    PlayData::SaveToDisk();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  };
  LogWatch::AllowError("could not be written");
  const struct {
    bool full;
    bool told;
  } saves[] = {{true, true}, {true, false}, {false, false}, {true, true}};
  for (const auto& save : saves) {
    SCOPED_TRACE(testing::Message() << "full " << save.full);
    const std::string before = SaveOnDisk();
    PlayData::AddGold(1);
    save.full ? saveOnAFullDisk() : PlayData::SaveToDisk();
    EXPECT_EQ(SaveOnDisk() == before, save.full);
    Wait(0.5);
    EXPECT_EQ(Sees("AlertPopup"), save.told);
    if (save.told) {
      EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr("Your last save is safe"));
      Back();
    }
  }
  // Once there is room, the save at quitting takes everything.
  const double golds = PlayData::Golds().Value();
  Restart(0);
  EXPECT_GE(PlayData::Golds().Value(), golds);
}

// Files can grow no larger than a few pages for as long as it lives, as on a device that is full.
class FullDevice {
 public:
  explicit FullDevice(rlim_t bytes = FullFileBytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{bytes, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDevice(const FullDevice&) = delete;
  FullDevice& operator=(const FullDevice&) = delete;
  ~FullDevice() {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  }

 private:
  static constexpr rlim_t FullFileBytes = 4096;
  rlimit limit{};
  decltype(SIG_IGN) handler;
};

// A phone with a megabyte to spare, past which no file can grow. Every save of a long play reaches the device
// and the cloud, and the journals of the device's store and of its backend stay a fraction of that.
TEST_F(HostileDevice, ATinyDeviceTakesEverySaveAndItsJournalsStaySmall) {
  options["--account"] = "sailor";
  Start("island2");
  constexpr std::uintmax_t MostJournalBytes = 512 * 1024;
  // Each gem is also written to the backend's currency log, so its file grows by the play itself: the
  // megabyte is counted from the largest file there is now.
  std::uintmax_t largest = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(DataFolder::Root()))
    if (file.is_regular_file()) largest = std::max(largest, file.file_size());
  {
    const FullDevice tiny(largest + 1024 * 1024);
    for (int save = 0; save < 150; ++save) {
      PlayData::AddGem(1, "test");
      PlayData::SaveToServer(SaveReason::forceSave);
      Wait(0.1);
    }
    Wait(2);
    EXPECT_FALSE(Sees("AlertPopup"));
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(DataFolder::Root())) {
      if (file.path().string().ends_with("-wal"))
        EXPECT_LE(file.file_size(), MostJournalBytes) << file.path();
    }
  }
  const int gems = PlayData::Gems().Value();
  EXPECT_EQ(Json::Parse(SaveOnDisk())["gems"].AsInt(), gems);
  Play(Format("expect-save cloud gems {0}", gems));
}

// Each spoils a data folder for as long as what it gives lives. Null where this machine doesn't let the
// folder be spoilt so.
using Spoil = std::shared_ptr<void> (*)(const fs::path& folder);

std::shared_ptr<void> IfItHolds(std::shared_ptr<ReadOnly> made) {
  return made->holds() ? std::move(made) : nullptr;
}

std::shared_ptr<void> ReadOnlyFolder(const fs::path& folder) {
  return IfItHolds(std::make_shared<ReadOnly>(folder, false));
}

std::shared_ptr<void> ReadOnlyFolderAndFiles(const fs::path& folder) {
  return IfItHolds(std::make_shared<ReadOnly>(folder, true));
}

// The store alone, in a folder that could take a new one in its place. An empty one is made if there is none.
std::shared_ptr<void> ReadOnlyStore(const fs::path& folder) {
  const fs::path store = folder / "preferences.db";
  if (!Files::Exists(store) && !Files::WriteText(store, "")) return nullptr;
  return IfItHolds(std::make_shared<ReadOnly>(std::vector{store}));
}

std::shared_ptr<void> FullDisk(const fs::path& /*folder*/) { return std::make_shared<FullDevice>(); }
std::shared_ptr<void> AnotherCopyPlaying(const fs::path& folder) {
  return std::make_shared<AnotherCopy>(folder);
}

// A start that can't use its data folder, and what the player is told in the window and on standard error.
struct UnusableFolder {
  const char* name;
  Spoil spoil;
  const char* told;
  const char* sentence;
  // The file in the folder that both name, if not the folder.
  const char* file = nullptr;

  fs::path Named(const fs::path& folder) const { return file ? folder / file : folder; }
};

// Those that can't be had on every machine come last, since they end a test.
constexpr UnusableFolder UnusableFolders[] = {
    {"full device", FullDisk, "ui.popup.unwritable.msg", "cannot write to {0}"},
    {"another copy playing", AnotherCopyPlaying, "ui.popup.inuse.msg",
     "already running with the data in {0}"},
    {"read-only folder", ReadOnlyFolder, "ui.popup.unwritable.msg", "cannot write to {0}"},
    {"read-only folder and files", ReadOnlyFolderAndFiles, "ui.popup.unwritable.msg", "cannot write to {0}"},
    // The folder could take a new store in its place, but the player made this one so.
    {"read-only store", ReadOnlyStore, "ui.popup.readonlyfile.msg", "cannot write to {0}", "preferences.db"},
};

// The player is told in the window, and closing it ends the game, which has written nothing. Once the folder
// can be used again, the save is all there.
TEST_F(HostileDevice, AFolderTheGameCantUseIsToldInTheWindowAndLosesNothing) {
  for (const UnusableFolder& given : UnusableFolders) {
    SCOPED_TRACE(given.name);
    Start("island2");
    PlayData::AddGold(1);
    const double golds = PlayData::Golds().Value();
    const fs::path folder = DataFolder::Root();
    driver().Finish();
    const std::optional<std::string> saved = Files::ReadText(folder / "preferences.db");
    {
      const std::shared_ptr<void> spoilt = given.spoil(folder);
      if (!spoilt) GTEST_SKIP() << "This file system lets the folder be written whatever is done.";
      driver().Restart(0);
      ASSERT_TRUE(WaitUntil(5, [] { return Sees("AlertPopup"); }));
      EXPECT_THAT(TextOf("AlertPopup"),
                  testing::HasSubstr(Locale::Get(given.told, given.Named(folder).string())));
      Back();
      Wait(1);
      EXPECT_FALSE(driver().isRunning());
    }
    EXPECT_EQ(Files::ReadText(folder / "preferences.db"), saved);
    Restart(0);
    EXPECT_GE(PlayData::Golds().Value(), golds);
  }
}

struct GameRun {
  int status = -1;
  std::string output;
};

// The game itself on the folder, with these variables set. It is asked to end once it has said `enough`, or
// after ten seconds when nothing is awaited, and in any case after a minute. It has the display, though a
// game played here before, without one, has left its platform in the environment. Its caches are its own
// unless the variables name others: on a spoilt device it leaves them cut off, where every other game on the
// machine would read them.
GameRun RunTheGame(const std::string& environment, const fs::path& folder, std::string_view enough = {}) {
  const fs::path game = Assets::root().parent_path() / "bin/plovertide";
  const TempFolder caches;
  const std::string variables = environment.find("XDG_CACHE_HOME=") == std::string::npos
                                    ? Format("{0} XDG_CACHE_HOME='{1}'", environment, caches.path().string())
                                    : environment;
  // The shell names itself before it becomes the timer, so that the game can be asked to end early.
  const std::string command = Format(
      "echo $$; exec env -u QT_QPA_PLATFORM {0} timeout --preserve-status -s TERM {1} '{2}' --data-dir '{3}' "
      "2>&1",
      variables, enough.empty() ? 10 : 60, game.string(), folder.string());
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  pid_t timer = 0;
  if (fscanf(pipe, "%d\n", &timer) != 1) timer = 0;
  bool asked = false;
  for (int byte = 0; (byte = fgetc(pipe)) != EOF;) {
    run.output += static_cast<char>(byte);
    if (!asked && timer > 0 && !enough.empty() && run.output.find(enough) != std::string::npos) {
      asked = true;
      kill(timer, SIGTERM);
    }
  }
  run.status = pclose(pipe);
  return run;
}

// The game itself says why on standard error as well, and ends with a failure once the player has closed the
// window. It waits for them, so a request to end stands in for the closing.
TEST(AFolderTheGameCantUse, EndsTheGameWithAFailureAndASentence) {
  for (const UnusableFolder& given : UnusableFolders) {
    SCOPED_TRACE(given.name);
    const TempFolder folder;
    const std::shared_ptr<void> spoilt = given.spoil(folder.path());
    if (!spoilt) GTEST_SKIP() << "This file system lets the folder be written whatever is done.";
    const std::string sentence = Format(given.sentence, given.Named(folder.path()).string());
    const GameRun run = RunTheGame("", folder.path(), sentence);
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_FAILURE) << run.status;
    EXPECT_THAT(run.output, testing::HasSubstr(sentence));
  }
}

// Without a display to reach, the game says so rather than give Qt's page on plug-ins, and ends with a
// failure.
TEST(NoDisplay, IsSaidAndTheGameEndsWithAFailure) {
  const TempFolder folder;
  const GameRun run = RunTheGame("DISPLAY=", folder.path());
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_FAILURE) << run.status;
  EXPECT_THAT(run.output, testing::HasSubstr("found no display to open its window on"));
  EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("plugin")));
}

// A driver older than the game needs is named, and the game ends at once rather than open a window that it
// cannot draw in.
TEST(AnOldGraphicsDriver, IsNamedAndTheGameEndsWithAFailure) {
  const TempFolder folder;
  const GameRun run = RunTheGame("MESA_GL_VERSION_OVERRIDE=2.1", folder.path());
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_FAILURE) << run.status;
  EXPECT_THAT(run.output, testing::HasSubstr("needs OpenGL 3 or later"));
}

// A disk that filled up while Qt wrote its compiled layouts leaves them cut off at a page, and Qt maps them
// back in at the next start trusting their length.
TEST(ACutOffLayoutCache, DoesNotStopTheNextStart) {
  const TempFolder data;
  const TempFolder cache;
  const std::string withTheCache =
      Format("-u QML_DISABLE_DISK_CACHE XDG_CACHE_HOME='{0}'", cache.path().string());
  ASSERT_EQ(RunTheGame(withTheCache, data.path()).status, 0);
  int cut = 0;
  for (const auto& entry : fs::recursive_directory_iterator(cache.path())) {
    if (entry.path().extension() != ".qmlc" || entry.file_size() <= 4096) continue;
    fs::resize_file(entry.path(), 4096);
    ++cut;
  }
  ASSERT_GT(cut, 0);
  const GameRun run = RunTheGame(withTheCache, data.path());
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == EXIT_SUCCESS) << run.status << run.output;
}

class ADamagedStore : public HostileDevice {
 protected:
  void SetUp() override {
    Start("island2");
    file = DataFolder::Path("preferences.db");
    driver().Finish();
    ASSERT_TRUE(Files::WriteText(file, damaged));
  }

  // The start sets the store aside whole and says where, once.
  void ExpectSetAsideAndTold() {
    LogWatch::ExpectError("set aside");
    driver().Restart(5);
    ASSERT_TRUE(WaitUntil(30, [] { return Sees("AlertPopup"); }));
    const std::string aside = file.string() + ".damaged-1";
    EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.saveaside.msg", aside)));
    EXPECT_TRUE(Files::ReadText(aside) == damaged);
    Back();
    WaitUntilPlayable();
    Restart(5);
    EXPECT_FALSE(Sees("AlertPopup"));
  }

  const std::string damaged = std::string(5000, 'x');
  fs::path file;
};

TEST_F(ADamagedStore, IsSetAsideAndThePlayerTold) { ExpectSetAsideAndTold(); }

// A full device leaves no room for a new store, so that start can only say there is nowhere to save. The
// damaged store stays as it was, and the first start with room sets it aside and says where.
TEST_F(ADamagedStore, OnAFullDeviceIsToldOfOnceThereIsRoom) {
  {
    const FullDevice full;
    driver().Restart(0);
    ASSERT_TRUE(WaitUntil(5, [] { return Sees("AlertPopup"); }));
    EXPECT_THAT(TextOf("AlertPopup"),
                testing::HasSubstr(Locale::Get("ui.popup.unwritable.msg", file.parent_path().string())));
    Back();
    Wait(1);
    EXPECT_FALSE(driver().isRunning());
  }
  EXPECT_TRUE(Files::ReadText(file) == damaged);
  EXPECT_FALSE(Files::Exists(file.string() + ".damaged-1"));
  ExpectSetAsideAndTold();
}

// Makes the store's files with these endings read-only while the game plays, as after a while of play: the
// files have reached the disk, and were last changed some time ago. Null where this machine doesn't let them
// be made so.
std::unique_ptr<ReadOnly> MadeReadOnlyInPlay(const fs::path& file, const std::vector<const char*>& suffixes) {
  std::vector<fs::path> parts;
  for (const char* suffix : suffixes) parts.emplace_back(file.string() + suffix);
  for (const fs::path& part : parts) {
    const int written = open(part.c_str(), O_RDWR);
    fsync(written);
    close(written);
    fs::last_write_time(part, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  auto made = std::make_unique<ReadOnly>(parts);
  return made->holds() ? std::move(made) : nullptr;
}

// All of the store's files, or the journal's index alone, which is written through memory. The player is told
// once which file it is, play goes on, and once it can be written again the next save takes everything.
TEST_F(HostileDevice, AStoreMadeReadOnlyInPlayIsNamedOnceAndLosesNothing) {
  struct Case {
    std::vector<const char*> suffixes;
    const char* named;
  };
  for (const Case& given : {Case{{"", "-wal", "-shm"}, ""}, Case{{"-shm"}, "-shm"}}) {
    SCOPED_TRACE(given.suffixes.size() > 1 ? "every file" : "the index");
    Start("island2");
    LogWatch::AllowError("could not be written");
    const fs::path file = DataFolder::Path("preferences.db");
    const std::string before = SaveOnDisk();
    {
      const std::unique_ptr<ReadOnly> readOnly = MadeReadOnlyInPlay(file, given.suffixes);
      if (!readOnly) GTEST_SKIP() << "This file system lets the store be written whatever is done.";
      for (const bool told : {true, false}) {
        SCOPED_TRACE(testing::Message() << "told " << told);
        PlayData::AddGold(1);
        PlayData::SaveToDisk();
        Wait(0.5);
        EXPECT_EQ(Sees("AlertPopup"), told);
        if (told) {
          EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.savefailed.readonly.msg",
                                                                           file.string() + given.named)));
          Back();
        }
        Play("monkey 10\nhome");
      }
    }
    EXPECT_EQ(SaveOnDisk(), before);
    PlayData::SaveToDisk();
    EXPECT_NE(SaveOnDisk(), before);
    const double golds = PlayData::Golds().Value();
    Restart(0);
    EXPECT_GE(PlayData::Golds().Value(), golds);
    EXPECT_FALSE(Sees("AlertPopup"));
  }
}

// The game quits while the index is read-only: closing the store writes nothing through it, and the next
// start finds the last save.
TEST_F(HostileDevice, AStoreWhoseIndexIsReadOnlyAtQuittingKeepsTheLastSave) {
  Start("island2");
  LogWatch::AllowError("could not be written");
  const fs::path file = DataFolder::Path("preferences.db");
  PlayData::SaveToDisk();
  // The save's journal goes into the file on the worker, as the next frame waits for.
  Wait(0.1);
  const double golds = PlayData::Golds().Value();
  {
    const std::unique_ptr<ReadOnly> readOnly = MadeReadOnlyInPlay(file, {"-shm"});
    if (!readOnly) GTEST_SKIP() << "This file system lets the store be written whatever is done.";
    PlayData::AddGold(1);
    driver().Finish();
  }
  driver().Restart(0);
  WaitUntilPlayable();
  EXPECT_GE(PlayData::Golds().Value(), golds);
}

// The store is damaged, so a new game begins, and the account's island in the cloud is offered in its place.
// The player is told of the damaged save once that choice is made, and told what they now play.
class ADamagedStoreWithAnIslandInTheCloud : public HostileDevice {
 protected:
  void SetUp() override {
    options["--account"] = "sailor";
    options["--cloud-save"] = "tests/fixtures/saves/island2.json";
    Start("island2");
    islandGems = PlayData::Gems().Value();
    store = DataFolder::Path("preferences.db");
    driver().Finish();
    ASSERT_TRUE(Files::WriteText(store, std::string(5000, 'x')));
    options.erase("--cloud-save");
    LogWatch::ExpectError("set aside");
    driver().Restart(5);
    ASSERT_TRUE(WaitUntil(10, [] { return Sees("CloudPopup"); }));
    // The choice is not covered.
    Wait(10);
    EXPECT_FALSE(Sees("AlertPopup"));
  }

  void ExpectTold(const char* key) {
    ASSERT_TRUE(WaitUntil(20, [] { return Sees("AlertPopup"); }));
    EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get(key, store.string() + ".damaged-1")));
    Back();
    Restart(5);
    EXPECT_FALSE(Sees("AlertPopup"));
  }

  fs::path store;
  int islandGems = 0;
};

TEST_F(ADamagedStoreWithAnIslandInTheCloud, TellsThatTheIslandCameFromTheCloudOnceItIsTaken) {
  Tap("confirmButton");
  ExpectTold("ui.popup.saveaside.cloud.msg");
  EXPECT_EQ(PlayData::Gems().Value(), islandGems);
}

TEST_F(ADamagedStoreWithAnIslandInTheCloud, TellsOfANewGameWhenThePlayerKeepsIt) {
  Play("tap CloseButton\nuntil ConfirmPopup 2\ntap ConfirmPopup/window/confirmButton");
  ExpectTold("ui.popup.saveaside.msg");
  EXPECT_NE(PlayData::Gems().Value(), islandGems);
}

}  // namespace
}  // namespace pt
