# fuzz_save: libFuzzer over reading and migrating a save. Only the code that handles the text is compiled again,
# instrumented; the rest is linked as the game has it. Only ./check builds it (`ninja -C build fuzz_save`), and
# runs it for a while; tools/fuzz/SaveFuzzer.cpp says how to run it for longer.
set(pt_fuzzed "src/(platform/base|foundation)/")
set(pt_fuzz_flags -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all)

file(GLOB_RECURSE pt_fuzzed_sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER pt_fuzzed_sources INCLUDE REGEX ${pt_fuzzed})

pt_executable(fuzz_save FOLDERS tools/fuzz FILES ${pt_fuzzed_sources} OPTIMISED LIBRARIES pt_engine_libraries)
foreach(library pt_platform pt_backend pt_game)
  target_sources(fuzz_save PRIVATE "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,${pt_fuzzed}>")
endforeach()
target_compile_options(fuzz_save PRIVATE ${pt_fuzz_flags})
target_compile_definitions(fuzz_save PRIVATE _GLIBCXX_ASSERTIONS)
target_link_options(fuzz_save PRIVATE ${pt_fuzz_flags})
add_dependencies(fuzz_save strings)
set_target_properties(fuzz_save PROPERTIES EXCLUDE_FROM_ALL ON)
