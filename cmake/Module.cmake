# Helpers shared by every directory.

set(CODECHECK_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Test sources are compiled in unity batches of this many (CODECHECK_UNITY_TESTS): GoogleTest,
# the standard headers and the templates every test instantiates are then compiled once a batch
# instead of once a source. A batch is one translation unit, so a name two sources of one
# executable both define at file scope must differ. With GCC at -O0 one batch of an executable's
# 42 sources compiles in half the time three take, one of 59 in 80 % of the time of four: the
# templates every test instantiates are generated once. Every executable is one batch.
option(CODECHECK_UNITY_TESTS "Compile the test sources of an executable in unity batches" ON)
set(CODECHECK_UNITY_TEST_BATCH 64 CACHE STRING "Test sources in one unity batch")

# The sources of libraries and modules too (CODECHECK_UNITY_LIBS): the tests run the code as the
# release build compiles it, and a batch of 32 costs about 40 % less to compile than four of eight
# (the whole build, whose executables mostly fill one or two batches, about 13 % less).
# scripts/check-unity-names (the unity_names test) keeps a batch's file-scope names apart.
option(CODECHECK_UNITY_LIBS "Compile library and module sources in unity batches" ON)
set(CODECHECK_UNITY_LIB_BATCH 32 CACHE STRING "Library and module sources in one unity batch")
if(CODECHECK_UNITY_LIBS)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${CODECHECK_UNITY_LIB_BATCH})
endif()

# The flags of a test executable's own sources, after the configuration's (the code it tests is
# compiled as the configuration says, in the libraries and modules it links). Optimising GoogleTest's
# expansions costs a build much and buys a run nothing.
set(CODECHECK_TEST_CODE_FLAGS "" CACHE STRING "Compiler flags of the test executables' own sources")
# clang reads a precompiled header lazily and compiles a test source some 25 % faster with one;
# GCC loads the whole header (some 120 MB) into each compilation and gains nothing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(test_pch_default ON)
else()
  set(test_pch_default OFF)
endif()
option(CODECHECK_TEST_PCH "Compile the headers every test source includes once, as a precompiled header"
       ${test_pch_default})

