#pragma once

// What a developer types into the panels is checked before it changes anything: a number must be a finite
// number, an id one plain path segment. A refusal changes nothing and says why, in the log and on the screen.

#include <optional>
#include <string>
#include <string_view>

namespace pt::TypedInput {

std::optional<double> FiniteNumber(std::string_view field, std::string_view text);
std::optional<int> Integer(std::string_view field, std::string_view text);
// A document id: not empty, no "/", not "." or "..", no control characters.
std::optional<std::string> PlainId(std::string_view field, std::string_view text);
// The reason, logged and shown for a moment.
void Refuse(std::string_view field, std::string_view text, std::string_view why);

}  // namespace pt::TypedInput
