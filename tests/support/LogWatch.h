#pragma once

// Fails any test during which an error line or a caught exception is logged, unless the test expects it.

#include <string>
#include <string_view>

namespace pt {

class LogWatch {
 public:
  static void Install();

  // Error lines that contain the text are allowed for the rest of the test, and at least one must come.
  static void ExpectError(std::string text);
  // As above, but none has to come.
  static void AllowError(std::string text);

  // How many lines of any level have contained the text during this test.
  static int Count(std::string_view text);
};

}  // namespace pt
