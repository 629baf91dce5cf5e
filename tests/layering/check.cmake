cmake_policy(VERSION 3.20)
# Builds each target of TARGETS in BUILD; every one must fail because its one
# include is not found.
foreach(target ${TARGETS})
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${target} compiled: its layer sees a header it must not")
  endif()
  if(NOT "${out}${err}" MATCHES "No such file or directory")
    message(FATAL_ERROR "${target} failed for another reason:\n${out}${err}")
  endif()
  message(STATUS "${target}: refused as it should be")
endforeach()
