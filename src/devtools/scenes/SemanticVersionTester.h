#pragma once

// Tries the game's version record, the one its update checks compare, on odd texts and on comparisons, and
// logs what it makes of them.

#include <string>
#include <string_view>
#include <vector>

namespace pt::SemanticVersionTester {

// Every character but digits and dots removed, split at the dots, empty parts kept.
std::vector<std::string> GetNumberOnly(std::string_view version);
// Each returns the lines it logged.
std::vector<std::string> RegexTest();
std::vector<std::string> Test();

}  // namespace pt::SemanticVersionTester
