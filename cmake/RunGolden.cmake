# cmake -DCODECHECK=exe -DMODULE=dll -DMEMBER=json -DEXPECTED=txt -DEXIT_CODE=n "-DARGS=a;b"
#       -DWORK_DIR=dir -P RunGolden.cmake
# Registers the module in a registry file of its own, runs "codecheck check ARGS MEMBER" and
# compares the printout with the expected file, every byte, and the exit code.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(registry ${WORK_DIR}/registry.txt)
execute_process(COMMAND ${CODECHECK} --registry ${registry} register ${MODULE}
                OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "register ${MODULE}: ${result} ${error}")
endif()
execute_process(COMMAND ${CODECHECK} --registry ${registry} check ${ARGS} ${MEMBER}
                OUTPUT_VARIABLE printout ERROR_VARIABLE error RESULT_VARIABLE result)
file(READ ${EXPECTED} expected)
if(NOT printout STREQUAL expected)
  file(WRITE ${WORK_DIR}/printout.txt "${printout}")
  execute_process(COMMAND diff -u ${EXPECTED} ${WORK_DIR}/printout.txt)
  message(FATAL_ERROR "the printout of ${MEMBER} differs from ${EXPECTED}\n${error}")
endif()
if(NOT result EQUAL EXIT_CODE)
  message(FATAL_ERROR "codecheck check exited ${result}, expected ${EXIT_CODE}\n${error}")
endif()
