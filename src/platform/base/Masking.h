#pragma once

// Hiding the parts of a text that an expression finds, such as unkind words in a chat line.

#include <optional>
#include <string>
#include <string_view>

namespace pt {

// Each match of the expression, found ignoring case and with Unicode's word boundaries, becomes as many "*"
// as it has characters. Nothing for an expression that is not valid.
std::optional<std::string> MaskMatches(std::string_view text, std::string_view expression);

}  // namespace pt
