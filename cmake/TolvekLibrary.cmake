# tolvek_library(NAME [OBJECT] DIRS dir... [FILES file...] [SEES dir...] [EXCLUDE file...]
#                DEPS target...)
# A static library (an object library with OBJECT) made of every .cpp below the given
# folders and the given files. New files are picked up at the next build (CONFIGURE_DEPENDS),
# so adding a unit never means editing this file.
#
# Code above the library includes its headers by their path from the source root
# ("grid/core/ExtGrid.h"). The library itself compiles against an include root of its own,
# made in the build folder: symbolic links to its own folders and to the SEES folders,
# nothing else, and not the source root. An #include of a folder it may not see then stops
# the compile with "No such file or directory", so the order of the layers holds by
# construction. A library given FILES alone sees only its SEES folders, which then name the
# folder its files are in.
function(tolvek_library name)
  cmake_parse_arguments(ARG "OBJECT" "" "DIRS;FILES;SEES;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(file ${ARG_FILES})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    # A layer whose units are not written yet still links as an empty library.
    set(empty ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${empty} "// no units yet\n")
    set(sources ${empty})
  endif()
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  tolvek_source_root_include(${name})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  tolvek_include_tree(${root} ${ARG_DIRS} ${ARG_SEES})
  set_property(TARGET ${name} PROPERTY TOLVEK_INCLUDE_ROOT ${root})
  target_include_directories(${name} PRIVATE ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tolvek_source_root_include(TARGET)
# The source root as the include folder of TARGET and of everything that links it, except
# for a target with an include root of its own (property TOLVEK_INCLUDE_ROOT): the
# condition is evaluated on the target that compiles.
function(tolvek_source_root_include name)
  target_include_directories(${name} PUBLIC
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:TOLVEK_INCLUDE_ROOT>>>:${CMAKE_SOURCE_DIR}>")
endfunction()

# tolvek_include_tree(ROOT dir...)
# Remakes ROOT as a tree of symbolic links ROOT/<dir> -> <source root>/<dir>. It lies inside
# the build folder, so the compile cache sees it as the same relative path in every clone
# and every build folder.
function(tolvek_include_tree root)
  file(REMOVE_RECURSE ${root})
  foreach(dir ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      message(FATAL_ERROR "tolvek_include_tree: no folder ${dir}")
    endif()
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  endforeach()
endfunction()

# tolvek_test(NAME DIRS dir... DEPS target... [HEADERS header...])
# One GoogleTest binary per library, made of every .cpp below the folders.
# GoogleTest and the given headers (written <dir/file.h>, relative to the
# source root) are compiled once into a precompiled header that every test file
# of the binary starts from: parsing them took about half of a test file's compile.
# A precompiled header records the absolute paths of the headers it holds, and a
# test file that includes one of them again through its own clone's path would
# not see it as the same file (its #pragma once fails: "redefinition of class").
# So a test binary's compiles name their clone's source root, and the compiler
# cache never hands one clone's precompiled header, or the objects built on it,
# to another clone; the libraries' objects are still shared between clones.
function(tolvek_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS;HEADERS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <memory> <string> <vector> ${ARG_HEADERS})
  target_compile_definitions(${name} PRIVATE TOLVEK_TEST_SOURCE_ROOT="${CMAKE_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
  # The tests themselves need no more than -O1 (the code under test keeps its -O2), and
  # the assertion macros cost the optimiser most of a test file's remaining compile.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  # Parameterised tests are named by index: printed values may hold addresses
  # that differ between discovery and run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 300)
endfunction()
