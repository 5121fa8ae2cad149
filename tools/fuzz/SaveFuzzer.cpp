// Feeds arbitrary texts to the save's reader and migration, as a friend's save and as the player's own. A
// text may be refused, or mended; it may never crash or hang, and whatever is accepted must write a sound
// save that reads back to the same bytes.
//
//   ninja -C build fuzz_save && mkdir -p build/corpus
//   build/bin/fuzz_save -max_total_time=600 -max_len=8192 -timeout=5 build/corpus tests/fixtures/save_texts

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "foundation/catalogue/GameData.h"
#include "foundation/player/PlayData.h"
#include "foundation/save/SaveRecords.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "ui/localization/Locale.h"

namespace pt {
namespace {

void StartGame() {
  Log::SetSink([](LogLevel, std::string_view) {});
  Clock::Simulate(DateTime(2025, 6, 2));
  static std::optional<Runtime> runtime;
  runtime.emplace();
  GameData::Instance().Initialize();
  Locale::Init();
  PlayData::Load();
  // Registered last, so that the game quits before the statics that it has made since are destroyed.
  std::atexit([] { runtime.reset(); });
}

std::shared_ptr<SaveData> TryRead(std::string_view text) {
  try {
    return SaveData::LoadFromString(text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "Broken: %s\n", rule);
  std::abort();
}

// What screens ask of any save, such as a friend's or the cloud's.
void Look(SaveData& save) {
  for (const auto& facility : save.FacilityDatas())
    facility->GoldEarningPerSecondWithoutTemporaryBonusForCloud(save);
  for (const auto& cat : save.ResidentCatDatas()) {
    cat->UpdateCostumeBonus();
    cat->CanLevelUp();
    cat->NextXP();
    cat->GradeUpBonusDelta();
    cat->GetHeartCount();
  }
  for (const auto& slot : save.CatVisits()) slot->GetFinishDate();
  for (const auto& slot : save.ResourceSearchData()) slot->GetFinishDate();
  save.DecoData().GetCurrentDecoCost();
  save.TodayFriendCatTouchCount();
  if (const auto actions = save.GetFriendActions(); !actions.empty())
    save.FriendActions_Remove(*actions.front());
}

void Check(std::string_view text) {
  const std::shared_ptr<SaveData> save = TryRead(text);
  if (!save) return;

  if (text.size() % 2 == 0) {
    PlayData::LoadFromFriend(save);
  } else {
    // Keeps the run off the disk.
    PlayData::flags().isLocalSaveRestricted = true;
    PlayData::Load(save);
  }
  Require(save->version == SaveData::LatestVersion, "an accepted save migrates");

  const std::string written = save->ToJson();
  const std::shared_ptr<SaveData> again = TryRead(written);
  Require(again && again->ToJson() == written, "a written save reads back to the same bytes");
  Require(again->Mends().empty(), "a written save needs no mending");
  Look(*save);
}

}  // namespace
}  // namespace pt

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pt::Check({reinterpret_cast<const char*>(data), size});
  return 0;
}
