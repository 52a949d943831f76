# Starts the chapter's second level as a player who has won the first, with
# no powerups file yet, and checks what the start unlocked.
#   cmake -DGAME=... -DDATA=... -P check_powerup_unlock.cmake
# The levels load after the host's five-second time-out (about frame 305).
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":1,"
  "\"totalLevelProgress\":1,\"encounteredLevelsData\":{},"
  "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game "${GAME}" --headless --frames 420 --data-dir "${DATA}" --log-level info)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "name: level-002")
  message(FATAL_ERROR "the second level did not start")
endif()
set(file "${DATA}/powerups/powerups-progression.json")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "no ${file}")
endif()
file(READ "${file}" text)
message("${text}")
function(expect id unlocked owned)
  string(JSON got_unlocked GET "${text}" powerupsSaveData ${id} unlocked)
  string(JSON got_owned GET "${text}" powerupsSaveData ${id} amountOwned)
  if(NOT got_unlocked STREQUAL "${unlocked}" OR NOT got_owned EQUAL ${owned})
    message(FATAL_ERROR "${id}: unlocked ${got_unlocked}, ${got_owned} owned; expected ${unlocked}, ${owned}")
  endif()
endfunction()
expect(powerup-find-the-word ON 3)
expect(powerup-cross-clear OFF 0)
expect(powerup-board-blast OFF 0)
