#pragma once

#include <string_view>

namespace pt {

// The English string table as the game was built with it, in the file's own form. It stands in for a table
// that has gone missing or been damaged.
std::string_view BuiltInEnglishStrings();

}  // namespace pt
