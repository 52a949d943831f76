# The player bot plays the fourth level (ice under its tiles) after a cross
# clear and a board blast have cleared cells below the ice: every board it
# meets settled has a tile in every cell, and it plays words on it.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_bot_after_powerups.cmake
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":3,"
  "\"totalLevelProgress\":3,\"encounteredLevelsData\":{},"
  "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")

set(game "${GAME}" --bot --seed 7 --frames 6000 --log-level info --data-dir "${DATA}" --script "${SCRIPT}")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game ${game})
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game} --headless
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "name: level-004")
  message(FATAL_ERROR "the fourth level did not start")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
expect_line("Finished powerup functionality: powerup-cross-clear")
expect_line("Finished powerup functionality: powerup-board-blast")
string(FIND "${out}" "Finished powerup functionality: powerup-board-blast" blast)
string(SUBSTRING "${out}" ${blast} -1 after)
if(NOT after MATCHES "\\[PlayerBot\\] Traces \"[a-z]+\"[^\n]*\n([^\n]*\n)*[^\n]*\\[Gameplay\\] Played word")
  message(FATAL_ERROR "the bot played no word after the board blast")
endif()
string(REGEX MATCH "\\[PlayerBot\\] The settled board leaves[^\n]*" empty "${out}")
if(empty)
  message(FATAL_ERROR "${empty}")
endif()
