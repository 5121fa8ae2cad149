#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text, the same in every language. See Format for the patterns.
namespace pt {

std::string FormatNumber(int64_t value, std::string_view pattern);
std::string FormatNumber(uint64_t value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace pt
