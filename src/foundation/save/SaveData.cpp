/*
 * Builds a new player's save, reads one back from JSON text and writes it out again. Reading lays
 * the text over a freshly constructed save, field by field, so whatever the text leaves out keeps
 * its starting value. One SaveMends goes through the whole reading, from the repair of the text to
 * the final Mend, and then moves into the save. The version can be judged only after the fields,
 * since it is read as one of them.
 */
#include "foundation/save/SaveData.h"

#include <algorithm>
#include <atomic>

#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/utility/Counts.h"
#include "foundation/utility/GameHooks.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Record.h"
#include "platform/services/Device.h"

namespace pt {

namespace {

constexpr int PresetCount = 5;
constexpr int OpenPresetCount = 2;
constexpr int PresetPriceStep = 100;
constexpr char SecondDefaultDecoSet[] = "defaultDeco2";

SharedList<DecoPresetData> NewDecoPresets() {
  SharedList<DecoPresetData> presets;
  for (int i = 0; i < PresetCount; ++i) {
    // Indexes 0 and 1 start open. The closed presets at 2, 3 and 4 cost 100, 200 and 300, and
    // their names count from 1, so index 2 is shown as slot 3.
    presets.push_back(std::make_shared<DecoPresetData>(DecoPresetData{
        .index = i,
        .presetName =
            GameHooks::formattedText("ui.DecoSetSavePopup.slot", std::array{FormatArg(ToText(i + 1))}),
        .isOpen = i < OpenPresetCount,
        .unlockCost = PresetPriceStep * (i - 1),
    }));
  }
  return presets;
}

}  // namespace

SaveData::SaveData() {
  if (Device::Platform() == DevicePlatform::IPhone) graphicSetting = GraphicSetting::veryHigh;
  catVisits.push_back(std::make_shared<MarinaSlotData>());

  const std::string never = DateTime::MinValue().ToString();
  // These setters are guarded: they take effect only while GameHooks::isMyData() holds,
  // saveDataType being MyData from its initializer. The graphic setting, the first catVisits entry
  // and the default recipes are written directly and do not depend on it.
  SetSaveDate(Clock::Now());
  SetLastAttendDate(never);
  SetLastMealDate(never);
  SetGoldBuffEndDate(never);
  SetLastOnlineDate(DateTime::MaxValue().ToString());
  SetNextDailyQuestResetTime(Clock::Today().AddDays(1).ToString());
  SetGolds(GameData::Instance().initialGolds);
  SetMiniGamePlayCount(GameData::DefaultMiniGamePlayCount);
  SetMiniGameAdPlayCount(GameData::DefaultMiniGameAdPlayCount);
  SetDecoPresets(NewDecoPresets());
  AddDefaultDecoRecipe();
}

SaveData::NewerVersion::NewerVersion(int version)
    : std::runtime_error(
          Format("the save is of version {0}, which is newer than this game's {1}", version, LatestVersion)),
      version(version) {}

namespace {

// What every save that the game has written since the latest version holds.
constexpr std::string_view EveryPart[] = {
    "golds",      "gems",         "tutorialProgress", "facilityDatas", "residentCatDatas",
    "invenItems", "costumeItems", "decoData",         "decoRecipes"};

}  // namespace

bool SaveData::IsBalance(std::string_view field) { return field == "golds" || field == "gems"; }

std::shared_ptr<SaveData> SaveData::LoadFromString(std::string_view json) {
  if (GameData::Instance().debugSaveData) Log::Warning(Format("SaveData.LoadFromString ... {0}", json));
  SaveMends repairs;
  Json tree;
  try {
    tree = Json::Parse(json);
  } catch (const JsonError&) {
    // Only a text that was not JSON pays for the second look.
    const std::optional<std::string> mended = SaveText::Mend(json, repairs);
    // Rethrows the first parse error when no mend was found. If the mended text does not parse
    // either, that second error goes to the caller.
    if (!mended) throw;
    tree = Json::Parse(*mended);
  }
  if (!tree.isObject()) throw JsonError("expected an object");
  SaveText::KeepLastCopies(tree, repairs);

  auto save = std::make_shared<SaveData>();
  // A text none of whose values could be read holds no island to keep.
  int given = 0;
  int taken = 0;
  save->VisitFields([&](std::string_view name, auto& field) {
    const Json& value = tree[name];
    // A missing or null field keeps the constructor's value and does not count as given.
    if (value.isNull()) return;
    ++given;
    using Field = std::remove_cvref_t<decltype(field)>;
    constexpr bool IsCollection =
        !std::is_arithmetic_v<Field> && !std::is_enum_v<Field> && !std::same_as<Field, std::string>;
    if (SaveText::Read(value, field, repairs, {.field = name})) {
      ++taken;
    } else if (IsCollection || IsBalance(name)) {
      // A single number, flag or string that cannot be read just keeps its starting value. Lists,
      // maps, records and the two balances are also noted as lost: an unreadable golds is noted
      // here, an unreadable mileage is not.
      repairs.NoteLostCollection(name);
    }
  });
  // An empty object passes, with 0 given, and yields a new player's save. Three values given and
  // none taken throws.
  if (given > 0 && taken == 0) throw JsonError("none of its values could be read");
  if (save->version > LatestVersion) throw NewerVersion(save->version);
  // Every save of this version holds these, so a text of it without one, or with null for it, lost it.
  if (tree["version"].isNumber() && save->version == LatestVersion) {
    // A text without a numeric version does not get here. Its save would still show LatestVersion,
    // but only from the initializer, which says nothing about what the text should hold.
    for (const std::string_view part : EveryPart) {
      if (!tree[part].isNull()) continue;
      repairs.Note(Format("{0}: the save holds none", part));
      repairs.NoteLostCollection(part);
    }
  }
  // Has to run before Mend, which would leave no negative counts to add up. Counts of -3, 5 and -2
  // give -5.
  for (const auto& entry : save->invenItems) AddTo(save->negativeItemsRead, std::min(entry->value, 0));
  save->Mend(repairs);
  save->repairs = std::move(repairs);
  return save;
}

std::string SaveData::ToJson() const {
  // A save is written again and again at much the same length.
  static std::atomic<size_t> lastLength = 0;
  const size_t expected = lastLength.load(std::memory_order_relaxed);
  JsonWriter writer;
  // Leaves an eighth of room for growth: after a text of 800 bytes the next writer reserves 900.
  // The length is shared by all saves and is only a hint, so relaxed ordering is enough.
  writer.Reserve(expected + expected / 8);
  WriteJson(writer, *this);
  std::string text = writer.Take();
  lastLength.store(text.size(), std::memory_order_relaxed);
  return text;
}

bool SaveData::AbleToSetValue(SetValueCheckType type) const {
  switch (type) {
    case SetValueCheckType::SetAnywhere: return true;
    case SetValueCheckType::SameSngModeAndDataType:
      // An own save passes at home and a friend's save passes during a visit; a mismatch of the
      // two fails.
      return saveDataType == (GameHooks::isMyData() ? DataType::MyData : DataType::FriendData);
    case SetValueCheckType::OnlySetOnMyIsland:
      return GameHooks::isMyData() && saveDataType == DataType::MyData;
  }
  return false;
}

std::shared_ptr<CatData> SaveData::FindCat(std::string_view catKey) const {
  return FindFirst(residentCatDatas, [catKey](const CatData& cat) { return cat.key == catKey; });
}

bool SaveData::ClearedAllSeasonQuest() const {
  // An empty quest list counts as all cleared, because all_of is true for no elements.
  return GameHooks::isMyData() && std::ranges::all_of(currentSeasonEventQuests, [](const auto& quest) {
           return quest->questPhase == QuestPhase::Completed;
         });
}

void SaveData::AddDefaultDecoRecipe() {
  const GameData& data = GameData::Instance();
  if (data.debugSaveData) Log::Warning("<color=green>AddDefaultDecoRecipe</color>");
  for (const DecoItem* deco : data.DecoSetItems().At(GameData::DefaultDecoSet))
    AddUnique(decoRecipes, deco->name);
  // Unlike the first set, this one gives only the recipes not marked isRecipeSale. AddUnique keeps
  // a repeated call from listing a recipe twice.
  for (const DecoItem* deco : data.DecoSetItems().At(SecondDefaultDecoSet)) {
    if (!deco->isRecipeSale) AddUnique(decoRecipes, deco->name);
  }
}

}  // namespace pt
