set(pt_standard_headers
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map>
  <unordered_set> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target the sources under FOLDERS and the settings that all of ours share.
#   OPTIMISED  keeps the optimiser on in debug builds, for code that is too slow to use without it
#   PCH        further headers to precompile
function(pt_configure target)
  cmake_parse_arguments(arg "OPTIMISED" "EXCLUDE" "FOLDERS;FILES;PCH;LIBRARIES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(arg_FILES)
    file(GLOB found CONFIGURE_DEPENDS ${arg_FILES})
    list(APPEND sources ${found})
  endif()
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/${target}_empty.cpp)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      file(CONFIGURE OUTPUT ${sources} CONTENT "int main() {}")
    else()
      file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PRIVATE pt_common ${arg_LIBRARIES})
  target_precompile_headers(${target} PRIVATE ${pt_standard_headers} ${arg_PCH})
  if(arg_OPTIMISED)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

function(pt_library target)
  add_library(${target} OBJECT)
  pt_configure(${target} ${ARGN})
endfunction()

function(pt_executable target)
  add_executable(${target})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  pt_configure(${target} ${ARGN})
endfunction()
