# ccache as the compiler launcher (CODECHECK_CCACHE). Its cache lies outside the build tree
# ($CCACHE_DIR, else ~/.cache/ccache), so that a fresh clone on the same machine reuses what an
# earlier build compiled. Paths below the source folder are hashed relative to it, and written
# relative to it into the objects (__FILE__, debug info), so that a clone in another folder hits
# the same entries and its objects name no other clone's files.
if(NOT CODECHECK_CCACHE)
  return()
endif()
find_program(CODECHECK_CCACHE_PROGRAM ccache)
if(NOT CODECHECK_CCACHE_PROGRAM)
  message(STATUS "ccache not found: compiling without a cache")
  return()
endif()
# A header whose time stamp is new (a file just checked out) does not stop direct-mode hits; the
# tests' precompiled header is cached, and the sources that use it, by its contents.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,pch_defines,time_macros
        ${CODECHECK_CCACHE_PROGRAM})
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
