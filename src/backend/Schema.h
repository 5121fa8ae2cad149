#pragma once

#include <cstdint>
#include <string>

namespace pt {
class Database;
}

namespace pt::backend {

// Makes the tables that are missing.
void CreateSchema(Database& database);

// Counts up from 1 and never repeats.
int64_t NextNumber(Database& database, const std::string& counter);

}  // namespace pt::backend
