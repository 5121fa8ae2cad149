// The lessons on the atelier, the resource search and placing a decoration, each from a save of the island
// where its main quest comes up.

#include <algorithm>

#include "foundation/player/PlayData.h"
#include "foundation/save/DecoResourceSearchSlotData.h"
#include "foundation/save/QuestStatus.h"
#include "foundation/save/SaveData.h"
#include "support/GameFixture.h"
#include "world/decorations/DecoManager.h"

namespace pt {
namespace {

constexpr char Cushion[] = "[cherryBlossom]cushion";

class DecoLessons : public GameFixture {
 protected:
  // The quest has just come up; what the lessons teach is still to do.
  static SaveEdit AtQuest(const std::string& questId) {
    return [questId](SaveData& save) {
      auto quest = std::make_shared<QuestStatus>(questId);
      quest->questPhase = QuestPhase::Started;
      save.SetMainQuest(quest);
      std::erase_if(save.DecoRecipes(),
                    [](const std::string& name) { return name.find("cherryBlossom") != std::string::npos; });
      auto& decos = save.DecoData();
      std::erase_if(decos.installedDecos,
                    [](const auto& placed) { return placed->name.find("defaultDeco") == std::string::npos; });
      std::erase_if(decos.inventoryDecos, [](const auto& stored) {
        return stored->name.find("cherryBlossom") != std::string::npos;
      });
      std::erase(save.MiniTutorialProgress(), MiniTutorial::BuyRecipe);
      std::erase(save.MiniTutorialProgress(), MiniTutorial::ResourceSearch);
      std::erase(save.MiniTutorialProgress(), MiniTutorial::InstallDecoItem);
    };
  }
  static QuestPhase MainQuestPhase() { return PlayData::MyData().MainQuest()->questPhase; }
};

TEST_F(DecoLessons, TheRecipeLessonLeadsToTheCushionAndGivesTheClothForIt) {
  Start("island2", [](SaveData& save) {
    AtQuest("make_decoItem_recipe")(save);
    save.FindInvenItem("cloth")->value = 120;
  });
  Wait(4);
  Play("follow-lesson BuyRecipe");
  EXPECT_TRUE(DecoManager::CanMakeDeco(Cushion));
  // The lesson brought the cloth up to 400, and the recipe took 300 of it.
  EXPECT_EQ(PlayData::ClothData()->value, 100);
  EXPECT_EQ(MainQuestPhase(), QuestPhase::WaitForReward);
}

TEST_F(DecoLessons, TheSearchLessonSendsTwoCatsOut) {
  Start("island2", AtQuest("search_decoItem"));
  Play("follow-lesson ResourceSearch");
  EXPECT_TRUE(PlayData::MyData().CanResourceSearch());
  EXPECT_EQ(PlayData::MyData().ResourceSearchData().at(0)->phase, SearchPhase::OnGoing);
  EXPECT_EQ(MainQuestPhase(), QuestPhase::WaitForReward);
}

TEST_F(DecoLessons, ThePlacingLessonPutsTheFirstDecorationDown) {
  Start("island2", AtQuest("install_decoItem"));
  Wait(4);
  Play("deco give [cherryBlossom]cushion 1");
  // The lesson points the way; a drag is the player's own.
  Play(
      "wait 2\ntap \"Button (edit)\"\nwait 1\ntap cherryBlossom\nwait 1\ntap "
      "\"[cherryBlossom]cushion\"\nwait 1.5\n"
      "tap messageText\nwait 0.5\npull moveXZButton 120 0 0.4\nwait 0.5\ntap messageText\nwait 0.5\ntap "
      "okButton\n"
      "wait 1");
  EXPECT_TRUE(PlayData::IsMiniTutorialComplete(MiniTutorial::InstallDecoItem));
  EXPECT_EQ(MainQuestPhase(), QuestPhase::WaitForReward);
  // The edit screen is no longer held in its lesson mode, so it closes.
  Play("home");
}

}  // namespace
}  // namespace pt
