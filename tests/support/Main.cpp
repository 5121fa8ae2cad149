/*
 * Installs the log watch before any test can log a line.
 */
#include <gmock/gmock.h>

#include "support/LogWatch.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  pt::LogWatch::Install();
  return RUN_ALL_TESTS();
}
