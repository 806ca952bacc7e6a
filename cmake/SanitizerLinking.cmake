# Links of the sanitizer build, where every test runs in its own process: most of a test's time
# is the loader applying relocations to the instrumented images (each sanitizer check site and
# each instrumented global carries pointers). Executables link at a fixed address, so their
# own relocations are resolved by the linker; shared libraries keep theirs packed (RELR).
#
# Their executables link with lld where it is installed (scripts/run-tests installs it): the
# instrumented objects carry much debug and relocation data, which lld links in a third of the time
# GNU ld takes. The shared libraries stay with GNU ld, whose packed relocations glibc reads (lld 14
# packs them without the GLIBC_ABI_DT_RELR version glibc asks of such a library). The
# ThreadSanitizer build packs none: it links everything with lld (codecheck_sanitizer_linker).
include(CheckLinkerFlag)

function(codecheck_sanitizer_linker)
  check_linker_flag(CXX "-fuse-ld=lld" codecheck_lld)
  if(codecheck_lld)
    add_link_options(-fuse-ld=lld)
  endif()
endfunction()

function(codecheck_sanitizer_link_options)
  set(executable "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
  check_linker_flag(CXX "-fuse-ld=lld" codecheck_lld)
  if(codecheck_lld)
    add_link_options("$<${executable}:-fuse-ld=lld>")
  endif()
  add_link_options("$<${executable}:-no-pie>")
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" codecheck_packed_relocations)
  if(codecheck_packed_relocations)
    add_link_options("$<$<NOT:${executable}>:-Wl,-z,pack-relative-relocs>")
  endif()
endfunction()
