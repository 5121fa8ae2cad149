// Game files that have gone missing or been damaged. The player is told once to reinstall, and plays on where
// the game can; where it can't, the player is told so and leaves. Either way the save stays whole, and a
// start with the files mended finds everything as it was.

#include <map>
#include <set>
#include <vector>

#include "cats/Cat.h"
#include "cats/CatManager.h"
#include "core/GameManager.h"
#include "foundation/catalogue/DecoItem.h"
#include "platform/base/Assets.h"
#include "platform/base/Json.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "playtest/Pupil.h"
#include "support/GameFixture.h"
#include "tutorial/TutorialManager.h"
#include "ui/localization/Locale.h"
#include "world/environment/EnvironmentManager.h"
#include "world/facilities/Facility.h"
#include "world/facilities/FacilityManager.h"
#include "world/marina/MarinaManager.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

const Json& Fixture() {
  static const Json save = Json::Load("tests/fixtures/saves/island2.json");
  return save;
}

Ref<Facility> FindFacility(std::string_view key) { return FacilityManager::Instance()->FindFacility(key); }

const InstalledDecoData* FindInstalledDeco(std::string_view name) {
  for (const auto& entry : PlayData::MyData().DecoData().installedDecos) {
    if (entry->name == name) return entry.get();
  }
  return nullptr;
}

// What of a save must come back whole once the files are mended.
struct Holdings {
  double golds = 0;
  std::set<std::string> cats;
  std::map<std::string, std::vector<std::string>> costumes;
  std::map<std::string, int> facilityLevels;
  std::multiset<std::string> decorations;

  static Holdings Of(const SaveData& save) {
    Holdings held{.golds = save.Golds()};
    for (const auto& cat : save.ResidentCatDatas()) {
      held.cats.insert(cat->key);
      held.costumes[cat->key] = cat->equippedCostumes;
    }
    for (const auto& facility : save.FacilityDatas()) held.facilityLevels[facility->key] = facility->level;
    for (const auto& entry : save.DecoData().installedDecos) held.decorations.insert(entry->name);
    return held;
  }
};

// What the save on the device holds, read as the next start would read it.
std::string SaveOnDisk() {
  const PreferenceStore store(DataFolder::Path("preferences.db"));
  const PreferenceStore::Value* save = store.Find(PlayData::SaveFileName);
  return save ? std::get<std::string>(*save) : "";
}

class DamagedFiles : public GameFixture {
 public:
  using GameFixture::Play;
  using GameFixture::Wait;

 protected:
  ~DamagedFiles() override { Assets::UseFolder(real); }

  // The game reads a copy of its files in which `file` is missing, or, given a length, cut short to it. The
  // rest of the copy links to the real files.
  void Damage(const fs::path& file, std::optional<size_t> keptBytes = std::nullopt) {
    fs::path from = real;
    fs::path to = copy.path();
    for (const fs::path& part : file) {
      fs::create_directories(to);
      for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != part) fs::create_symlink(entry.path(), to / entry.path().filename());
      }
      from /= part;
      to /= part;
    }
    if (keptBytes) ASSERT_TRUE(Files::WriteText(to, Files::ReadText(real / file)->substr(0, *keptBytes)));
    Assets::UseFolder(copy.path());
  }

  void Mend() { Assets::UseFolder(real); }

  void ExpectToldToReinstall() {
    ASSERT_TRUE(WaitUntil(20, [] { return Sees("AlertPopup"); }));
    EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.damagedfiles.msg")));
  }

  void ExpectToldToReinstallAndSaveKept() {
    ExpectToldToReinstall();
    Wait(60);
    EXPECT_GE(Json::Parse(Preferences::GetString(PlayData::SaveFileName))["golds"].AsDouble(),
              Fixture()["golds"].AsDouble());
  }

  // One alert, which says what to do; after it the island plays on, and a restart does not bring it back.
  void ExpectToldOnceAndPlayOn(const std::function<void()>& thenWhileDamaged = {}) {
    ExpectToldToReinstall();
    Back();
    WaitUntilPlayable();
    Play("until-gone AlertPopup 2");
    if (thenWhileDamaged) thenWhileDamaged();
    Play("monkey 30\nhome");
    Restart(60);
    Wait(10);
    EXPECT_FALSE(Sees("AlertPopup"));
    Play("tap \"Button (quest)\"\nuntil QuestPopup 3\nback");
  }

  // With the files mended, the next start finds everything that the save held, and places it all.
  void ExpectEverythingBackOnceMended(const Holdings& before) {
    Mend();
    Restart(5);
    Wait(10);
    EXPECT_FALSE(Sees("AlertPopup"));
    const SaveData& save = PlayData::MyData();
    const Holdings after = Holdings::Of(save);
    EXPECT_GE(after.golds, before.golds);
    EXPECT_EQ(after.cats, before.cats);
    EXPECT_EQ(after.costumes, before.costumes);
    // A first whole start adds the islands' built-in decorations.
    EXPECT_TRUE(std::ranges::includes(after.decorations, before.decorations));
    for (const auto& [key, level] : before.facilityLevels) {
      EXPECT_GE(after.facilityLevels.at(key), level) << key;
      ASSERT_TRUE(FindFacility(key)) << key;
      EXPECT_TRUE(FindFacility(key)->touchCollider->GetComponent<BoxCollider>()) << key;
    }
    for (const std::string& key : before.cats)
      EXPECT_TRUE(CatManager::Instance()->FindResidentCat(key)) << key;
    // A land's material or a sky is painted on, with no object of its own.
    for (const auto& entry : save.DecoData().installedDecos) {
      const DecoItem* item = entry->decoItem();
      ASSERT_TRUE(item) << entry->name;
      if (item->type != DecoItemType::material && item->type != DecoItemType::sky)
        EXPECT_TRUE(entry->obj) << entry->name;
    }
  }

 private:
  const fs::path real = Assets::root();
  TempFolder copy;
};

