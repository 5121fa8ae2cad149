#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mergestrings/StringFiles.h"
#include "platform/base/EnumNames.h"

namespace pt::contentcheck {

class Report;

// One place in the content, such as a catalogue row or a line of a file, and what it asks of the rest.
// Each request that is not met is reported as a fault of this place.
class Row {
 public:
  Row(Report& report, std::string place) : report(report), place(std::move(place)) {}

  // Returns the condition, so that checks which build on it can be skipped.
  bool Require(bool condition, std::string_view reason) const;

  // The English text exists and asks for no more arguments than the game gives it.
  void NeedsText(const std::string& key, int arguments = 0) const;
  void NeedsIcon(const std::string& key) const;
  void NeedsTemplate(const std::string& path) const;
  void NeedsReward(const std::string& key) const;
  // A missing asset is a fault unless the pending list names it.
  void NeedsAsset(std::string_view kind, const std::string& name, bool exists) const;

 private:
  Report& report;
  std::string place;
};

// Collects the faults of the content, and knows where each row of the catalogue is written.
class Report {
 public:
  explicit Report(std::filesystem::path projectRoot);

  // A row, by the value of its first field. Without an id, or with an unknown one, the table itself.
  Row At(const std::string& table, const std::string& id = "");
  Row AtLine(const std::filesystem::path& file, int line, const std::string& label = "");

  // Reports each id that occurs twice in the table, and returns them all.
  template <class Rows, class Id>
  std::set<std::string> UniqueIds(const std::string& table, const Rows& rows, Id id) {
    std::set<std::string> ids;
    for (const auto& row : rows) {
      const std::string& key = std::invoke(id, row);
      At(table, key).Require(ids.insert(key).second, "is listed twice");
    }
    return ids;
  }

  // Reports each of the ids that the game's code names and the table lacks.
  void RequireIds(const std::string& table, const std::set<std::string>& ids,
                  const std::vector<std::string>& required);

  void Add(std::string fault) { faults.push_back(std::move(fault)); }
  bool IsPending(const std::string& asset);
  // Prints the faults and a summary. True when the content is sound.
  bool Print() const;

  const std::filesystem::path root;
  std::map<std::string, StringLine> english;

 private:
  void IndexCatalogueFile(const std::filesystem::path& file);
  std::string Place(const std::filesystem::path& file, int line) const;

  std::map<std::pair<std::string, std::string>, std::string> places;  // By table and id.
  std::map<std::string, std::set<std::string>>
      pending;  // Each entry, with the missing assets that it excused.
  std::vector<std::string> faults;
};

std::string ReadFile(const std::filesystem::path& file);
// The files under a folder, in name order. None when the folder is missing.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);
// The numbers of a text's "{0}" placeholders; none at all when its braces don't match.
std::optional<std::set<int>> Placeholders(std::string_view text);

// The names of an enumeration's members, without the one that stands for "none".
template <NamedEnum E>
std::vector<std::string> MemberNames() {
  std::vector<std::string> names;
  for (const E value : EnumValues<E>()) {
    if (static_cast<int>(value) >= 0) names.push_back(EnumName(value));
  }
  return names;
}

}  // namespace pt::contentcheck
