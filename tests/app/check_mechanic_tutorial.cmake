# The first level with a mechanic (the ice level) introduces it once: a fresh
# data folder opens that level, the ice tutorial text is shown and recorded
# as shown on that level in the mechanics progression, and later runs on the
# same data folder do not show it again, neither resuming the saved round nor
# starting the level over.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_mechanic_tutorial.cmake
set(shown_line "\\[MechanicTutorial\\] Showing the Ice tutorial: [^\n]*ice")

include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
function(run_game label)
  with_start_script(game "${GAME}" --headless --seed 7 --frames 600 --log-level info --data-dir "${DATA}"
                    --script "${SCRIPT}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${label}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc} (${label})")
  endif()
  if(NOT out MATCHES "\\[Gameplay\\] Ready to play")
    message(FATAL_ERROR "the level never became playable (${label})")
  endif()
  if(NOT out MATCHES "\\[LevelState\\]\\[SetActiveLevel\\]\\[LX-319\\] -> name: level-003")
    message(FATAL_ERROR "the ice level was not the one opened (${label})")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
# Two levels done: the third packaged level, the ice one, is next.
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":2,\"totalLevelProgress\":2,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
file(WRITE "${SCRIPT}" "1 wait-for [Gameplay] Ready to play\n")

run_game("first run")
string(REGEX MATCHALL "${shown_line}" shown "${out}")
list(LENGTH shown count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the ice tutorial was shown ${count} times on the first run, not once")
endif()
file(READ "${DATA}/mechanics/mechanics-progression.json" progression)
if(NOT progression MATCHES "\"Ice\":{[^}]*\"shownTutorial\":true,\"tutorialShownLevel\":2[,}]")
  message(FATAL_ERROR "the mechanics progression does not record the tutorial shown on the ice level: ${progression}")
endif()

run_game("second run, resuming the saved round")
if(out MATCHES "${shown_line}")
  message(FATAL_ERROR "the ice tutorial was shown again on resuming the round")
endif()

# Without the round in progress the level starts over: only the recorded
# tutorial keeps it from showing.
file(REMOVE_RECURSE "${DATA}/level-progression")
run_game("third run, starting the level over")
if(out MATCHES "${shown_line}")
  message(FATAL_ERROR "the ice tutorial was shown again on starting the level over")
endif()
