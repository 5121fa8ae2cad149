/*
 * Checks how EnvironmentManager turns saved decorations into scene objects, changes the sky and
 * lays land materials, on a bare sea world without the rest of the game. Tests write entries into
 * the decoration data and call InitBySceneLoad, which builds from them. Results are then read from
 * the same data, from objects found by name and from the lighting, which all skies share.
 */
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "world/SeaWorldTest.h"
#include "world/environment/EnvironmentManager.h"

namespace pt {
namespace {

class EnvironmentTest : public SeaWorldTest {
 protected:
  // Instances carry "(Clone)" after the template's name, as the night sky does below, so the
  // island is named plainly by hand.
  EnvironmentTest() { Templates::Instantiate("Island/pebblemere01")->SetName("pebblemere01"); }

  // Fetched anew on each call, so no test holds on to data from before VisitFriend.
  static DecoData& Decorations() { return PlayData::Data().DecoData(); }

  // Adds only the saved entry, with no object behind it; building that is left to InitBySceneLoad.
  static void Install(const std::string& name, int islandIndex = -1) {
    const auto entry = Decorations().installedDecos.emplace_back(std::make_shared<InstalledDecoData>());
    entry->name = name;
    entry->islandIndex = islandIndex;
  }

  static bool Shown(std::string_view name) { return static_cast<bool>(SceneObject::FindInScene(name)); }

  // Members are initialised after the base class and before this constructor's body, so the world
  // exists by now but the island does not yet.
  const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
};

TEST_F(EnvironmentTest, AnIslandsOwnDecorationsAreTakenIntoTheSaveOnceAndAgainAfterAReset) {
  environment->InitBySceneLoad(false);
  // A copy, because the loop further down moves these same entries out of the live list.
  const auto builtIn = Decorations().installedDecos;
  ASSERT_FALSE(builtIn.empty());
  EXPECT_EQ(SceneObject::FindInScene("Deco")->childCount(), std::ssize(builtIn));
  // One flag for each of five islands; only the first is set, since only that island stands in the
  // scene.
  EXPECT_THAT(Decorations().HavingDefaultDecos(), testing::ElementsAre(true, false, false, false, false));

  environment->InitBySceneLoad(false);
  EXPECT_EQ(Decorations().installedDecos.size(), builtIn.size());

  for (const DecoData::Entry& entry : builtIn) Decorations().MoveDecoMapToInven(entry);
  environment->RemoveDefaultDecos();
  environment->InitBySceneLoad(true);
  EXPECT_EQ(Decorations().installedDecos.size(), builtIn.size());
  // The decorations come back as installed ones, so the copies moved to the inventory must be gone
  // or the player would own them twice.
  EXPECT_TRUE(Decorations().inventoryDecos.empty());
}

TEST_F(EnvironmentTest, AFriendsOddEntriesAreSkippedAndTheRestIsBuilt) {
  VisitFriend();
  Install("noSuchThing");
  // The index lies far beyond the five islands, but the decoration itself exists.
  Install("[defaultDeco]tree", 4000);
  environment->InitBySceneLoad(false);
  EXPECT_EQ(LogWatch::Count("Couldn't find deco noSuchThing"), 1);
  // Entry 0 is the unknown name and is logged; entry 1 must still be built, whatever its index.
  EXPECT_TRUE(Decorations().installedDecos[1]->obj);
  // An index of 4000 must not stretch the list of flags.
  EXPECT_EQ(Decorations().HavingDefaultDecos().size(), 5u);
}

TEST_F(EnvironmentTest, TheInstalledSkyOutlastsAnEventSkyAndChoosingItAgainTakesItDown) {
  const Color day = Lighting::Current().ambientSky;
  const DecoItem* night = GameData::FindDecoItem("[defaultDeco2]sky_night");
  const std::string nightDome = night->name + "(Clone)";
  environment->ChangeSky(night);
  const Color dark = Lighting::Current().ambientSky;
  EXPECT_NE(dark, day);

  // As the Halloween bell does it: its flag is up while its sky is, and comes down after the revert.
  environment->ApplySkyBox("Sky/halloween",
                           {environment.get(), [this] { environment->SetHalloweenSky(true); }});
  // Only one dome may show at a time, so the installed one gives way without being uninstalled.
  EXPECT_FALSE(Shown(nightDome));
  environment->RevertSkyBox({environment.get(), [this] { environment->SetHalloweenSky(false); }});
  EXPECT_TRUE(Shown(nightDome) && !Shown("halloween(Clone)") && !Shown("defaultSky"));
  EXPECT_EQ(Lighting::Current().ambientSky, dark);

  // Choosing the sky that is already installed works as a switch and brings the default back.
  environment->ChangeSky(night);
  EXPECT_TRUE(!Shown(nightDome) && Shown("defaultSky"));
  EXPECT_LT(glm::distance(Lighting::Current().ambientSky, day), 0.001f);
}

TEST_F(EnvironmentTest, ALandMaterialTakesItsEntryInEachIslandsOwnOrder) {
  // With the island from the constructor this makes four sites.
  for (const char* island : {"Island/pebblemere02", "Island/pebblemere03", "Island/pebblemere04"}) {
    Templates::Instantiate(island);
  }
  const DecoItem* sand = GameData::FindDecoItem("[defaultDeco2]plate_sand");
  Install(sand->name);
  environment->InitBySceneLoad(false);

  const auto sites = EnvironmentManager::FindObjectByName("defaultSite");
  ASSERT_EQ(sites.size(), 4u);
  // The same sand belongs in slot 2 on the first island but in slot 1 on the fourth, so a fixed
  // index would paint the wrong part.
  EXPECT_EQ(sites[0]->GetComponent<MeshRenderer>()->sharedMaterials()[2],
            Material::Load(sand->MaterialPath()));
  EXPECT_EQ(sites[3]->GetComponent<MeshRenderer>()->sharedMaterials()[1],
            Material::Load(sand->MaterialPath()));
}

}  // namespace
}  // namespace pt