void CatLeftOut(DamagedFiles& test) {
  EXPECT_FALSE(CatManager::Instance()->FindResidentCat("bobTail"));
  EXPECT_FALSE(CatManager::IsPlaceable("bobTail"));
  EXPECT_TRUE(PlayData::MyData().FindCat("bobTail"));
  EXPECT_EQ(CatManager::Instance()->ResidentCats().size(), Fixture()["residentCatDatas"].items().size() - 1);
  test.Play(
      "tap \"Button (cat)\"\nuntil CatsPopup 2\ntap island\nuntil cell:bobTail 2\ntap cell:bobTail\n"
      "until CatInfoPopup 3\nback\nhome");
}

void CatWithoutItsHat(DamagedFiles&) {
  const Ref<Cat> cat = CatManager::Instance()->FindResidentCat("bobTail");
  ASSERT_TRUE(cat);
  EXPECT_THAT(cat->data->equippedCostumes, testing::Contains("[artistSet]hat"));
  EXPECT_FALSE(cat->object().FindDescendant("[artistSet]hat"));
}

void FacilityStandsIn(DamagedFiles& test) {
  const Ref<Facility> sunbed = FindFacility("sunbed");
  ASSERT_TRUE(sunbed);
  EXPECT_TRUE(sunbed->IsUnlocked());
  EXPECT_FALSE(sunbed->touchCollider->GetComponent<BoxCollider>());
  const auto& owned = PlayData::MyData().FacilityDatas();
  EXPECT_NE(std::ranges::find(owned, sunbed->data), owned.end());
  const float due = sunbed->data->remainGoldEarningTime;
  test.Wait(0.5);
  EXPECT_NE(sunbed->data->remainGoldEarningTime, due);
}

void DecorationLeftOut(DamagedFiles&) {
  const InstalledDecoData* arch = FindInstalledDeco("[cherryBlossom]arch");
  ASSERT_TRUE(arch);
  EXPECT_FALSE(arch->obj);
}

void LandKeepsItsLook(DamagedFiles&) {
  EXPECT_TRUE(FindInstalledDeco("[cherryBlossom]plate_cherryBlossom"));
  for (const Ref<SceneObject>& site : EnvironmentManager::FindObjectByName("defaultSite")) {
    const Ref<MeshRenderer> land = site->RequireComponent<MeshRenderer>();
    for (int slot = 0; slot < land->materialCount(); ++slot) EXPECT_TRUE(land->sharedMaterials().at(slot));
  }
}

void InstallLandMaterial(SaveData& save) {
  auto entry = std::make_shared<InstalledDecoData>();
  entry->name = "[cherryBlossom]plate_cherryBlossom";
  save.DecoData().installedDecos.push_back(entry);
}

