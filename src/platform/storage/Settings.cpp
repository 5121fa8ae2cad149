/*
 * Answers a key from the overrides kept in memory, or else from the members of a JSON file read
 * when its state is first used, or else with the caller's fallback. The file's members are never
 * changed here, so clearing the overrides brings them back.
 */
#include "platform/storage/Settings.h"

#include <map>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace pt::Settings {

namespace {

struct SettingsFile {
  SettingsFile() {
    const auto file = DataFolder::Location() / "settings.json";
    if (Files::Exists(file)) Guard("the settings", [&] { members = Json::Load(file); });
  }

  Json members;
};

ProcessState<SettingsFile> settingsFile;

std::map<std::string, std::string, std::less<>>& Overrides() {
  static std::map<std::string, std::string, std::less<>> overrides;
  return overrides;
}

}  // namespace

std::string Get(std::string_view key, std::string_view fallback) {
  if (const auto value = FindOverride(key)) return *value;
  // A key that the file lacks, one set to null there and a file that is not there all end in the
  // fallback.
  const Json& value = settingsFile->members[key];
  if (value.isNull()) return std::string(fallback);
  // A member that is not text comes back as its JSON: 3 gives "3" and true gives "true".
  return value.isString() ? value.AsString() : value.Dump();
}

void Override(std::string_view key, std::string value) { Overrides()[std::string(key)] = std::move(value); }

std::optional<std::string> FindOverride(std::string_view key) {
  const auto found = Overrides().find(key);
  return found == Overrides().end() ? std::nullopt : std::optional(found->second);
}

void ClearOverrides() { Overrides().clear(); }

}  // namespace pt::Settings
