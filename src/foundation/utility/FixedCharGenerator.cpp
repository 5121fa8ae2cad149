/*
 * Steps a counter shared by the whole process and maps it onto the alphabet.
 */
#include "foundation/utility/FixedCharGenerator.h"

#include <string_view>

#include "platform/base/ProcessState.h"

namespace pt {

namespace {

struct LetterCycle {
  std::size_t pointer = 0;
};

ProcessState<LetterCycle> cycle;

}  // namespace

char FixedCharGenerator::Get() {
  constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Counts before it reads: 25 gives Z, 26 wraps to A.
  return chars[++cycle->pointer % chars.size()];
}

}  // namespace pt
