/*
 * Builds one JSON object for a catalogue asset out of the files in its folder and the overrides
 * set for it. Load starts from a substitute if there is one and from the files otherwise, then
 * lays the overlay over that copy, so the stored overrides stay unchanged. Load and the setters
 * share the overrides through one static. No result is cached here, so a new override shows at the
 * next Load, while records read earlier keep their values.
 */
#include "foundation/catalogue/CatalogueFiles.h"

#include <algorithm>

#include "foundation/collections/Lists.h"
#include "foundation/collections/StringHash.h"
#include "platform/base/Assets.h"

namespace pt {

namespace {

// The fields that can identify a row. The first one that a row has is its key.
constexpr std::string_view KeyFields[] = {"key",
                                          "ID",
                                          "id",
                                          "name",
                                          "setName",
                                          "itemId",
                                          "cat",
                                          "rewardsId",
                                          "friendActionType",
                                          "upgradeLevel",
                                          "intimacyGrade",
                                          "grade",
                                          "level",
                                          "score"};

// Artists keep each part's placement in a file of their own, apart from the part's balance values.
constexpr std::string_view TableSplitAcrossFiles = "costumePartList";

struct Overrides {
  StringHashMap<Json> overlays;
  StringHashMap<Json> substitutes;
};

Overrides& CurrentOverrides() {
  static Overrides overrides;
  return overrides;
}

void SetFields(Json& target, const Json& source) {
  for (const auto& [name, value] : source.members()) target.Set(name, value);
}

// The first key field that the row itself has decides alone: a row with both "name" and "level" is
// matched by name, and its level is not compared. A row without a key field matches nothing, so
// MergeRows appends it.
Json* FindSameRow(Json& table, const Json& row) {
  for (const std::string_view field : KeyFields) {
    const Json* key = row.Find(field);
    if (key) return FindRow(table.items(), [&](const Json& other) { return other[field] == *key; });
  }
  return nullptr;
}

void MergeRows(Json& table, const Json& rows) {
  for (const Json& row : rows.items()) {
    // The search covers rows appended earlier in this loop, so two new rows with one key end up as
    // one.
    if (Json* same = FindSameRow(table, row)) {
      SetFields(*same, row);
    } else {
      table.Append(row);
    }
  }
}

void AddFile(Json& asset, Json file) {
  for (auto& [name, value] : file.members()) {
    Json* existing = asset.Find(name);
    if (!existing || !existing->isArray() || !value.isArray()) {
      // The first file's list goes in whole, even for the split table; merging by key starts with
      // the second file that has it.
      asset.Set(name, std::move(value));
    } else if (name == TableSplitAcrossFiles) {
      MergeRows(*existing, value);
    } else {
      // Rows are not compared here: lists of 3 and 2 rows give 5, duplicates included.
      for (Json& row : value.items()) existing->Append(std::move(row));
    }
  }
}

// An empty list is no table, so an overlay can clear a table by giving an empty list for it.
bool IsTable(const Json& json) {
  return json.isArray() && !json.items().empty() && json.items()[0].isObject();
}

void AddOverlay(Json& asset, const Json& overlay) {
  for (const auto& [name, value] : overlay.members()) {
    Json* existing = asset.Find(name);
    if (existing && IsTable(*existing) && IsTable(value)) {
      MergeRows(*existing, value);
    } else if (existing && existing->isObject() && value.isObject()) {
      SetFields(*existing, value);
    } else {
      asset.Set(name, value);
    }
  }
}

std::optional<Json> LoadFiles(std::string_view asset) {
  std::optional<Json> merged;
  for (const auto& file : Assets::List("catalogue/" + std::string(asset))) {
    if (file.extension() != ".json") continue;
    // Set up at the first JSON file, so a folder without one counts as a missing asset, while a
    // file holding {} gives an empty one.
    if (!merged) merged = Json::EmptyObject();
    AddFile(*merged, Json::Load(file));
  }
  return merged;
}

}  // namespace

std::optional<Json> CatalogueFiles::Load(std::string_view asset) {
  const auto& [overlays, substitutes] = CurrentOverrides();
  const auto substitute = substitutes.find(asset);
  std::optional<Json> json = substitute == substitutes.end() ? LoadFiles(asset) : substitute->second;

  if (const auto overlay = overlays.find(asset); overlay != overlays.end()) {
    // An overlay is enough to make an asset exist.
    if (!json) json = Json::EmptyObject();
    AddOverlay(*json, overlay->second);
  }
  return json;
}

void CatalogueFiles::SetOverlay(std::string_view asset, Json overlay) {
  CurrentOverrides().overlays[std::string(asset)] = std::move(overlay);
}

void CatalogueFiles::SetSubstitute(std::string_view asset, Json substitute) {
  CurrentOverrides().substitutes[std::string(asset)] = std::move(substitute);
}

void CatalogueFiles::ClearOverrides() { CurrentOverrides() = {}; }

}  // namespace pt
