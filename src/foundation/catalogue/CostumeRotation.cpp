/*
 * Chooses the costume sets on sale in a given week. RotatingSets collects the candidates from the
 * open parts, InitCostumeRotationTable puts them in the server's order, and
 * GetCurrentCostumeRotation cuts one row out of that table at a position worked out from the week
 * number. CostumeData keeps the table and its order between calls. Once both are filled, a later
 * change of the server's order has no effect until InitCostumeRotationTable runs again.
 */
#include "foundation/catalogue/CostumeRotation.h"

#include <algorithm>

#include "foundation/catalogue/CostumeData.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/collections/Lists.h"
#include "foundation/utility/GameHooks.h"
#include "foundation/utility/PTUtility.h"
#include "platform/base/Clock.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace pt {

namespace {

// Null, with an error, while there is no shop to hold the server's settings.
const ShopCostumeRotationInfo* RotationSettings() {
  const ShopCostumeRotationInfo* settings = GameHooks::costumeRotationInfo();
  if (!settings) Log::Error("no costumeRotationInfo!");
  return settings;
}

void LogIfDebugging(const std::string& line) {
  if (GameData::Instance().debugCostumeRotation) Log::Warning(line);
}

// Fills the last row of the shop's columns with sets from the middle of the table.
void PadLastRow(std::vector<SimpleCostumeSet>& sets, int columns) {
  const std::size_t count = sets.size();
  // Without columns there is no row to pad, and a remainder by zero must not be taken.
  const std::size_t remainder = columns > 0 ? count % columns : 0;
  for (std::size_t i = count / 2; i < std::min(count / 2 + remainder, count); ++i) sets.push_back(sets[i]);
}

std::string SetsText(const std::vector<SimpleCostumeSet>& sets) {
  // At least 1, because the line break is placed by a remainder: with 4 columns it follows sets 4,
  // 8 and so on.
  const std::size_t columns = std::max(GameData::Instance().shopRotationColumn, 1);
  std::string text;
  for (std::size_t i = 0; i < sets.size(); ++i)
    text += sets[i].ToString() + ((i + 1) % columns == 0 ? ",\n" : ", ");
  return text;
}

}  // namespace

std::string CostumeSetIndexData::ToString() const {
  return Format("index: {0}, setName: {1}, isRotation: {2}", index, setName, isRotation);
}

std::string SimpleCostumeSet::ToString() const { return Format("{0}({1})", name, grade); }

std::vector<int> ShopCostumeRotationInfo::GetOrderFromData() const {
  if (data.empty()) Log::Error("GetOrderFromData: data is empty");
  std::vector<int> order;
  for (const std::string& piece : Strings::Split(data, ',')) {
    // "3,1,3,x" gives 3, 1: a repeat keeps its first place, so its set is not entered twice.
    if (const std::optional<int> number = Strings::TryParseInt(piece)) AddUnique(order, *number);
  }
  return order;
}

const CostumeSetIndexData* CostumeData::FindSetIndex(std::string_view setName) const {
  return FindRow(costumeSetIndexDatas, [setName](const auto& row) { return row.setName == setName; });
}

std::vector<SimpleCostumeSet> CostumeData::RotatingSets() {
  std::vector<SimpleCostumeSet> sets;
  for (const CostumePartData* part : OpenCostumes()) {
    const bool listed = FindRow(sets, [part](const auto& set) { return set.name == part->setName; });
    // The set takes the grade of its first open part, which the filter below then tests.
    if (!listed && !part->setName.empty()) sets.push_back({part->setName, part->costumeGrade});
  }
  // Dropping sets without an index row here is what lets InitCostumeRotationTable dereference
  // FindSetIndex without a check.
  std::erase_if(sets, [this](const SimpleCostumeSet& set) {
    const CostumeSetIndexData* index = FindSetIndex(set.name);
    return !index || !index->isRotation || !Contains(GameData::Instance().shopRotationGrade, set.grade);
  });
  return sets;
}

std::vector<SimpleCostumeSet> CostumeData::InitCostumeRotationTable() {
  const std::vector<SimpleCostumeSet> sets = RotatingSets();
  const ShopCostumeRotationInfo* settings = RotationSettings();
  rotationTableOrder = settings ? settings->GetOrderFromData() : std::vector<int>();

  if (rotationTableOrder.empty()) {
    // Missing settings were already logged by RotationSettings.
    if (settings) Log::Error("InitCostumeRotationTable: order data is empty");
    rotationTable = sets;
    PadLastRow(rotationTable, GameData::Instance().shopRotationColumn);
    return rotationTable;
  }

  rotationTable.clear();
  for (const int number : rotationTableOrder) {
    for (const SimpleCostumeSet& set : sets) {
      // Order 2,1 with set A at 1, B at 2 and C at 3 gives B, A: a set whose number is not in the
      // order is left out.
      if (FindSetIndex(set.name)->index == number) rotationTable.push_back(set);
    }
  }
  return rotationTable;
}

