cmake_policy(VERSION 3.20)
# Plays the persist game twice with the same data directory: the second run
# reads what the first saved. Then once with a data directory that cannot be
# made (its parent is a plain file): every user-data call logs the missing
# store and the game plays on.
#
#     cmake -DRUNNER=... -DGAME=... -DWORK=... -P persist.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/blocked "a file where the data directory's parent should be\n")

function(play name data)
  if(data STREQUAL "default")
    # No --data-dir: the folder SDL gives for the game, under XDG_DATA_HOME.
    set(where ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK}/xdg ${RUNNER})
  else()
    set(where ${RUNNER} --data-dir ${data})
  endif()
  execute_process(COMMAND ${where} --headless --frames 3 ${GAME}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  file(WRITE ${WORK}/${name}.err "${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit code ${rc}\n${err}")
  endif()
  file(READ ${GAME}/expected-${name}.out expected)
  if(NOT "${out}" STREQUAL "${expected}")
    message(FATAL_ERROR "${name}: standard output\n${out}\nexpected\n${expected}\n--- stderr:\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

play(1 ${WORK}/data)
play(2 ${WORK}/data)
if("${err}" MATCHES "User Default is NULL")
  message(FATAL_ERROR "the store was missing in the second run:\n${err}")
endif()

# The default data directory: $XDG_DATA_HOME/qnrun/<game folder name>,
# kept across runs the same way.
play(1 default)
play(2 default)
file(GLOB stored ${WORK}/xdg/qnrun/persist/*)
if(NOT stored OR "${err}" MATCHES "User Default is NULL")
  message(FATAL_ERROR "nothing kept in ${WORK}/xdg/qnrun/persist:\n${err}")
endif()

play(blocked ${WORK}/blocked/data)
# One line per user-data call: RUNS, the four saves, the four reads, RUNS.
string(REGEX MATCHALL "\\[Error\\]User Default is NULL\\.\\.\n" missing "${err}")
list(LENGTH missing n)
if(NOT n EQUAL 10)
  message(FATAL_ERROR "blocked: ${n} lines \"[Error]User Default is NULL..\", expected 10:\n${err}")
endif()
