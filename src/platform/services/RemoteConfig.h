#pragma once

// Switches and values that the operators publish. A key reads its activated value, or else its default, or
// else
// "", 0 or false. Activated values are kept across runs. Reading is cheap enough for every frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Backend.h"

namespace pt::RemoteConfig {

void SetDefaults(const Json::Members& defaults);

// Fetched values change nothing until they are activated.
void Fetch(OnOutcome onDone);
void Activate();

// A value is converted to the type asked for: "1", "true", "on" and "yes" are true.
const std::string& GetString(std::string_view key);
int64_t GetLong(std::string_view key);
double GetDouble(std::string_view key);
bool GetBool(std::string_view key);

std::vector<std::string> Keys();

}  // namespace pt::RemoteConfig
