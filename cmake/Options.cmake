# Compiler settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(Q7_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(Q7_PRECOMPILE "Use a precompiled header" ON)

# The programs find assets/ from where they stand: in the build folder, or where the install put them (cmake/Install.cmake).
file(RELATIVE_PATH PROJECT_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
include(GNUInstallDirs)
# The data lies apart from the user's save folder (XDG_DATA_HOME/quellan7), also when installed into ~/.local.
set(INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/games/quellan7)
file(RELATIVE_PATH DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/games/quellan7)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# g++ 12 reports -Wrestrict falsely inside std::string. Fused multiply-add would change replays and saved scores.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -ffp-contract=off)
# A section for each function lets the shipped program keep those that a play calls together (cmake/played-code.ld).
add_compile_options(-ffunction-sections)
if(Q7_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
include_directories(src)
add_compile_definitions(FMT_SHARED)

if(Q7_PRECOMPILE)
  file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
  add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstring> <deque> <functional> <map> <memory> <numbers> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
endif()

function(use_project_options target)
  if(Q7_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()
