# Runs lotto_bench, through LAUNCHER if given, and compares its signature
# (everything but the speed on the last line) with an expected file.
#   cmake [-DLAUNCHER="..."] -DBENCH=... -DARGS="..." -DEXPECTED=... -P check_signature.cmake
separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${launcher} ${BENCH} ${arguments} OUTPUT_VARIABLE output ERROR_VARIABLE error
                RESULT_VARIABLE result)
if(result EQUAL 3)
  message(STATUS "${error}")  # the CPU lacks the level asked for
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lotto_bench ${ARGS} failed: ${result}")
endif()
string(REGEX REPLACE "draws/s: [0-9]+\n$" "" signature "${output}")
file(READ ${EXPECTED} expected)
if(NOT signature STREQUAL expected)
  message(FATAL_ERROR "signature of lotto_bench ${ARGS}:\n${signature}\nexpected (${EXPECTED}):\n${expected}")
endif()
