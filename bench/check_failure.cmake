# Runs lotto_bench through LAUNCHER, which leaves its run too little room,
# and expects the run to fail: exit code 1, the reason on stderr, no
# signature on stdout. A launcher that acts as another user needs root.
#   cmake -DLAUNCHER="..." -DBENCH=... -DARGS="..." -DREASON=regex [-DAS_USER=ON] -P check_failure.cmake
if(AS_USER)
  execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT user STREQUAL "0")
    message(STATUS "needs root to become a user of its own")
    return()
  endif()
endif()
separate_arguments(launcher UNIX_COMMAND "${LAUNCHER}")
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${launcher} ${BENCH} ${arguments} OUTPUT_VARIABLE output ERROR_VARIABLE error
                RESULT_VARIABLE result)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "${LAUNCHER} lotto_bench ${ARGS} exits with ${result}, not 1:\n${output}${error}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "${LAUNCHER} lotto_bench ${ARGS} gives a signature:\n${output}")
endif()
if(NOT error MATCHES "${REASON}")
  message(FATAL_ERROR "${LAUNCHER} lotto_bench ${ARGS} does not say '${REASON}':\n${error}")
endif()
