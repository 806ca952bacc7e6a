# Fuzz targets of the readers of outside data.
#
#   codecheck_add_fuzz_target(name SOURCES srcs... LIBS libs... CORPUS dir [MAX_LEN bytes])
#
# A target is a source defining LLVMFuzzerTestOneInput and a folder of seed inputs. A test build
# links it with a plain driver (platform/testing/fuzz) and CTest replays its corpus under the
# sanitizers; a fuzz build (CODECHECK_FUZZ, clang) makes it a libFuzzer executable, which
# scripts/run-fuzzers runs from the list in <build>/fuzz_targets.txt. MAX_LEN is the longest
# input the fuzzer makes, for a reader whose faults need long inputs (libFuzzer's own choice,
# a few KiB, when left out).

option(CODECHECK_FUZZ "Build the fuzz targets as libFuzzer executables (clang)" OFF)
if(CODECHECK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CODECHECK_FUZZ needs clang for -fsanitize=fuzzer")
  endif()
  # Coverage for the fuzzer in every library the targets link.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_custom_target(fuzz_targets)
endif()

function(codecheck_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "CORPUS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  get_filename_component(corpus ${ARG_CORPUS} ABSOLUTE)
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 0)
  endif()
  if(CODECHECK_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${name})
    set_property(GLOBAL APPEND PROPERTY CODECHECK_FUZZ_TARGETS "${name} $<TARGET_FILE:${name}> ${corpus} ${ARG_MAX_LEN}")
  elseif(CODECHECK_TESTS)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} fuzzreplay)
    add_test(NAME ${name}_corpus COMMAND ${name} ${corpus})
    set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
  endif()
endfunction()

# One line per fuzz target, "name executable corpus max_len" (0: libFuzzer's choice), after the
# last target was added.
function(codecheck_write_fuzz_target_list)
  get_property(targets GLOBAL PROPERTY CODECHECK_FUZZ_TARGETS)
  if(CODECHECK_FUZZ)
    list(JOIN targets "\n" lines)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.txt CONTENT "${lines}\n")
  endif()
endfunction()
