# cmake -DNM=nm -DMODULE=file "-DEXPORTS=a;b" -P CheckExports.cmake: the module defines exactly
# these dynamic symbols. A symbol the loader shares (STB_GNU_UNIQUE, "u") would also keep the
# module from unloading, and shows here as one more.
execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(defined)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] +" "" symbol "${line}")
  list(APPEND defined ${symbol})
endforeach()
list(SORT defined)
set(expected ${EXPORTS})
list(SORT expected)
if(NOT defined STREQUAL expected)
  message(FATAL_ERROR "${MODULE} exports\n${listing}\nexpected exactly: ${expected}")
endif()
