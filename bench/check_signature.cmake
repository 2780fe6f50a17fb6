# Runs lotto_bench and compares its signature (everything but the speed on
# the last line) with an expected file.
#   cmake -DBENCH=... -DARGS="..." -DEXPECTED=... -P check_signature.cmake
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${BENCH} ${arguments} OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lotto_bench ${ARGS} failed: ${result}")
endif()
string(REGEX REPLACE "draws/s: [0-9]+\n$" "" signature "${output}")
file(READ ${EXPECTED} expected)
if(NOT signature STREQUAL expected)
  message(FATAL_ERROR "signature of lotto_bench ${ARGS}:\n${signature}\nexpected (${EXPECTED}):\n${expected}")
endif()
