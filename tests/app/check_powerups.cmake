# Plays the chapter's fourth level, where all three powerups unlock with 3
# each (no powerups file yet), and fires them by scripted presses.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_powerups.cmake
# Headless, SCRIPT fires each powerup once: every id is tried, started and
# finished, each changes the board (find the word only shows a word) and
# each stock drops to 2.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DXVFB_RUN=... -DSHOT=... -P check_powerups.cmake
# In a window, SCRIPT photographs into SHOT (and any further pictures it
# names, each checked when listed in SHOTS); with -DOWNED=0 the player has
# all three unlocked and none left.
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":3,"
  "\"totalLevelProgress\":3,\"encounteredLevelsData\":{},"
  "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
if(DEFINED OWNED)
  set(records "")
  foreach(id powerup-find-the-word powerup-cross-clear powerup-board-blast)
    if(records)
      string(APPEND records ",")
    endif()
    string(APPEND records "\"${id}\":{\"version\":\"\",\"powerupID\":\"${id}\",\"unlocked\":true,"
                          "\"unlockWasShown\":false,\"amountOwned\":${OWNED},\"totalAmountUsed\":0}")
  endforeach()
  file(WRITE "${DATA}/powerups/powerups-progression.json"
    "{\"version\":\"0.1.0\",\"powerupsSaveData\":{${records}},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
endif()

set(game "${GAME}" --seed 7 --frames 2400 --log-level info --data-dir "${DATA}" --script "${SCRIPT}")
# Past the start's popup and the menu, as a player.
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game ${game})
if(XVFB_RUN)
  file(REMOVE ${SHOT} ${SHOTS})
  set(command "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game})
else()
  set(command "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game} --headless)
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "name: level-004")
  message(FATAL_ERROR "the fourth level did not start")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")

if(XVFB_RUN)
  if(DEFINED EXPECT)
    foreach(line IN LISTS EXPECT)
      expect_line("${line}")
    endforeach()
  endif()
  foreach(picture IN ITEMS ${SHOT} ${SHOTS})
    if(NOT EXISTS "${picture}")
      message(FATAL_ERROR "no screenshot at ${picture}")
    endif()
    file(READ "${picture}" head LIMIT 8 HEX)
    if(NOT head STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${picture} is not a PNG")
    endif()
  endforeach()
  return()
endif()

foreach(id powerup-find-the-word powerup-board-blast powerup-cross-clear)
  expect_line("Attempting to trigger powerup: ${id}")
  expect_line("Starting powerup functionality: ${id}")
  expect_line("Finished powerup functionality: ${id}")
endforeach()
expect_line("Board Blast functionality start!")
expect_line("Find The Word functionality finish!")
foreach(id powerup-board-blast powerup-cross-clear)
  string(REGEX MATCH "\\[Powerups\\] Board before ${id}: ([a-z. ]+)" _ "${out}")
  set(before "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\\[Powerups\\] Board after ${id}: ([a-z. ]+)" _ "${out}")
  set(after "${CMAKE_MATCH_1}")
  if(before STREQUAL "" OR before STREQUAL after)
    message(FATAL_ERROR "${id} left the board as it was: \"${before}\", then \"${after}\"")
  endif()
endforeach()

set(file "${DATA}/powerups/powerups-progression.json")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "no ${file}")
endif()
file(READ "${file}" text)
message("${text}")
foreach(id powerup-find-the-word powerup-board-blast powerup-cross-clear)
  string(JSON owned GET "${text}" powerupsSaveData ${id} amountOwned)
  string(JSON used GET "${text}" powerupsSaveData ${id} totalAmountUsed)
  if(NOT owned EQUAL 2 OR NOT used EQUAL 1)
    message(FATAL_ERROR "${id}: ${owned} owned, ${used} used; expected 2 owned after one use of the 3 granted")
  endif()
endforeach()
