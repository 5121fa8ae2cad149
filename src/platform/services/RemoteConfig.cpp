/*
 * Answers configuration lookups from a table built in advance out of two layers, the defaults and
 * the activated values. Fetch puts the backend's document aside; Activate makes it the upper
 * layer, rebuilds the table and saves the layer in the preferences, from which the next run
 * starts. Each getter reads one ready form of the same entry.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/base/Strings.h"
#include "platform/services/Documents.h"
#include "platform/storage/Preferences.h"

namespace pt::RemoteConfig {

namespace {

constexpr char ActivatedKey[] = "activatedRemoteConfig";

// A value in each of its types, converted once.
struct Value {
  Value() = default;
  explicit Value(const Json& json) : text(json.isString() ? json.AsString() : json.Dump()) {
    constexpr double LargestWhole = 9e18;
    real = Strings::TryParseDouble(text).value_or(0);
    // Text that gives no int64 takes the number, cut towards zero. 9e18 lies just under the int64
    // limit of about 9.22e18, so a number such as 1e30 is clamped and the cast stays in range.
    whole = Strings::TryParseInt64(text).value_or(
        static_cast<int64_t>(std::clamp(real, -LargestWhole, LargestWhole)));
    flag = std::ranges::any_of(std::array{"1", "true", "on", "yes"},
                               [this](const char* word) { return Strings::EqualsIgnoreCase(text, word); });
  }

  std::string text;
  int64_t whole = 0;
  double real = 0;
  bool flag = false;
};

struct State {
  State() {
    try {
      activated = Json::Parse(Preferences::GetString(ActivatedKey, "{}")).members();
    } catch (const JsonError&) {
      Log::Warning("The remote configuration of the last run cannot be read");
    }
    Rebuild();
  }

  // Activated values overwrite defaults of the same key: with defaults a = 1, b = 2 and an
  // activated b = 5, the table holds a = 1, b = 5.
  void Rebuild() {
    values.clear();
    for (const auto& [key, value] : defaults) values[key] = Value(value);
    for (const auto& [key, value] : activated) values[key] = Value(value);
  }

  Json::Members defaults;
  Json::Members activated;
  std::optional<Json::Members> fetched;
  std::map<std::string, Value, std::less<>> values;
};

ProcessState<State> state;

const Value& ValueOf(std::string_view key) {
  static const Value missing;
  const auto found = state->values.find(key);
  return found == state->values.end() ? missing : found->second;
}

}  // namespace

void SetDefaults(const Json::Members& defaults) {
  state->defaults = defaults;
  state->Rebuild();
}

void Fetch(OnOutcome onDone) {
  Documents::Get(backend::RemoteConfigPath(),
                 Unowned{[onDone = std::move(onDone)](const Answer<Document>& answer) {
                   // After a failure an earlier fetched copy stays ready for Activate.
                   if (answer.ok()) state->fetched = answer.value.fields.members();
                   onDone(answer);
                 }});
}

void Activate() {
  if (!state->fetched) return;
  state->activated = *std::exchange(state->fetched, std::nullopt);
  state->Rebuild();
  Preferences::SetString(ActivatedKey, Json(state->activated).Dump());
}

// The reference holds until SetDefaults or Activate rebuilds the table, which clears it first.
const std::string& GetString(std::string_view key) { return ValueOf(key).text; }
int64_t GetLong(std::string_view key) { return ValueOf(key).whole; }
double GetDouble(std::string_view key) { return ValueOf(key).real; }
bool GetBool(std::string_view key) { return ValueOf(key).flag; }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : state->values) keys.push_back(entry.first);
  return keys;
}

}  // namespace pt::RemoteConfig
