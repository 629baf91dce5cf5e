cmake_policy(VERSION 3.20)
# Plays one scenario game headless and checks what it printed.
#
# GAME/args          extra runner options on one line (default: --frames 1)
# GAME/input.txt     scripted input, passed with --input
# GAME/expected.out  the exact standard output
# GAME/expected.log  lines that must appear in standard error, in this order
#                    (@GAME@ stands for the game folder)
# GAME/expected.host lines that must appear in the host log, in this order
# GAME/expected.rc   the exit code (default 0)
# GAME/forbid        a regular expression standard error must not match
# GAME/expected-N.png a golden screenshot of frame N, compared with a small
#                    tolerance (COMPARE is the comparison tool); with
#                    QN_UPDATE_GOLDEN=1 in the environment the screenshot is
#                    written over the golden instead, to be looked at before
#                    it is committed
# In args, @WORK@ stands for a scratch folder of this test, made empty first.

#
# An example game keeps its expectations apart from its assets: EXPECTED
# names the folder holding args and expected-*, INPUT the scripted input,
# EXTRA more runner options, and FORBID a pattern that standard error must
# not contain.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(NOT DEFINED EXPECTED)
  set(EXPECTED ${GAME})
endif()
if(NOT DEFINED INPUT AND EXISTS ${GAME}/input.txt)
  set(INPUT ${GAME}/input.txt)
endif()

set(args "--frames 1")
if(EXISTS ${EXPECTED}/args)
  file(READ ${EXPECTED}/args args)
  string(STRIP "${args}" args)
  string(REPLACE "@WORK@" "${WORK}" args "${args}")
endif()
separate_arguments(args UNIX_COMMAND "${args}")
if(DEFINED INPUT)
  list(APPEND args --input ${INPUT})
endif()
if(DEFINED EXTRA)
  separate_arguments(extra UNIX_COMMAND "${EXTRA}")
  list(APPEND args ${extra})
endif()
list(APPEND args --host-log ${WORK}/host.log --data-dir ${WORK}/data)
file(GLOB goldens ${EXPECTED}/expected-*.png)
foreach(golden ${goldens})
  string(REGEX REPLACE ".*expected-([0-9]+)\\.png$" "\\1" frame ${golden})
  list(APPEND args --screenshot ${frame}:${WORK}/shot-${frame}.png)
endforeach()

# With XVFB set, the game plays in a real window on a virtual display.
if(XVFB)
  set(launch ${XVFB} -a -s "-screen 0 1280x800x24" ${RUNNER})
else()
  set(launch ${RUNNER} --headless)
endif()
# A run that takes longer has hung; QN_SCENARIO_TIMEOUT (seconds) allows more
# where every program is slower, as under an emulator.
set(timeout 120)
if(DEFINED ENV{QN_SCENARIO_TIMEOUT})
  set(timeout $ENV{QN_SCENARIO_TIMEOUT})
endif()
execute_process(COMMAND ${launch} ${args} ${GAME}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${timeout})
file(WRITE ${WORK}/stdout.txt "${out}")
file(WRITE ${WORK}/stderr.txt "${err}")

if(NOT DEFINED FORBID AND EXISTS ${EXPECTED}/forbid)
  file(READ ${EXPECTED}/forbid FORBID)
  string(STRIP "${FORBID}" FORBID)
endif()
if(DEFINED FORBID AND "${err}" MATCHES "${FORBID}")
  message(FATAL_ERROR "standard error holds \"${CMAKE_MATCH_0}\":\n${err}")
endif()

set(expected_rc 0)
if(EXISTS ${EXPECTED}/expected.rc)
  file(READ ${EXPECTED}/expected.rc expected_rc)
  string(STRIP "${expected_rc}" expected_rc)
endif()
if(NOT "${rc}" STREQUAL "${expected_rc}")
  message(FATAL_ERROR "exit code ${rc}, expected ${expected_rc}\n--- stderr:\n${err}")
endif()

if(EXISTS ${EXPECTED}/expected.out)
  file(READ ${EXPECTED}/expected.out expected)
  if(NOT "${out}" STREQUAL "${expected}")
    file(WRITE ${WORK}/expected.out "${expected}")
    execute_process(COMMAND diff -u ${WORK}/expected.out ${WORK}/stdout.txt OUTPUT_VARIABLE d)
    message(FATAL_ERROR "standard output differs from expected.out:\n${d}\n--- stderr:\n${err}")
  endif()
endif()

# Checks that every line of the file `want` appears in `text` in order.
function(expect_lines want text what)
  file(STRINGS ${want} lines)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" got "${text}")
  set(pos 0)
  list(LENGTH got n)
  foreach(line IN LISTS lines)
    string(REPLACE "@GAME@" "${GAME}" line "${line}")
    set(found FALSE)
    while(pos LESS n)
      list(GET got ${pos} g)
      math(EXPR pos "${pos} + 1")
      if("${g}" STREQUAL "${line}")
        set(found TRUE)
        break()
      endif()
    endwhile()
    if(NOT found)
      message(FATAL_ERROR "${what}: missing (in order) the line\n  ${line}\n--- got:\n${text}")
    endif()
  endforeach()
endfunction()

if(EXISTS ${EXPECTED}/expected.log)
  expect_lines(${EXPECTED}/expected.log "${err}" "standard error")
endif()
if(EXISTS ${EXPECTED}/expected.host)
  set(host "")
  if(EXISTS ${WORK}/host.log)
    file(READ ${WORK}/host.log host)
  endif()
  expect_lines(${EXPECTED}/expected.host "${host}" "host log")
endif()

foreach(golden ${goldens})
  string(REGEX REPLACE ".*expected-([0-9]+)\\.png$" "\\1" frame ${golden})
  set(shot ${WORK}/shot-${frame}.png)
  if("$ENV{QN_UPDATE_GOLDEN}" STREQUAL "1")
    file(COPY_FILE ${shot} ${golden})
    message(STATUS "golden written: ${golden}")
  else()
    execute_process(COMMAND ${COMPARE} ${golden} ${shot} OUTPUT_VARIABLE why RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "frame ${frame} differs from ${golden}: ${why}(the screenshot is ${shot})")
    endif()
  endif()
endforeach()
