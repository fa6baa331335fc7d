# Shared helpers: every folder is one static library, every test folder one test binary.

set(LANEWING_WARNINGS -Wall -Wextra -Werror -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
  -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 reports false -Wrestrict and -Wstringop-overflow inside libstdc++ at -O3 (GCC bugs
# 105329, 106199).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND LANEWING_WARNINGS -Wno-restrict -Wno-stringop-overflow)
endif()
# Clang (the fuzzing build) reads deliberate code as mistakes: the physics step's branch-free
# masks of bools, and a member's address handed to a base before the member is made.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND LANEWING_WARNINGS -Wno-bitwise-instead-of-logical -Wno-uninitialized)
endif()
set(LANEWING_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)

include(GNUInstallDirs)
# An installed game's data folder: its assets, settings and the server's catalogue (packaging/).
set(LANEWING_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/lanewing)
set(LANEWING_INSTALL_FULL_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/lanewing)

# lanewing_library(name SOURCES ... [DEPS ...])
function(lanewing_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${LANEWING_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# lanewing_test(name SOURCES ... DEPS ... [COST N] [FIXTURES ...])
# COST: tests that run long start first (ctest runs the costlier first, and a fresh build tree
# has no timings of its own yet), so that none of them is left running alone at the end.
# FIXTURES: ctest fixtures the tests need (postgres: a scratch PostgreSQL, tests/server).
function(lanewing_test name)
  cmake_parse_arguments(A "" "COST" "SOURCES;DEPS;FIXTURES" ${ARGN})
  set(cost)
  if(A_COST)
    set(cost COST ${A_COST})
  endif()
  if(A_FIXTURES)
    list(APPEND cost FIXTURES_REQUIRED "${A_FIXTURES}")
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${LANEWING_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    LANEWING_ASSETS_DIR="${LANEWING_ASSETS_DIR}"
    LANEWING_TESTDATA="${PROJECT_SOURCE_DIR}/tests/testdata"
    LANEWING_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ${cost})
endfunction()