std::vector<SimpleCostumeSet> CostumeData::GetCurrentCostumeRotation(DateTime utcNow) {
  LogIfDebugging(utcNow.ToString());
  const ShopCostumeRotationInfo* settings = RotationSettings();
  if (!settings) return {};
  // A table that was built before the server's order arrived is only a stand-in.
  if (rotationTable.empty() || rotationTableOrder.empty()) InitCostumeRotationTable();
  // An empty table would make the remainder below divide by zero.
  if (rotationTable.empty()) return {};

  const GameData& data = GameData::Instance();
  const int size = static_cast<int>(rotationTable.size());
  const int week = PTUtility::GetWeekNumberOfYear(utcNow.Ticks());
  // Week 10 with 4 columns and 12 sets starts at 40 % 12 = 4.
  costumeRotationIndex = week * data.shopRotationColumn % size;
  LogIfDebugging(Format("weekNumber: {0}", week));
  LogIfDebugging(Format("costume rotation start: {0}", costumeRotationIndex));

  if (data.debugShowAllCostumeRotation) return rotationTable;
  // The row stops at the table's end and does not wrap: from start 8 of 10 sets, 4 columns give 2
  // sets.
  const int end = std::min(costumeRotationIndex + data.shopRotationColumn, size);
  return {rotationTable.begin() + costumeRotationIndex, rotationTable.begin() + end};
}

void CostumeData::UpdateCostumeRotationStartEndDate(DateTime utcNow) {
  constexpr int DaysWithoutShop = 7;
  // Asked directly and not through RotationSettings, so a missing shop logs no error and the
  // period falls back to 7 days.
  const ShopCostumeRotationInfo* settings = GameHooks::costumeRotationInfo();
  costumeRotationStartDate = PTUtility::GetStartDayOfWeek(utcNow.Ticks());
  costumeRotationEndDate =
      costumeRotationStartDate.AddDays(settings ? settings->intervalDay : DaysWithoutShop);
  LogIfDebugging(Format("costumeRotationStartDate: {0}", costumeRotationStartDate));
  LogIfDebugging(Format("costumeRotationEndDate: {0}", costumeRotationEndDate));
}

int CostumeData::RotationTableIndexCount() const {
  const int columns = GameData::Instance().shopRotationColumn;
  // Counts full rows: 10 sets in 4 columns give 2.
  return columns == 0 ? 0 : static_cast<int>(rotationTable.size()) / columns;
}

// The set name is sought inside the part names, not in their setName fields, and closed parts
// count only in the developer view. No match gives SuperSpecial.
Grade CostumeData::GetRotationCostumeGrade(std::string_view setName) {
  const CostumePartData* part =
      FindFirst(All(), [&](const auto& row) { return Strings::Contains(row.name, setName); });
  return part ? part->costumeGrade : Grade::SuperSpecial;
}

std::pair<int, int> CostumeData::GetTimeSpanFromString(std::string_view resetTimeStr) {
  // The fixed date just completes the text for the parser: "09:30" gives {9, 30}.
  const DateTime time = DateTime::Parse(Format("2000-01-01 {0}", resetTimeStr));
  return {time.Hour(), time.Minute()};
}

void CostumeData::PrintCostumeRotationSetTable() {
  if (rotationTable.empty()) InitCostumeRotationTable();
  // The exchange leaves rotationTable empty, so the next GetCurrentCostumeRotation that finds
  // settings builds it anew.
  Log::Warning(SetsText(std::exchange(rotationTable, {})));
  UpdateCostumeRotationStartEndDate(Clock::UtcNow());
}

void CostumeData::TestCostumeRotationTable() { Log::Warning(SetsText(InitCostumeRotationTable())); }

void CostumeData::TestCostumeRotationStartEndDate() {
  UpdateCostumeRotationStartEndDate(Clock::UtcNow());
  Log::Warning(Format("start: {0}", costumeRotationStartDate));
  Log::Warning(Format("end: {0}", costumeRotationEndDate));
}

void CostumeData::TestCostumeRotationCheckTime() {
  // The fixed days are a Sunday, the Monday after it and the Monday a week later, so the log shows
  // what changes over a weekend and over a week.
  for (const DateTime time :
       {Clock::UtcNow(), DateTime(2024, 8, 4), DateTime(2024, 8, 5), DateTime(2024, 8, 12)}) {
    Log::Warning(Format("{0}: {1}", time, SetsText(GetCurrentCostumeRotation(time))));
  }
}

}  // namespace pt
