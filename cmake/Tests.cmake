enable_testing()
include(GoogleTest)

pt_executable(unit_tests FOLDERS tests PCH <gtest/gtest.h> <gmock/gmock.h>
  LIBRARIES ${game_libraries} pt_devtools pt_driver pt_server GTest::gtest GTest::gmock PkgConfig::SndFile)
target_include_directories(unit_tests PRIVATE tests)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES TIMEOUT 600)
# The game's tests load its templates, models and texts.
add_dependencies(unit_tests assets)

# The tools' own tests run them as programs.
add_dependencies(unit_tests playtest assetc plovertide-server)

# Every script under tests/playthroughs is a test. A first line "# options: ..." gives the driver its options.
file(GLOB playthroughs CONFIGURE_DEPENDS tests/playthroughs/*.play)
foreach(script IN LISTS playthroughs)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} first_line LIMIT_COUNT 1)
  set(options)
  if(first_line MATCHES "^# options:(.*)")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_1}")
  endif()
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name} COMMAND playtest ${options} ${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 1800 LABELS play)
endforeach()

add_test(NAME install COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
  -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
