# Plays a scripted word on the gameplay scene's own level, whose one mission
# is a score, and checks that the mission advanced by the word's points.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DTARGET=N -P check_mission_progress.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --seed 7 --frames 3000 --log-level info --data-dir "${DATA}" --script "${SCRIPT}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "\\[Gameplay\\] Played word \"[a-z]+\" for ([0-9]+) points")
  message(FATAL_ERROR "the script played no word")
endif()
set(points "${CMAKE_MATCH_1}")
set(line "MissionManager: Mission 'Collect ${TARGET} ${TARGET}' progress updated: 0 -> ${points}/${TARGET}")
string(FIND "${out}" "${line}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the log does not say: ${line}")
endif()
string(REGEX MATCHALL "MissionManager: Mission '[^']*' progress updated" updates "${out}")
list(LENGTH updates count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one word advanced the missions ${count} times")
endif()
