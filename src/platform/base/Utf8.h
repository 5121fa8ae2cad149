#pragma once

#include <cstddef>
#include <string_view>

namespace pt {

// The length of the well-formed UTF-8 sequence of two to four bytes that starts the text, or 0: for plain
// ASCII, for a broken or overlong sequence and for a surrogate.
size_t Utf8SequenceLength(std::string_view text);

}  // namespace pt
