# Links of the sanitizer build, where every test runs in its own process: most of a test's time
# is the loader applying relocations to the instrumented images (each sanitizer check site and
# each instrumented global carries pointers). Executables link at a fixed address, so their
# own relocations are resolved by the linker; shared libraries keep theirs packed (RELR).
include(CheckLinkerFlag)

function(codecheck_sanitizer_link_options)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" codecheck_packed_relocations)
  if(codecheck_packed_relocations)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endfunction()
