#pragma once

#include "foundation/catalogue/CostumePartData.h"
#include "foundation/catalogue/CostumeRotation.h"
#include "foundation/collections/KeyIndex.h"
#include "foundation/collections/Maps.h"
#include "foundation/singletons/ScriptableSingleton.h"
#include "platform/base/DateTime.h"

namespace pt {

// The catalogue of costume parts, and the choice of the sets that the shop sells each week.
class CostumeData : public ScriptableSingleton<CostumeData> {
 public:
  static constexpr std::string_view FileName = "CostumeData";
  static constexpr char Dummy[] = "[0]";
  static constexpr char DummySet[] = "0";

  std::vector<CostumePartData> costumePartList;
  StringStringMap catNameMeshMap;  // The body mesh of each cat kind.
  std::vector<CostumeSetIndexData> costumeSetIndexDatas;
  int costumeRotationIndex = -1;

  RECORD_FIELDS(costumePartList, catNameMeshMap, costumeSetIndexDatas, costumeRotationIndex);

  std::vector<SimpleCostumeSet> rotationTable;
  DateTime costumeRotationStartDate;
  DateTime costumeRotationEndDate;

  bool Load();

  // The views leave placeholders out. All is the open parts, or every part in the developer view.
  std::vector<CostumePartData*> DevCostumes();
  std::vector<CostumePartData*> OpenCostumes();
  std::vector<CostumePartData*> All();
  std::vector<CostumePartData*> RandomBoxGroup();
  // Also finds placeholders and closed parts.
  CostumePartData* Find(std::string_view key) const { return partsByName.Find(key); }
  std::vector<std::string> GetAllCatMeshNames() const;

  std::vector<SimpleCostumeSet> InitCostumeRotationTable();
  std::vector<SimpleCostumeSet> GetCurrentCostumeRotation(DateTime utcNow);
  void UpdateCostumeRotationStartEndDate(DateTime utcNow);
  int RotationTableIndexCount() const;
  Grade GetRotationCostumeGrade(std::string_view setName);
  // The hour and minute of a time of day.
  static std::pair<int, int> GetTimeSpanFromString(std::string_view resetTimeStr);

  // For the developer panels; they write to the log.
  void PrintCostumeRotationSetTable();
  void TestCostumeRotationTable();
  void TestCostumeRotationStartEndDate();
  void TestCostumeRotationCheckTime();

 private:
  std::vector<SimpleCostumeSet> RotatingSets();
  const CostumeSetIndexData* FindSetIndex(std::string_view setName) const;

  KeyIndex<CostumePartData> partsByName;
  std::vector<int> rotationTableOrder;  // The server's order that rotationTable was built for.
};

}  // namespace pt
