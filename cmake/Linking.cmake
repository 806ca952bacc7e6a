# How the build links.
#
# Executables link with lld where it is installed (scripts/run-tests installs it), in every build:
# a test executable takes lld about a third of the time GNU ld takes, and the build links over a
# hundred of them. The shared libraries (the modules and the libraries users install) stay with
# GNU ld.
#
# The sanitizer build, where every test runs in its own process: most of a test's time is the
# loader applying relocations to the instrumented images (each sanitizer check site and each
# instrumented global carries pointers). Its executables link at a fixed address, so their own
# relocations are resolved by the linker; its shared libraries keep theirs packed (RELR), with
# GNU ld, whose packed relocations glibc reads (lld 14 packs them without the GLIBC_ABI_DT_RELR
# version glibc asks of such a library). The ThreadSanitizer build packs none: it links
# everything with lld (codecheck_lld_everywhere).
include(CheckLinkerFlag)

function(codecheck_lld_executables)
  check_linker_flag(CXX "-fuse-ld=lld" codecheck_lld)
  if(codecheck_lld)
    add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-fuse-ld=lld>")
  endif()
endfunction()

function(codecheck_lld_everywhere)
  check_linker_flag(CXX "-fuse-ld=lld" codecheck_lld)
  if(codecheck_lld)
    add_link_options(-fuse-ld=lld)
  endif()
endfunction()

function(codecheck_sanitizer_link_options)
  set(executable "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
  add_link_options("$<${executable}:-no-pie>")
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" codecheck_packed_relocations)
  if(codecheck_packed_relocations)
    add_link_options("$<$<NOT:${executable}>:-Wl,-z,pack-relative-relocs>")
  endif()
endfunction()
