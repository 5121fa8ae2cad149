enable_testing()
include(GoogleTest)

pt_executable(unit_tests FOLDERS tests PCH <gtest/gtest.h> <gmock/gmock.h>
  LIBRARIES ${game_libraries} pt_devtools GTest::gtest GTest::gmock)
target_include_directories(unit_tests PRIVATE tests)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 600)
add_dependencies(unit_tests strings)
