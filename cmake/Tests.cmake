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

# Every script under tests/playthroughs is a test. A first line "# options: ..." gives the driver its options;
# each line "# options NAME: ..." after it plays the same script once more, as play.SCRIPT.NAME, with those.
# A run that cannot be made here (status 77, as with no PostgreSQL server named) counts as skipped.
file(GLOB playthroughs CONFIGURE_DEPENDS tests/playthroughs/*.play)
foreach(script IN LISTS playthroughs)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} head_lines LIMIT_COUNT 8)
  get_filename_component(name ${script} NAME_WE)
  set(runs)
  set(options_${name})
  foreach(line IN LISTS head_lines)
    if(line MATCHES "^# options( ([a-z0-9_]+))?:(.*)")
      set(run ${name})
      if(CMAKE_MATCH_2)
        set(run ${name}.${CMAKE_MATCH_2})
      endif()
      separate_arguments(options_${run} UNIX_COMMAND "${CMAKE_MATCH_3}")
      list(APPEND runs ${run})
    elseif(NOT line MATCHES "^#")
      break()
    endif()
  endforeach()
  if(NOT runs)
    set(runs ${name})
  endif()
  foreach(run IN LISTS runs)
    add_test(NAME play.${run} COMMAND playtest ${options_${run}} ${script} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(play.${run} PROPERTIES TIMEOUT 1800 LABELS play SKIP_RETURN_CODE 77)
  endforeach()
endforeach()

# The costume tool writes the placement file that every game reads, and puts it back at the end.
if(TEST play.costume_tool)
  set_tests_properties(play.costume_tool PROPERTIES RUN_SERIAL TRUE)
endif()

add_test(NAME release_has_no_tools COMMAND ${CMAKE_COMMAND} -DBIN=${CMAKE_BINARY_DIR}/bin
  -P ${PROJECT_SOURCE_DIR}/cmake/CheckRelease.cmake)

add_test(NAME install COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
  -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