struct Piece {
  const char* name;
  const char* file;
  std::optional<size_t> keptBytes;
  const char* error;
  void (*whileDamaged)(DamagedFiles&);
  void (*edit)(SaveData&) = nullptr;
};

void PrintTo(const Piece& piece, std::ostream* out) { *out << piece.name; }

class APieceWithoutItsModel : public DamagedFiles, public testing::WithParamInterface<Piece> {};

// A cat, a facility or a decoration without its model: the island plays on without what is missing, and the
// save keeps it. A cat is left out of the world, yet its row in the list opens its screen; a facility has a
// stand-in with nothing to see or tap, which goes on earning; a decoration is left out.
TEST_P(APieceWithoutItsModel, IsToldOfOnceAndTheIslandPlaysOn) {
  Damage(GetParam().file, GetParam().keptBytes);
  LogWatch::ExpectError(GetParam().error);
  Start("island2", GetParam().edit);
  ExpectToldOnceAndPlayOn([this] { GetParam().whileDamaged(*this); });
  ExpectEverythingBackOnceMended(Holdings::Of(PlayData::MyData()));
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, APieceWithoutItsModel,
    testing::Values(
        Piece{"MissingCat", "models/Cat/bobTail.glb", std::nullopt, "Cat/bobTail", CatLeftOut},
        Piece{"CatCutShort", "models/Cat/bobTail.glb", 3000, "bobTail.glb is damaged", CatLeftOut},
        Piece{"MissingCostume", "models/Costume/Hat/[artistSet]hat@HatSocket.glb", std::nullopt,
              "[artistSet]hat", CatWithoutItsHat},
        Piece{"MissingFacility", "models/Facility/sunbed.glb", std::nullopt, "Facility/sunbed",
              FacilityStandsIn},
        Piece{"MissingDecoration", "models/Deco/prefab/[cherryBlossom]arch.glb", std::nullopt,
              "[cherryBlossom]arch", DecorationLeftOut},
        Piece{"LandMaterialCutShort", "materials/Deco/prefab/[cherryBlossom]plate_cherryBlossom.json", 40,
              "plate_cherryBlossom", LandKeepsItsLook, InstallLandMaterial}),
    [](const auto& info) { return std::string(info.param.name); });

struct IslandPart {
  const char* file;
  // Without the markers nothing of the world can be built, and more than the island's set-up says so.
  std::vector<const char*> alsoLogged;
};

void PrintTo(const IslandPart& part, std::ostream* out) { *out << part.file; }

class AnIslandWithoutItsModel : public DamagedFiles, public testing::WithParamInterface<IslandPart> {};

