cmake_policy(VERSION 3.20)
# Plays the tone game as a scenario (run-scenario.cmake: its args and
# expected.out) while SDL's disk audio driver records the mix to MIX (the
# test's environment names the driver and the file), then checks the
# recording with CHECKER.
include(${CMAKE_CURRENT_LIST_DIR}/../run-scenario.cmake)
if(NOT EXISTS ${MIX})
  message(FATAL_ERROR "the disk audio driver wrote no recording at ${MIX}\n--- stderr:\n${err}")
endif()
execute_process(COMMAND ${PYTHON} ${CHECKER} ${MIX}
  OUTPUT_VARIABLE report ERROR_VARIABLE why RESULT_VARIABLE rc)
message(STATUS "${report}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${why}")
endif()
