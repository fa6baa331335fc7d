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

# lanewing_layer_root(out folder [HIDE ...]): a folder of the build that holds only <folder>, its
# entries linked to the source, so that an include root made of it sees "<folder>/X.h" and no other
# layer. HIDE: entries left out (a folder's internal/ headers).
function(lanewing_layer_root out folder)
  cmake_parse_arguments(A "" "" "HIDE" ${ARGN})
  string(REPLACE "/" "_" id "${folder}")
  set(root ${PROJECT_BINARY_DIR}/layers/${id})
  get_property(made GLOBAL PROPERTY LANEWING_LAYER_ROOTS)
  if(NOT root IN_LIST made)
    # Made afresh each configure, so a header renamed or removed leaves no link behind; the glob
    # brings a new header in at the next build.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
      ${PROJECT_SOURCE_DIR}/${folder}/*)
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST A_HIDE AND NOT entry STREQUAL "CMakeLists.txt")
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${entry} ${root}/${folder}/${entry} SYMBOLIC)
      endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY LANEWING_LAYER_ROOTS ${root})
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# lanewing_library(name SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Its include roots are its own folder's and those its DEPS give it: an include of a layer it does
# not depend on fails to compile. Headers in its folder's internal/ are its own alone.
function(lanewing_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  lanewing_layer_root(public ${folder} HIDE internal)
  target_include_directories(${name} PUBLIC ${public})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/internal)
    lanewing_layer_root(internal ${folder}/internal)
    target_include_directories(${name} PRIVATE ${internal})
  endif()
  target_compile_options(${name} PRIVATE ${LANEWING_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# lanewing_test(name SOURCES ... DEPS ... [PROCESS] [COST N] [FIXTURES ...] [INTERNALS folder...])
# PROCESS: the binary's tests start executables, servers, PostgreSQL or a display; they carry the
# label "process", every other test the label "unit" (`ctest -L unit` runs the quick ones alone).
# COST: tests that run long start first (ctest runs the costlier first, and a fresh build tree
# has no timings of its own yet), so that none of them is left running alone at the end.
# FIXTURES: ctest fixtures the tests need (postgres: a scratch PostgreSQL, tests/server).
# INTERNALS: library folders whose internal/ headers the tests read.
function(lanewing_test name)
  cmake_parse_arguments(A "PROCESS" "COST" "SOURCES;DEPS;FIXTURES;INTERNALS" ${ARGN})
  set(props LABELS unit)
  if(A_PROCESS)
    set(props LABELS process)
  endif()
  if(A_COST)
    list(APPEND props COST ${A_COST})
  endif()
  if(A_FIXTURES)
    list(APPEND props FIXTURES_REQUIRED "${A_FIXTURES}")
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${LANEWING_WARNINGS})
  lanewing_layer_root(tests_root tests)
  target_include_directories(${name} PRIVATE ${tests_root})
  foreach(folder IN LISTS A_INTERNALS)
    lanewing_layer_root(internal ${folder}/internal)
    target_include_directories(${name} PRIVATE ${internal})
  endforeach()
  target_compile_definitions(${name} PRIVATE
    LANEWING_ASSETS_DIR="${LANEWING_ASSETS_DIR}"
    LANEWING_TESTDATA="${PROJECT_SOURCE_DIR}/tests/testdata"
    LANEWING_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 ${props})
endfunction()
