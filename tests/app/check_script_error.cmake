# A script whose trace names a cell off the board stops the run with exit
# code 3 and the script's line, said once.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_script_error.cmake
file(WRITE "${SCRIPT}" "# off the board\n1 wait-for [Gameplay] Ready to play\n2 trace 6,0 9,9\n")
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
start_script(script "${SCRIPT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --seed 7 --frames 3000 --data-dir "${DATA}" --script "${script}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "the game exited with ${rc}, not 3")
endif()
# The run's script starts with the start's lines: the trace is further down.
file(STRINGS "${script}" lines)
list(FIND lines "2 trace 6,0 9,9" at)
math(EXPR line "${at} + 1")
string(REGEX MATCHALL "\\[Script\\] [^\n]*:${line}: the cell 6,0 is not on the 5 x 5 board" said "${out}")
list(LENGTH said count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the error naming the line and the cell is said ${count} times, not once")
endif()
