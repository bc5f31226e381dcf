# Runs the report on TRACE and compares its output with EXPECTED.
execute_process(COMMAND ${PYTHON} ${TOOL} ${TRACE}
  OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay-report failed (${status}): ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "replay-report's timeline differs from ${EXPECTED}:\n${actual}")
endif()
