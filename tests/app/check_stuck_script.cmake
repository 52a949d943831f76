# A script still waiting for its log line when --frames runs out has failed:
# the run exits 3 and says, once, which line waited for what.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_stuck_script.cmake
file(WRITE "${SCRIPT}" "# never logged\n1 wait-for [Gameplay] This line never comes\n")
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --no-audio --frames 30 --data-dir "${DATA}" --script "${SCRIPT}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "the game exited with ${rc}, not 3")
endif()
set(said "[^\n]*:2: still waiting for a log line holding \"\\[Gameplay\\] This line never comes\" when the run ended after 30 frames")
string(REGEX MATCHALL "${said}" times "${out}")
list(LENGTH times count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the stuck wait is said ${count} times, not once, with its line and text")
endif()
