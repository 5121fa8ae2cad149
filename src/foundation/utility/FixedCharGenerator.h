#pragma once

namespace pt {

// Cycles through the capitals, starting at B, to tell apart audit entries of the same second.
class FixedCharGenerator {
 public:
  static char Get();
};

}  // namespace pt
