#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace pt {
class Database;
}

namespace pt::backend {

// The friend codes' numbers, each filed under its code without the random group ("0000-0001-2345"), with
// the code that holds it.
inline constexpr std::string_view CodeNumbers = "sns_numbers";
std::string CodeNumberKey(const std::string& code);

// Makes the tables that are missing, inside a transaction.
void CreateSchema(Database& database);

// The time of a batch of a cat's diary, as its column holds it, for the index; the least number for a
// document without one, which no query selects.
inline constexpr int64_t NoDiaryTime = std::numeric_limits<int64_t>::min();
int64_t DiaryTimeOf(const Json& fields);

// Counts up from 1 and never repeats.
int64_t NextNumber(Database& database, const std::string& counter);

}  // namespace pt::backend
