# The fence check (cmake/fence) reads every compile of the build from compile_commands.json. Off only for
# a build whose sources another build of the same tree checks (make test's engine-apart).
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
option(VEXAL_FENCE_CHECK "Run the fence check before the libraries compile" ON)

# Every target compiles its sources in batches of VEXAL_UNITY_BATCH (a unity build): the Qt and
# standard headers, and the inline and template code they bring, most of a file's cost, are read and
# compiled once per batch instead of once per file. Batches of 32 take a fifth less time than batches
# of 16 for the tests, a tenth less for the libraries; a test program in one batch takes no less.
# A library's file-private names are each its own (the fence checks it), so no batch can change which
# function a call reaches. A test file keeps its private names (helpers, fixtures and its tests) in a
# namespace named after the file, as chart { line_series_test { ... } }, so that it joins the batches; one
# whose names still clash with a neighbour's is compiled on its own: vexal_compile_apart.
option(VEXAL_UNITY_BUILD "Compile sources in batches" ON)
set(VEXAL_UNITY_BATCH 32 CACHE STRING "Sources per batch of the unity build")
set(CMAKE_UNITY_BUILD ${VEXAL_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${VEXAL_UNITY_BATCH})

# vexal_even_batches(target)
# Splits the target's batched sources into batches of at most VEXAL_UNITY_BATCH that differ in size by
# one at most (40 sources: 20 and 20, not 32 and 8), so that its batches compile side by side and end
# together: the test programs above the most libraries compile last, and a large batch alone at the end
# leaves the other cores idle. Called at the end of the target's folder, once its sources are all known.
function(vexal_even_batches target)
  get_target_property(sources ${target} SOURCES)
  set(count 0)
  foreach(source ${sources})
    get_source_file_property(apart ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT apart)
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
  if(count GREATER VEXAL_UNITY_BATCH)
    math(EXPR batches "(${count} + ${VEXAL_UNITY_BATCH} - 1) / ${VEXAL_UNITY_BATCH}")
    math(EXPR size "(${count} + ${batches} - 1) / ${batches}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# vexal_compile_apart(file...)
# Keeps files of the current folder out of the batches.
function(vexal_compile_apart)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# vexal_sanitized(target [REBUILDS source...])
# A coverage-guided fuzzer (clang's libFuzzer) that compiles some library sources again with its
# instrumentation and takes the rest from the library. It compiles file by file; the sources it rebuilds
# stay files of their own in their library too, else the linker would take a batch holding a second copy.
function(vexal_sanitized target)
  cmake_parse_arguments(ARG "" "" "REBUILDS" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  foreach(source ${ARG_REBUILDS})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    string(REGEX REPLACE "/.*" "" folder ${relative})
    set_source_files_properties(${source} DIRECTORY ${CMAKE_SOURCE_DIR}/${folder}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# vexal_include_root(target PUBLIC|PRIVATE folder...)
# Gives the target an include root that holds only the named source folders (as links), so that
# "folder/Header.h" reaches those folders and no others: an include the folder table forbids does not
# compile. A library's root holds its own folder and reaches those it links, through their roots.
function(vexal_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# vexal_public_headers(folder out)
# The headers docs/ARCHITECTURE.md lists as the folder's public ones, read as the fence reads them: the
# bullet "- The public headers of `folder/` ..." and its indented lines, each `....h` in them. Empty when
# the document lists none. Editing the document configures the build again.
function(vexal_public_headers folder out)
  set(map ${CMAKE_SOURCE_DIR}/docs/ARCHITECTURE.md)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${map})
  file(READ ${map} text)
  string(REGEX MATCH "\n- The public headers of `${folder}/`[^\n]*(\n  [^\n]*)*" bullet "${text}")
  string(REGEX MATCHALL "`[^`\n]+\\.h`" quoted "${bullet}")
  list(TRANSFORM quoted REPLACE "`" "")
  set(${out} ${quoted} PARENT_SCOPE)
endfunction()

# vexal_public_root(target header...)
# Gives the target's users an include root that holds only the named headers (as links, under their
# folders), so "engine/evaluator/Modes.h" reaches a listed header and any other header of the folder does not
# compile above it: the compiler names the header it cannot find. Links the list no longer names go.
function(vexal_public_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target}-public)
  file(MAKE_DIRECTORY ${root})
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  foreach(link ${present})
    if(NOT link IN_LIST ARGN)
      file(REMOVE ${root}/${link})
    endif()
  endforeach()
  foreach(header ${ARGN})
    get_filename_component(folder ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    if(NOT IS_SYMLINK ${root}/${header})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${header} ${root}/${header} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} INTERFACE ${root})
endfunction()

# vexal_library(name [QT] [DEPENDS lib...])
# One static library per subsystem folder, from every source file in it. A library whose public headers
# docs/ARCHITECTURE.md lists compiles against its whole folder and hands its users only those headers.
# Its build runs the fence check first (cmake/fence), so a build of one library keeps the fence too. Its
# CMake adds no include path of its own (the fence refuses one): these roots are the only ones.
function(vexal_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vexal_even_batches [[${name}]])")
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  vexal_public_headers(${folder} public_headers)
  if(public_headers)
    vexal_include_root(${name} PRIVATE ${folder})
    vexal_public_root(${name} ${public_headers})
  else()
    vexal_include_root(${name} PUBLIC ${folder})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(VEXAL_FENCE_CHECK)
    add_dependencies(${name} vexal_fence_checked)
  endif()
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# vexal_test_suites(target [TIMEOUT seconds] [ENVIRONMENT var=value] [SMALLEST_SCREEN suite...])
# One ctest per test suite of a GoogleTest program, listed from the program as built when ctest runs:
# a suite's cases share one process (a process start per case would cost more than most cases). The
# ctest is named "<program without _tests>.<suite>", as "engine.EvaluatorTest".
# SMALLEST_SCREEN: these suites run on an offscreen screen of 1024 x 768, the smallest one supported.
function(vexal_test_suites target)
  cmake_parse_arguments(ARG "" "TIMEOUT;ENVIRONMENT" "SMALLEST_SCREEN" ${ARGN})
  string(REGEX REPLACE "_tests$" "" ARG_PREFIX ${target})
  string(APPEND ARG_PREFIX ".")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(suites_file [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(prefix [==[${ARG_PREFIX}]==])
set(timeout ${ARG_TIMEOUT})
set(environment [==[${ARG_ENVIRONMENT}]==])
set(smallest_screen_suites [==[${ARG_SMALLEST_SCREEN}]==])
set(smallest_screen_environment [==[QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/SmallestScreen.json]==])
set(cmake_command [==[${CMAKE_COMMAND}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/TestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# vexal_test(name [QT_APP] LIBS lib... [SMALLEST_SCREEN suite...])
# One test program per tests/ folder, from every .cpp in it; each suite is a ctest.
# QT_APP: the program's main creates a QApplication (headless).
# SMALLEST_SCREEN: suites that run on a screen of 1024 x 768 (vexal_test_suites).
function(vexal_test name)
  cmake_parse_arguments(ARG "QT_APP" "" "LIBS;SMALLEST_SCREEN" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_QT_APP)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    set(test_main "")
  else()
    set(test_main GTest::gtest_main)
  endif()
  add_executable(${name} ${sources})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vexal_even_batches [[${name}]])")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Linked at a fixed address: a start relocates none of the program's own data (the sanitizers' global
  # tables, the vtables, the tests' registry), which takes a third of the start of a large test program,
  # and every suite starts its program anew.
  target_link_options(${name} PRIVATE -no-pie)
  # A test may reach every folder: its own fixtures, tests/support and the code under test.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${test_main} GTest::gtest GTest::gmock)
  # The tests' own code builds unoptimised (about a third faster to compile); the code under test
  # keeps the build's optimisation.
  target_compile_options(${name} PRIVATE -O0)
  target_compile_definitions(${name} PRIVATE
    VEXAL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/"
    VEXAL_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}/"
    VEXAL_PROGRAM_DIR="${VEXAL_PROGRAM_DIR}/"
    VEXAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}/")
  vexal_test_suites(${name} ENVIRONMENT QT_QPA_PLATFORM=offscreen SMALLEST_SCREEN ${ARG_SMALLEST_SCREEN})
endfunction()

# vexal_fuzz_long(target suite...)
# The named fuzz suites of a test program at twenty times their mutations: `make fuzz` (label
# fuzz-long), left out of `make test`.
function(vexal_fuzz_long target)
  list(TRANSFORM ARGN APPEND ".*")
  list(JOIN ARGN ":" filter)
  add_test(NAME ${target}_fuzz_long COMMAND ${target} --gtest_filter=${filter})
  set_tests_properties(${target}_fuzz_long PROPERTIES LABELS fuzz-long TIMEOUT 3600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VEXAL_FUZZ_SCALE=20")
endfunction()
