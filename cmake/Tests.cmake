# One test program for each folder of tests/, one test for each playtest script, and the benchmarks.
find_library(GTEST gtest REQUIRED)
find_library(GTEST_MAIN gtest_main REQUIRED)
find_library(GMOCK gmock REQUIRED)
find_library(BENCHMARK benchmark REQUIRED)
find_library(BENCHMARK_MAIN benchmark_main REQUIRED)
include(GoogleTest)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
# It replaces new and delete, so only the programs whose tests refuse blocks link it.
set(refused_blocks ${CMAKE_SOURCE_DIR}/tests/support/RefusedBlocks.cpp)
list(REMOVE_ITEM support_sources ${refused_blocks})
add_library(q7_test_support STATIC ${support_sources})
use_project_options(q7_test_support)
target_include_directories(q7_test_support PUBLIC tests)
target_link_libraries(q7_test_support PUBLIC q7_playtest ${GMOCK} ${GTEST} Threads::Threads)

foreach(folder engine ${GAME_FOLDERS} game)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  if(sources)
    add_executable(${folder}_tests ${sources})
    use_project_options(${folder}_tests)
    target_link_libraries(${folder}_tests PRIVATE ${GTEST_MAIN} q7_test_support)
    add_dependencies(${folder}_tests assets)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX ${folder}/ PROPERTIES TIMEOUT 600)
  endif()
endforeach()

file(GLOB scripts CONFIGURE_DEPENDS tests/scripts/*.play)
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  add_test(NAME scripts/${name} COMMAND playtest ${script})
endforeach()

add_test(NAME game/Window COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1072x24"
                                  ${CMAKE_SOURCE_DIR}/tests/game/window.sh ${CMAKE_BINARY_DIR})
set_tests_properties(game/Window PROPERTIES TIMEOUT 600 PROCESSORS 3)
add_test(NAME game/DataDir COMMAND ${CMAKE_SOURCE_DIR}/tests/game/data-dir.sh ${CMAKE_BINARY_DIR})
add_test(NAME game/FailedStart COMMAND xvfb-run --auto-servernum --server-args "-screen 0 1280x1072x24"
                                       ${CMAKE_SOURCE_DIR}/tests/game/failed-start.sh ${CMAKE_BINARY_DIR})
add_test(NAME game/Fonts COMMAND ${CMAKE_SOURCE_DIR}/tests/game/fonts.sh ${CMAKE_BINARY_DIR})
set_tests_properties(game/FailedStart game/Fonts PROPERTIES TIMEOUT 300)
# The list names the functions of the optimised program, clones included.
if(Q7_PACKED_RELOCATIONS AND CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME game/PlayedCode COMMAND ${CMAKE_SOURCE_DIR}/tests/game/played-code.sh $<TARGET_FILE:quellan> ${played_code})
endif()

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(bench ${bench_sources})
use_project_options(bench)
target_link_libraries(bench PRIVATE q7_playtest box2d::box2d ${BENCHMARK_MAIN} ${BENCHMARK})
add_dependencies(bench assets)

# The engine's own tests look behind its interfaces.
target_link_libraries(engine_tests PRIVATE engine_libraries)
target_sources(engine_tests PRIVATE ${refused_blocks})
target_sources(data_tests PRIVATE ${refused_blocks})
