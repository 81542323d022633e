# Precompiled headers for the clang (sanitized) tree: the standard library, JSON and SDL headers
# that nearly every unit includes, parsed once per target. Only outside headers go into the
# libraries' ones, so an edit of ours never rebuilds a whole library through them; the test
# programs' ones add the test support headers. Not with gcc: gcc 12 loses the system-header mark
# of what a precompiled header holds and reports the standard library's -Warray-bounds false
# alarms as ours, and there the saving was a tenth of a unit against a half under clang.
option(VESTRO_PCH "Precompiled headers in clang builds" ON)
set(VESTRO_PCH_STD
    <algorithm> <any> <array> <chrono> <cmath> <cstdint> <cstdio> <cstring> <deque> <filesystem>
    <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <random> <set> <sstream>
    <stdexcept> <string> <string_view> <thread> <unordered_map> <utility> <vector>)

# vestro_precompile(TARGET [SDL] [GTEST] [HEADERS file...])
function(vestro_precompile target)
  if(NOT VESTRO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  cmake_parse_arguments(PCH "SDL;GTEST" "" "HEADERS" ${ARGN})
  set(headers ${VESTRO_PCH_STD} <nlohmann/json.hpp>)
  if(PCH_SDL)
    list(APPEND headers <SDL.h>)
  endif()
  if(PCH_GTEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers} ${PCH_HEADERS})
endfunction()