# A test executable registered with CTest, one per library or module; LABELS mark its tests
# for a preset that runs only those. Each test runs as its own process, unless SHARDS n says
# that the tests share no process-wide state: then they run as n processes (see below).
function(codecheck_add_test name)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testpaths GTest::gtest GTest::gtest_main)
  codecheck_test_code_flags(${name})
  if(CODECHECK_TEST_PCH)
    target_precompile_headers(${name} REUSE_FROM test_headers)
  endif()
  codecheck_unity_batches(${name})
  # The tsan preset builds the thread tests alone, through this target.
  if("threads" IN_LIST ARG_LABELS)
    add_dependencies(thread_tests ${name})
  endif()
  if(ARG_SHARDS)
    codecheck_add_test_shards(${name} ${ARG_SHARDS} LABELS ${ARG_LABELS})
    return()
  endif()
  set(labels)
  if(ARG_LABELS)
    set(labels LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1" ${labels})
endfunction()

# Sources compiled on their own, outside the unity batches: a file whose using-directive at
# namespace scope would reach the files after it in a batch, or whose calls into a host library
# would make every process that links one of its batch's neighbours load that library.
function(codecheck_compile_alone)
  set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(codecheck_unity_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${CODECHECK_UNITY_TESTS}
                                             UNITY_BUILD_BATCH_SIZE ${CODECHECK_UNITY_TEST_BATCH})
endfunction()

# The thread test of a module (host/codecheck/testing/threads): its example members (every
# member file of its examples folder) checked with their full results on eight threads at once,
# each printout equal to a one-thread run. Labelled "threads", so that the tsan preset builds and
# runs it. codecheck_add_thread_tests_of_all_modules calls it for every module of the build.
function(codecheck_add_thread_test module examples_dir)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  file(GLOB member_files CONFIGURE_DEPENDS ${examples_dir}/*.json)
  set(members)
  foreach(file IN LISTS member_files)
    get_filename_component(member ${file} NAME_WE)
    list(APPEND members ${member})
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    message(FATAL_ERROR "the thread test of ${module} needs two example members or more in ${examples_dir}")
  endif()
  set(name ${module}_check_threads)
  codecheck_add_test(${name} SOURCES ${PROJECT_SOURCE_DIR}/host/codecheck/testing/threads/module_threads_test.cpp
                     LIBS module_threads_support LABELS threads)
  add_dependencies(${name} ${module} host_languages)
  # A semicolon would split the definition: the members are joined by commas.
  list(JOIN members "," members)
  # The suite is named after the module ("SteeljpThreads"), so that CTest tells the tests apart.
  string(SUBSTRING ${module} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${module} 1 -1 rest)
  target_compile_definitions(${name} PRIVATE THREAD_MODULE="$<TARGET_FILE_NAME:${module}>"
                                             THREAD_MEMBERS="${members}" THREAD_SUITE=${first}${rest}Threads)
  codecheck_test_path(${name} EXAMPLES_DIR ${examples_dir}/)
endfunction()

# The modules the build makes: the shared libraries "<name>.dll" of the folders under modules/.
function(codecheck_built_modules out)
  set(modules)
  get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    if(NOT folder MATCHES "^${PROJECT_SOURCE_DIR}/modules/")
      continue()
    endif()
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(suffix ${target} SUFFIX)
      if(type STREQUAL "SHARED_LIBRARY" AND suffix STREQUAL ".dll")
        list(APPEND modules ${target})
      endif()
    endforeach()
  endforeach()
  set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Every target of folder and the folders below it.
function(codecheck_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    codecheck_targets_below(${below} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Each benchmark executable (a name ending in _benchmark) run once, briefly, as a test: a
# benchmark that fails a call or reads an empty text exits with 1, which no later timing would
# show. Nothing is timed: each benchmark runs a few iterations.
function(codecheck_add_benchmark_runs)
  if(NOT CODECHECK_TESTS OR NOT CODECHECK_BENCHMARKS)
    return()
  endif()
  codecheck_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_benchmark$")
      add_test(NAME ${target}_runs COMMAND ${target} --benchmark_min_time=0.001
               WORKING_DIRECTORY ${CODECHECK_BIN_DIR})
      set_tests_properties(${target}_runs PROPERTIES LABELS benchmarks)
    endif()
  endforeach()
endfunction()

# The thread test of every module the build makes, after the last module was added: a module
# checks the members of examples/<name>/, or of the folder its target property
# CODECHECK_EXAMPLES_DIR names (a module that is another's code under its own identity).
function(codecheck_add_thread_tests_of_all_modules)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  codecheck_built_modules(modules)
  foreach(module IN LISTS modules)
    get_target_property(examples ${module} CODECHECK_EXAMPLES_DIR)
    if(NOT examples)
      set(examples ${PROJECT_SOURCE_DIR}/examples/${module})
    endif()
    codecheck_add_thread_test(${module} ${examples})
  endforeach()
endfunction()

# The target of the tests labelled "threads", which the tsan preset builds alone.
# The headers nearly every test source includes (GoogleTest, the JSON library and the standard
# library's), compiled once into a header every test executable reuses (CODECHECK_TEST_PCH):
# parsing them takes 2 to 4 s of each of the hundred and more test translation units. The header
# is compiled with the test sources' own flags and definitions, as the compilers require.
function(codecheck_add_test_targets)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  add_custom_target(thread_tests)
  if(CODECHECK_TEST_PCH)
    # An executable, as the tests are: a header is used only by sources compiled as its own was
    # (-fPIE, not a library's -fPIC).
    add_executable(test_headers ${CODECHECK_CMAKE_DIR}/test_headers.cpp)
    target_link_libraries(test_headers PRIVATE GTest::gtest nlohmann_json::nlohmann_json)
    codecheck_test_code_flags(test_headers)
    set_target_properties(test_headers PROPERTIES UNITY_BUILD OFF)
    # clang stamps a header with its time, which a compiler cache would take for a change.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(test_headers PRIVATE -Xclang -fno-pch-timestamp)
    endif()
    target_precompile_headers(test_headers PRIVATE
      <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <fstream> <functional> <limits> <map>
      <memory> <optional> <set> <sstream> <string> <string_view> <utility> <vector>
      <gtest/gtest.h> <nlohmann/json.hpp>)
  endif()
endfunction()

# The flags and definitions every test executable's own sources are compiled with.
function(codecheck_test_code_flags target)
  target_compile_options(${target} PRIVATE ${CODECHECK_TEST_CODE_FLAGS})
  # A sweep over many members or slips runs whole in the release build, one case of each kind
  # under the sanitizers (host/testing/sweep.h).
  if(CODECHECK_SANITIZE OR CODECHECK_THREAD_SANITIZE)
    target_compile_definitions(${target} PRIVATE CODECHECK_SWEEP_ONE_OF_EACH)
  endif()
endfunction()

# GoogleTest's line when a filter or shard left it nothing to run: such a run fails (GoogleTest 1.12
# has no flag for that).
set(CODECHECK_RAN_NO_TEST "\\[  PASSED  \\] 0 tests\\.")

# The executable's tests as <count> CTest tests "<name>_shard_<i>_of_<count>", i being the
# GTEST_SHARD_INDEX that reruns it: each process runs every count-th test and LeakSanitizer
# checks it at exit; GoogleTest's output names a failing case. A shard that ran no test fails
# (GoogleTest 1.12 has no flag for that), so a count above the number of tests cannot pass.
# A shard runs its tests in a new order each time (--gtest_shuffle, the seed taken from the
# clock), so that no test leans on one that ran before it. GoogleTest prints the seed first
# ("Randomizing tests' orders with a seed of N"): a failing order is rerun with that shard's
# environment and --gtest_shuffle --gtest_random_seed=N.
function(codecheck_add_test_shards name count)
  cmake_parse_arguments(ARG "" "" "LABELS" ${ARGN})
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    set(test ${name}_shard_${index}_of_${count})
    add_test(NAME ${test} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}"
      FAIL_REGULAR_EXPRESSION "${CODECHECK_RAN_NO_TEST}"
      LABELS "${ARG_LABELS}")
  endforeach()
endfunction()

# A test executable that runs the built codecheck on a module (CLI_MODULE): its commands as a
# person runs them, on fresh registry files (host/testing/cli_fixture.h).
function(codecheck_add_cli_test name module)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "EXAMPLES_DIR" "SOURCES" ${ARGN})
  codecheck_add_test(${name} SOURCES ${ARG_SOURCES} LIBS platform nlohmann_json::nlohmann_json)
  add_dependencies(${name} codecheck ${module})
  target_compile_definitions(${name} PRIVATE CODECHECK_EXE="$<TARGET_FILE_NAME:codecheck>"
                                             CLI_MODULE="$<TARGET_FILE_NAME:${module}>")
  if(ARG_EXAMPLES_DIR)
    codecheck_test_path(${name} EXAMPLES_DIR ${ARG_EXAMPLES_DIR}/)
  endif()
endfunction()

# A definition NAME="path" of a folder or file a test reads, relative to the bin folder, which
# the test finds at run time (test_paths::FromBin in platform/testing/test_paths.h). Unlike an
# absolute path, it is the same in every clone whose build folder lies at the same place in it,
# so that a compiler cache serves one clone what another compiled. A trailing slash is kept.
function(codecheck_test_path target name path)
  file(RELATIVE_PATH relative ${CODECHECK_BIN_DIR} ${path})
  if(path MATCHES "/$")
    string(APPEND relative "/")
  endif()
  target_compile_definitions(${target} PRIVATE ${name}="${relative}")
endfunction()

# The entry points every code module exports.
set(CODECHECK_MODULE_EXPORTS DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer)

# A code module, built in one place:
#
#   codecheck_add_module(name
#     FRAMEWORK libs...    the framework it is built on (codeui codefw; modulecore for none), which
#                          defines modulecore::ThisServer(); modulecore's exports come with it
#     DEFINITION srcs...   its identity, object map and own resources: compiled once, into the
#                          module and into its test executable
#     SOURCES srcs...      code that only the module itself holds
#     LIBS libs...         the module's own libraries (its checks, its results)
#     EXPORTS names...     exports beyond the four entry points
#     TYPELIB file         its type library, laid beside it
#     DEPENDS targets...   what must be built for it to run (language libraries)
#     TESTS srcs...        its test executable <name>_tests, which stands in for the module
#     TEST_LIBS libs...
#     TEST_SHARDS n        its tests share no process-wide state: n processes (codecheck_add_test)
#     CLI_TESTS srcs...    its test executable <name>_cli_tests, which runs codecheck on it
#     GOLDEN_DIR dir       the folder of its example members
#     EXAMPLES_DIR dir     the members of its thread test, when not those of examples/<name>/
#     GOLDEN "member [EXIT code] [ARGS args...]"...)
#
# The module is a shared library "<name>.dll" whose linker version script exports its entry
# points and nothing else, so that no symbol of it is shared and it unloads with its last
# FreeLibrary. CTest runs its test executable, the shared conformance run on it, the check of
# its exports and one golden printout per example member.
function(codecheck_add_module name)
  cmake_parse_arguments(ARG "" "TYPELIB;GOLDEN_DIR;EXAMPLES_DIR;TEST_SHARDS"
                        "FRAMEWORK;DEFINITION;SOURCES;LIBS;EXPORTS;DEPENDS;TESTS;TEST_LIBS;CLI_TESTS;GOLDEN" ${ARGN})
  set(exports ${CODECHECK_MODULE_EXPORTS} ${ARG_EXPORTS})

  add_library(${name}_definition OBJECT ${ARG_DEFINITION})
  target_link_libraries(${name}_definition PUBLIC ${ARG_FRAMEWORK} ${ARG_LIBS})
  codecheck_module_objects(${name}_definition)

  add_library(${name} SHARED ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${name}_definition modulecore_exports ${ARG_FRAMEWORK} ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll")
  codecheck_module_objects(${name})
  codecheck_module_exports(${name} ${exports})
  if(ARG_TYPELIB)
    codecheck_module_typelib(${name} ${ARG_TYPELIB})
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  if(ARG_EXAMPLES_DIR)
    set_target_properties(${name} PROPERTIES CODECHECK_EXAMPLES_DIR ${ARG_EXAMPLES_DIR})
  endif()

  if(NOT CODECHECK_TESTS)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY CODECHECK_MODULES ${name})
  codecheck_add_conformance(${name}_conformance ${name})
  add_test(NAME ${name}_exports
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:${name}> "-DEXPORTS=${exports}"
            -P ${CODECHECK_CMAKE_DIR}/CheckExports.cmake)
  if(ARG_TESTS)
    set(shards)
    if(ARG_TEST_SHARDS)
      set(shards SHARDS ${ARG_TEST_SHARDS})
    endif()
    codecheck_add_test(${name}_tests SOURCES ${ARG_TESTS}
                       LIBS ${name}_definition modulecore_exports ${ARG_FRAMEWORK} ${ARG_LIBS} ${ARG_TEST_LIBS} moduletest
                       ${shards})
    add_dependencies(${name}_tests ${name})
  endif()
  if(ARG_CLI_TESTS)
    codecheck_add_cli_test(${name}_cli_tests ${name} SOURCES ${ARG_CLI_TESTS} EXAMPLES_DIR ${ARG_GOLDEN_DIR})
  endif()
  foreach(golden IN LISTS ARG_GOLDEN)
    separate_arguments(golden UNIX_COMMAND "${golden}")
    codecheck_add_golden(${name} ${ARG_GOLDEN_DIR} ${golden})
  endforeach()
endfunction()

# A shared library that must resolve every symbol at its own link. Not where clang instruments
# the code: clang links the sanitizer and fuzzer runtimes into the executable only, and the
# library takes their symbols from it when it loads.
function(codecheck_no_undefined target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND
     (CODECHECK_SANITIZE OR CODECHECK_THREAD_SANITIZE OR CODECHECK_FUZZ))
    return()
  endif()
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
endfunction()

# Objects of a module are compiled with nothing visible outside it.
function(codecheck_module_objects target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The linker version script that exports the given names only. Everything else becomes local,
# also the inline statics of the standard library that GCC marks STB_GNU_UNIQUE: the loader
# never unloads a library that defines one.
function(codecheck_module_exports target)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  list(JOIN ARGN ";\n    " globals)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n    ${globals};\n  local: *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${script})
  codecheck_no_undefined(${target})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# The type library lies beside the module.
function(codecheck_module_typelib target file)
  get_filename_component(source ${file} ABSOLUTE)
  get_filename_component(fileName ${file} NAME)
  add_custom_command(OUTPUT ${CODECHECK_BIN_DIR}/${fileName}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CODECHECK_BIN_DIR}/${fileName}
    DEPENDS ${source})
  add_custom_target(${target}_typelib ALL DEPENDS ${CODECHECK_BIN_DIR}/${fileName})
  add_dependencies(${target} ${target}_typelib)
endfunction()

# The shared conformance run over modules loaded into one process.
function(codecheck_add_conformance test)
  set(files)
  foreach(module ${ARGN})
    list(APPEND files $<TARGET_FILE:${module}>)
  endforeach()
  add_test(NAME ${test} COMMAND module_conformance ${files})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()

# Every module of the build in one process, after the last module was added.
function(codecheck_add_conformance_of_all_modules)
  get_property(modules GLOBAL PROPERTY CODECHECK_MODULES)
  list(LENGTH modules count)
  if(CODECHECK_TESTS AND count GREATER 1)
    codecheck_add_conformance(modules_in_one_process ${modules})
  endif()
endfunction()

# The printout of codecheck for one example member against its expected output, beside it as
# "<member>.expected.txt": every line equal and the exit code as given (0 when not).
function(codecheck_add_golden module dir member)
  cmake_parse_arguments(ARG "" "EXIT" "ARGS" ${ARGN})
  if(NOT DEFINED ARG_EXIT)
    set(ARG_EXIT 0)
  endif()
  if(NOT ARG_ARGS)
    set(ARG_ARGS --items --report)
  endif()
  add_test(NAME ${module}_golden_${member}
    COMMAND ${CMAKE_COMMAND} -DCODECHECK=$<TARGET_FILE:codecheck> -DMODULE=$<TARGET_FILE:${module}>
            -DMEMBER=${dir}/${member}.json -DEXPECTED=${dir}/${member}.expected.txt -DEXIT_CODE=${ARG_EXIT}
            "-DARGS=${ARG_ARGS}" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/golden/${member}
            -P ${CODECHECK_CMAKE_DIR}/RunGolden.cmake)
  set_tests_properties(${module}_golden_${member} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endfunction()

# The hostile-input run of a module (common/modulecore/testing/hostile): every member file of
# examples/<name>/ and, in a build that makes slips, of modules/<name>/tests/hostile_members/
# (members that only the run reads: those that make a check fail which no example makes fail),
# checked as written and with one value
# changed at a time, by its table
# modules/<name>/tests/hostile_input.json and on every number. CTest runs it as
# <name>_hostile_input_<member>, one test per member, so that the members of the longest run share
# the machine with the others; each makes a fixed sample of its mutations (CODECHECK_HOSTILE_SAMPLE,
# 0 for all of them) and every known failure of the table. Where CODECHECK_HOSTILE_SLIPS is above 0
# (a build without sanitizers), the member is then made to fail by each kind of its loads in turn,
# once for each check that fails it, and that many of the slips of those failing members are made
# (× 1000, × 0.001, × 100, × 0.01, × -1 of each number, the section's axes swapped), one at a time
# ("all": every one of them).
# A module that is another's code under its own identity runs that module's table and members
# under its own code name (MEMBERS_OF other CODE name), and its own examples (examples/<name>/,
# written in its code name) in a run of their own, <name>_hostile_input_own_<member>: a member of
# both folders may share a name.
function(codecheck_add_hostile_run name)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "MEMBERS_OF;CODE" "" ${ARGN})
  set(source ${name})
  set(code)
  if(ARG_MEMBERS_OF)
    set(source ${ARG_MEMBERS_OF})
    set(code "--code=${ARG_CODE}")
  endif()
  set(table ${PROJECT_SOURCE_DIR}/modules/${source}/tests/hostile_input.json)
  set(examples ${PROJECT_SOURCE_DIR}/examples/${source})
  set(own ${PROJECT_SOURCE_DIR}/modules/${source}/tests/hostile_members)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(GLOB members CONFIGURE_DEPENDS RELATIVE ${examples} ${examples}/*.json)
  set(folders --examples=${examples})
  # The run's own members are there for the slip sweep: a build that makes no slips (the sanitizer
  # builds) checks the examples alone, at the cost it had.
  if(IS_DIRECTORY ${own} AND NOT CODECHECK_HOSTILE_SLIPS STREQUAL "0")
    file(GLOB own_members CONFIGURE_DEPENDS RELATIVE ${own} ${own}/*.json)
    list(APPEND members ${own_members})
    list(APPEND folders --examples=${own})
  endif()
  codecheck_add_hostile_tests(${name} ${name}_hostile_input_ "${table}" "${folders}" "${code}" ${members})
  set(examples_of_name ${PROJECT_SOURCE_DIR}/examples/${name})
  if(ARG_MEMBERS_OF AND IS_DIRECTORY ${examples_of_name})
    file(GLOB name_members CONFIGURE_DEPENDS RELATIVE ${examples_of_name} ${examples_of_name}/*.json)
    codecheck_add_hostile_tests(${name} ${name}_hostile_input_own_ "${table}" "--examples=${examples_of_name}"
                                "${code}" ${name_members})
  endif()
  add_dependencies(hostile_input_run ${name})
endfunction()

# One CTest test PREFIX<member> of the hostile-input run of module NAME per member file.
function(codecheck_add_hostile_tests name prefix table folders code)
  set(members ${ARGN})
  list(SORT members)
  foreach(member IN LISTS members)
    string(REGEX REPLACE "\\.json$" "" member ${member})
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" member ${member})
    set(test ${prefix}${member})
    add_test(NAME ${test}
      COMMAND hostile_input_run --module=$<TARGET_FILE:${name}> --table=${table} ${folders} ${code}
              --sample=${CODECHECK_HOSTILE_SAMPLE} --seed=${CODECHECK_HOSTILE_SEED}
              --slips=${CODECHECK_HOSTILE_SLIPS} --gtest_filter=*.${member})
    # Hundreds of checks in one process: a short quarantine and no fill of fresh blocks keep the
    # sanitizer's cost per check low; a busy machine may take several times the minute it takes alone.
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=8:max_malloc_fill_size=0:malloc_context_size=5"
      LABELS hostile TIMEOUT 900 FAIL_REGULAR_EXPRESSION "${CODECHECK_RAN_NO_TEST}")
  endforeach()
endfunction()

# The built-up column test of a timber module (common/timbercommon/testing/built_up_piece_test.cpp):
# its member of two pieces (MEMBER) checked in the process past codecheck's door with a piece
# width or depth of nothing, each not checkable with the module's reason (WIDTH_REASON,
# DEPTH_REASON: texts of its English language library).
function(codecheck_add_built_up_piece_test module)
  if(NOT CODECHECK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "MEMBER;WIDTH_REASON;DEPTH_REASON" "" ${ARGN})
  set(name ${module}_built_up_piece_tests)
  codecheck_add_test(${name} SOURCES ${PROJECT_SOURCE_DIR}/common/timbercommon/testing/built_up_piece_test.cpp
                     LIBS module_threads_support hostilerun)
  add_dependencies(${name} ${module} host_languages)
  string(SUBSTRING ${module} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${module} 1 -1 rest)
  target_compile_definitions(${name} PRIVATE PIECE_MODULE="$<TARGET_FILE_NAME:${module}>"
                                             PIECE_SUITE=${first}${rest}
                                             PIECE_WIDTH_REASON="${ARG_WIDTH_REASON}"
                                             PIECE_DEPTH_REASON="${ARG_DEPTH_REASON}")
  codecheck_test_path(${name} PIECE_MEMBER ${ARG_MEMBER})
endfunction()
