/*
 * Checks every language folder line by line against the English table, then looks for keys that a
 * language lacks. English itself gets a further check on a short list of texts with known argument
 * counts. Placeholders are compared as sets of numbers throughout.
 */
#include "contentcheck/Checks.h"

namespace pt::contentcheck {

namespace {

// Adding or removing a language folder means changing this number too.
constexpr size_t LanguageCount = 18;

// Texts whose arguments are easy to get wrong: each must use every one of them. Those of screens that are not
// built yet are checked once they are written.
constexpr std::pair<const char*, int> CountedTexts[] = {
    {"ui.popup.cloud.playingtime", 3},
    {"ui.chatChannel", 2},
    {"ui.sng.removeChat", 2},
    {"ui.sng.wrongNickname", 2},
    {"ui.sng.getRewardCount", 2},
    {"friendCat_interactionLimit", 2},
    {"ui.SNGInvitedFriendPopup.notNewUser", 2},
    {"ui.sng.removeBan.confirm", 0},
    {"tutorial.facilityupgrade4", 1},
    {"tutorial.Profile2", 1},
    {"month_day", 2},
};

void CheckCountedTexts(Report& report) {
  for (const auto& [key, count] : CountedTexts) {
    const auto line = report.english.find(key);
    if (line == report.english.end()) continue;
    // A count of 2 wants {0, 1}, so a text with {0} alone fails. A count of 0 wants the empty set,
    // which forbids placeholders, and text with broken braces equals no set.
    std::set<int> wanted;
    for (int argument = 0; argument < count; ++argument) wanted.insert(argument);
    report.AtLine(line->second.file, line->second.number, key)
        .Require(Placeholders(line->second.text) == wanted,
                 fmt::format("must use each of its {} argument(s), and no others", count));
  }
}

void CheckLine(const Row& row, const StringLine& line, const Report& report) {
  row.Require(!line.text.empty(), "has no text; a tab must follow the key");
  const auto placeholders = Placeholders(line.text);
  if (!row.Require(placeholders.has_value(), "has a brace that is neither a placeholder nor doubled")) return;
  const auto source = report.english.find(line.key);
  if (!row.Require(source != report.english.end(), "is not a key of the English table")) return;
  // Order and repetition may differ, so "{1} {0}" matches "{0} {1}".
  row.Require(placeholders == Placeholders(source->second.text),
              "its placeholders differ from the English ones");
  if (line.key == "countUnit_local") {
    row.Require(line.text.starts_with("3,") || line.text.starts_with("4,"),
                "must start with the size of a digit group");
  }
}

void CheckLanguage(Report& report, const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const StringLine& line : ReadStringLines(folder)) {
    const Row row = report.AtLine(line.file, line.number, line.key);
    // The map spans the whole folder, so a key repeated in another file is caught too. The first
    // file is kept for the message, and the repeated line is not checked further.
    const auto [first, isNew] = files.emplace(line.key, line.file.filename().string());
    if (row.Require(isNew, "is already in " + first->second)) CheckLine(row, line, report);
  }
  // Every language has every text, in the file that English keeps it in.
  for (const auto& [key, source] : report.english) {
    report.AtLine(folder / source.file.filename(), 1, key).Require(files.contains(key), "is not translated");
  }
}

}  // namespace

void CheckStrings(Report& report, GameData&) {
  const auto folder = report.root / "assets/strings";
  const std::vector<std::string> languages = ListLanguages(folder);
  report.At("strings").Require(languages.size() == LanguageCount,
                               "needs one folder for each language of the game");
  for (const std::string& language : languages) CheckLanguage(report, folder / language);
  // Counting English is enough, because CheckLine holds each translation to the English
  // placeholders.
  CheckCountedTexts(report);
}

}  // namespace pt::contentcheck