// Without its island, or a part that the island can't do without, there is nothing to play. The player is
// told so, and leaving writes nothing.
TEST_P(AnIslandWithoutItsModel, IsToldAndLeavesTheSaveUntouched) {
  const fs::path file = GetParam().file;
  Damage(file);
  LogWatch::ExpectError(file.stem().string());
  for (const char* line : GetParam().alsoLogged) LogWatch::AllowError(line);
  Launch("island2");
  ASSERT_TRUE(WaitUntil(20, [] { return Sees("AlertPopup"); }));
  EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.damagedisland.msg")));
  const std::string loaded = SaveOnDisk();
  EXPECT_FALSE(loaded.empty());
  Wait(30);
  EXPECT_FALSE(GameManager::Find()->enableUIButtons);
  Back();
  Wait(1);
  EXPECT_FALSE(driver().isRunning());
  EXPECT_EQ(SaveOnDisk(), loaded);
  ExpectEverythingBackOnceMended(Holdings::Of(*SaveData::LoadFromString(loaded)));
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, AnIslandWithoutItsModel,
                         testing::Values(IslandPart{"models/Island/pebblemere01.glb"},
                                         IslandPart{"models/Island/pebblemere02.glb"},
                                         IslandPart{"models/Island/pebblemere02_NavMesh.glb"},
                                         IslandPart{"models/Facility/catHouse.glb"},
                                         IslandPart{"models/Island/markers.glb",
                                                    {"has no marker", "get Instance failed",
                                                     "missing or destroyed"}}),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

// A visitor found by the marina, whose kind's model can't be read, waits in its slot rather than being lost,
// and comes once the files are mended.
TEST_F(DamagedFiles, AVisitorWithoutItsModelWaitsInItsSlot) {
  Damage("models/Cat/korat.glb");
  LogWatch::ExpectError("Cat/korat");
  Start("island2", [](SaveData& save) {
    for (const auto& slot : save.CatVisits()) {
      slot->phase = CatVisitPhase::VisitReady;
      slot->finishDate = "2020-01-01 00:00:00";
      slot->grade = Grade::Normal;
      slot->catKey = "korat";
      slot->rewardItemKey = "visitCatRewardNormal";
    }
  });
  // The save is read anew at each start.
  const auto slots = [] { return PlayData::MyData().CatVisits(); };
  const auto ready = [&slots] {
    return std::ranges::count(slots(), CatVisitPhase::VisitReady, &MarinaSlotData::phase);
  };
  const auto all = std::ssize(slots());
  MarinaManager::Instance()->InviteCat(slots()[0], {}, {});
  ExpectToldToReinstall();
  Back();
  MarinaManager::Instance()->StartBatchVisit(slots());
  Wait(6);
  EXPECT_TRUE(CatManager::Instance()->GuestCatDatas.empty());
  EXPECT_EQ(ready(), all);

  Mend();
  Restart(5);
  MarinaManager::Instance()->InviteCat(slots()[0], {}, {});
  Wait(3);
  EXPECT_EQ(CatManager::Instance()->GuestCatDatas.size(), 1);
  EXPECT_EQ(ready(), all - 1);
}

// The first play is led by its first cat. Without the cat's model it can't begin, nor go on partway through:
// the player is told so and leaves, and nothing of the first play is written. With the files mended it goes
// on where it was.
class TheFirstCatWithoutItsModel : public DamagedFiles, public testing::WithParamInterface<bool> {};

TEST_P(TheFirstCatWithoutItsModel, IsToldAndTheFirstPlayKept) {
  const bool partway = GetParam();
  if (partway) {
    Launch();
    Pupil(driver()).FollowUntil([] { return PlayData::IsTutorialComplete(TutorialProgress::FacilityBuild); });
    driver().Finish();
  }
  const std::string before = partway ? SaveOnDisk() : "";
  Damage("models/Cat/ashort.glb");
  LogWatch::ExpectError("Cat/ashort");
  partway ? driver().Restart(5) : Launch();
  ASSERT_TRUE(WaitUntil(20, [] { return Sees("AlertPopup"); }));
  EXPECT_THAT(TextOf("AlertPopup"), testing::HasSubstr(Locale::Get("ui.popup.damagedfirstcat.msg")));
  Wait(30);
  EXPECT_FALSE(GameManager::Find()->enableUIButtons);
  Back();
  Wait(1);
  EXPECT_FALSE(driver().isRunning());
  // A new player's save may be written as it begins; nothing of the first play was.
  if (partway) EXPECT_EQ(SaveOnDisk(), before);

  Mend();
  driver().Restart(5);
  ASSERT_TRUE(WaitUntil(20, [] {
    const Ref<TutorialManager> tutorial = TutorialManager::Find();
    return tutorial && tutorial->TutorialCat();
  }));
  EXPECT_FALSE(Sees("AlertPopup"));
  EXPECT_EQ(PlayData::IsTutorialComplete(TutorialProgress::FacilityBuild), partway);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, TheFirstCatWithoutItsModel, testing::Bool(),
                         [](const auto& info) { return info.param ? "Partway" : "ForANewPlayer"; });

TEST_F(DamagedFiles, ACatalogueFileCutShort) {
  Damage("catalogue/GameData/catGrowth.json", 200);
  LogWatch::ExpectError("catGrowth.json");
  Launch("island2");
  ExpectToldToReinstallAndSaveKept();
}

// Without its string table the game speaks from the copy it carries, not in keys.
TEST_F(DamagedFiles, AMissingStringTable) {
  Damage("strings/English.tsv");
  LogWatch::ExpectError("The string table of English is missing");
  Start("island2");
  EXPECT_EQ(Locale::Get("ui.popup.damagedfiles.title"), "Damaged game files");
  EXPECT_THAT(TextOf("MainUI/canvas_overlay/topBar/incomeLine"), testing::Not(testing::HasSubstr("[")));
  ExpectToldOnceAndPlayOn();
}

}  // namespace
}  // namespace pt
