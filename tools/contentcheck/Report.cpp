/*
 * Turns requirements that are not met into fault messages tied to a place in the project. Building
 * a Report reads what later checks look up: the positions of catalogue rows, the English strings
 * and the pending list. A Row keeps a reference to the Report that made it, so the Report must
 * outlive it, and each failed Require adds a fault there. Print belongs after all checks, because
 * it calls a pending entry needless when no check has used it.
 */
#include "contentcheck/Report.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "foundation/catalogue/RewardBoxData.h"
#include "platform/base/Assets.h"

namespace pt::contentcheck {

namespace fs = std::filesystem;

namespace {
constexpr char PendingList[] = "tools/contentcheck/pending.txt";
}

bool Row::Require(bool condition, std::string_view reason) const {
  if (!condition) report.Add(fmt::format("{}: {}", place, reason));
  return condition;
}

void Row::NeedsText(const std::string& key, int arguments) const {
  const auto line = report.english.find(key);
  if (!Require(line != report.english.end(), fmt::format("has no English string \"{}\"", key))) return;
  // A text with broken braces yields no set and passes here; CheckLine in the string checks
  // reports such braces.
  const auto used = Placeholders(line->second.text);
  // Numbers count from zero and the set is sorted, so only its last one matters: with 2 arguments,
  // {1} passes and {2} is a fault.
  Require(!used || used->empty() || *used->rbegin() < arguments,
          fmt::format("string \"{}\" has a placeholder beyond its {} argument(s)", key, arguments));
}

void Row::NeedsIcon(const std::string& key) const {
  std::string path = key;
  // The key "a.b" is looked up as icons/a/b.svg or portraits/a/b.png, while the pending list must
  // spell it "icon a.b".
  std::ranges::replace(path, '.', '/');
  NeedsAsset("icon", key,
             Assets::Exists("icons/" + path + ".svg") || Assets::Exists("portraits/" + path + ".png"));
}

void Row::NeedsTemplate(const std::string& path) const {
  NeedsAsset("model", path,
             Assets::Exists("models/" + path + ".glb") || Assets::Exists("templates/" + path + ".json") ||
                 Assets::Exists("materials/" + path + ".json"));
}

void Row::NeedsReward(const std::string& key) const {
  Require(RewardBoxData::IsExist(key), fmt::format("has no reward row \"{}\"", key));
}

void Row::NeedsAsset(std::string_view kind, const std::string& name, bool exists) const {
  const std::string asset = fmt::format("{} {}", kind, name);
  // An asset that exists never reaches IsPending, so its entry stays unused and Print suggests
  // removing it.
  Require(exists || report.IsPending(asset), "missing " + asset);
}

Report::Report(fs::path projectRoot) : root(std::move(projectRoot)) {
  for (const fs::path& file : FilesUnder(root / "assets/catalogue")) IndexCatalogueFile(file);
  for (StringLine& line : ReadStringLines(root / "assets/strings" / SourceLanguage)) {
    english.emplace(line.key, line);
  }
  std::ifstream list(root / PendingList);
  for (std::string line; std::getline(list, line);) {
    // Indexing creates the entry with an empty set, which means that it has excused nothing so
    // far.
    if (!line.empty() && !line.starts_with('#')) pending[line];
  }
}

// Catalogue files hold one row to a line, so a row's place can be read off the text.
void Report::IndexCatalogueFile(const fs::path& file) {
  static const std::regex tableLine(R"re(^\s*"(\w+)"\s*:)re");
  // The value ends at a quote, comma or brace, so both "ID": "x" and "ID": 12 give an id.
  static const std::regex rowLine(R"re(^\s*\{\s*"\w+"\s*:\s*"?([^",}]*))re");
  std::ifstream input(file);
  std::string table;
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    ++number;
    // The table name carries over to the rows below it. A setting on a line of its own is indexed
    // like a table, so At finds it by name alone.
    if (std::smatch match; std::regex_search(line, match, tableLine)) {
      table = match[1];
      places.try_emplace({table, ""}, Place(file, number));
    } else if (std::regex_search(line, match, rowLine)) {
      // The first place is kept, so faults of a repeated id all point at its first row.
      places.try_emplace({table, match[1]}, Place(file, number));
    }
  }
}

std::string Report::Place(const fs::path& file, int line) const {
  return fmt::format("{}:{}", file.lexically_relative(root).string(), line);
}

Row Report::At(const std::string& table, const std::string& id) {
  auto place = places.find({table, id});
  if (place == places.end()) place = places.find({table, ""});
  const std::string label = id.empty() ? table : fmt::format("{} \"{}\"", table, id);
  return {*this, fmt::format("{}: {}", place == places.end() ? "assets" : place->second, label)};
}

Row Report::AtLine(const fs::path& file, int line, const std::string& label) {
  return {*this, Place(file, line) + (label.empty() ? "" : ": " + label)};
}

void Report::RequireIds(const std::string& table, const std::set<std::string>& ids,
                        const std::vector<std::string>& required) {
  for (const std::string& id : required)
    At(table, id).Require(ids.contains(id), "is missing; the game names it");
}

bool Report::IsPending(const std::string& asset) {
  // Entries are tried in sorted order and the first match takes the credit: "icon a*" comes before
  // "icon a_b", which is then left unused.
  for (auto& [entry, excused] : pending) {
    const bool matches =
        entry.ends_with('*') ? asset.starts_with(entry.substr(0, entry.size() - 1)) : asset == entry;
    if (!matches) continue;
    // A set counts an asset once, however many rows miss it.
    excused.insert(asset);
    return true;
  }
  return false;
}

bool Report::Print() const {
  size_t skipped = 0;
  for (const auto& [entry, excused] : pending) {
    if (excused.empty()) fmt::print("note: \"{}\" can be taken out of {}\n", entry, PendingList);
    skipped += excused.size();
  }
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("Content check: {} fault(s), {} asset(s) pending\n", faults.size(), skipped);
  // Notes and pending assets don't affect the result.
  return faults.empty();
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(text).str();
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the order of the faults stable.
  std::ranges::sort(files);
  return files;
}

std::optional<std::set<int>> Placeholders(std::string_view text) {
  std::set<int> numbers;
  for (size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 1)) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (next == text[at]) {
      ++at;  // A doubled brace is a literal one.
      continue;
    }
    if (text[at] == '}' || next < '0' || next > '9') return std::nullopt;
    // Conversion stops at the first character that is not a digit, so "{0:x}" counts as 0.
    numbers.insert(std::stoi(std::string(text.substr(at + 1))));
    // Moving to the closing brace keeps the loop from taking it for a stray one.
    at = text.find('}', at);
    if (at == text.npos) return std::nullopt;
  }
  return numbers;
}

}  // namespace pt::contentcheck
