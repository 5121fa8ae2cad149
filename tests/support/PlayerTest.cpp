/*
 * Builds a player's state in a fixed order: catalogue and random seed, then the runtime with its
 * strings, then the save.
 */
#include "support/PlayerTest.h"

#include "foundation/catalogue/CatalogueFiles.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/storage/Files.h"
#include "social/SNGManager.h"
#include "ui/localization/Locale.h"

namespace pt {

PlayerTest::PlayerTest(Catalogue catalogue) {
  if (catalogue == Catalogue::Small) {
    for (const char* asset : {"GameData", "CostumeData"}) {
      // Has to come before Restart, which initializes GameData.
      CatalogueFiles::SetSubstitute(asset, Json::Load(Format("tests/fixtures/catalogue/{0}.json", asset)));
    }
  }
  // A fixed seed, so that random results repeat from run to run.
  Random::Seed(1);
  Restart();
  PlayData::Load();
}

PlayerTest::~PlayerTest() { CatalogueFiles::ClearOverrides(); }

void PlayerTest::Restart() {
  // Destroys the old runtime before it makes the new one.
  runtime.emplace();
  GameData::Instance().Initialize();
  Locale::Init();
}

std::string PlayerTest::Fixture(std::string_view name) {
  return Files::ReadText(Format("tests/fixtures/{0}", name)).value();
}

void PlayerTest::VisitFriend(std::string_view saveText) {
  // The friend's save is loaded before the mode turns to it.
  PlayData::LoadFromFriend(SaveData::LoadFromString(saveText));
  SNGManager::sngMode() = SaveData::DataType::FriendData;
}

void PlayerTest::ComeHome() { SNGManager::sngMode() = SaveData::DataType::MyData; }

}  // namespace pt
