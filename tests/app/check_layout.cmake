# Lays out the menu, a level with its powerups and the level-completed panel
# in a screen of SIZE pixels, off-screen with the window's fonts, and checks
# from the laid-out boxes that each element stays inside the safe area and
# clear of the others (the script's check-layout lines); DIR receives a
# picture of each screen for the eye (menu-SIZE.png, level-SIZE.png and
# level-completed-SIZE.png).
#   cmake -DGAME=... -DSIZE=WxH -DDATA=... -DDIR=... -P check_layout.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
file(MAKE_DIRECTORY "${DIR}")

# run_layout(NAME FRAMES LINE...): the script's lines, each ending in "\n";
# FRAMES bounds a slow machine's run (the start's host time-out is real
# time), the script's last line quits.
function(run_layout name frames)
  string(JOIN "" script_text ${ARGN})
  set(SCRIPT "${DIR}/${name}-${SIZE}.script")
  file(WRITE "${SCRIPT}" "${script_text}")
  set(START menu)
  with_start_script(game "${GAME}" --seed 7 --frames ${frames} --log-level info --data-dir "${DATA}"
                    --window-size "${SIZE}" --script "${SCRIPT}")
  string(REGEX MATCHALL "screenshot [^\n]+" shots "${script_text}")
  string(REPLACE "screenshot " "" shots "${shots}")
  foreach(shot IN LISTS shots)
    file(REMOVE "${DIR}/${shot}")
  endforeach()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game}
            --screenshot "${DIR}/${name}-${SIZE}-last-frame.png"
    WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${name} run at ${SIZE} exited with ${rc}")
  endif()
  string(REGEX MATCHALL "\\[Script\\] Layout at ${SIZE}" checked "${out}")
  list(LENGTH checked count)
  string(REGEX MATCHALL "check-layout" asked "${script_text}")
  list(LENGTH asked wanted)
  if(NOT count EQUAL wanted)
    message(FATAL_ERROR "${count} of the ${name} run's ${wanted} layout checks passed")
  endif()
  foreach(shot IN LISTS shots)
    if(NOT EXISTS "${DIR}/${shot}")
      message(FATAL_ERROR "no screenshot at ${DIR}/${shot}")
    endif()
  endforeach()
endfunction()

# Each run starts in the menu (start_script.cmake's agree.script waits for
# it). The menu, then the fourth level, whose three powerups are unlocked and
# stocked: first with its mechanic's tutorial text, then with its missions
# in the HUD and the word "toy" being traced.
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":3,"
  "\"totalLevelProgress\":3,\"encounteredLevelsData\":{},"
  "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
set(records "")
foreach(id powerup-find-the-word powerup-cross-clear powerup-board-blast)
  if(records)
    string(APPEND records ",")
  endif()
  string(APPEND records "\"${id}\":{\"version\":\"\",\"powerupID\":\"${id}\",\"unlocked\":true,"
                        "\"unlockWasShown\":true,\"amountOwned\":3,\"totalAmountUsed\":0}")
endforeach()
file(WRITE "${DATA}/powerups/powerups-progression.json"
  "{\"version\":\"0.1.0\",\"powerupsSaveData\":{${records}},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
run_layout(menu-and-level 6000
  "60 screenshot menu-${SIZE}.png\n"
  "60 check-layout Logo CoinDisplay SettingsButton Path LobbyLevelPlayButton Tabs\n"
  "61 tap LobbyLevelPlayButton\n"
  "62 wait-for [Gameplay] Ready to play\n"
  "120 screenshot level-tutorial-${SIZE}.png\n"
  "120 check-layout Board MenuButton LevelNumber Moves MechanicTutorialText ScoreArea CoinTally PowerupButtons\n"
  "300 trace 1,1 2,2 1,2\n"
  "303 screenshot level-${SIZE}.png\n"
  "303 check-layout Board MenuButton LevelNumber Moves Missions CurrentWordPanel ScoreArea CoinTally PowerupButtons\n"
  "304 quit\n")

# The first level won with one word from a prepared round: the summary once
# its celebration is over.
write_prepared_round(10 10 149)
run_layout(level-completed 6000
  "2 tap LobbyLevelPlayButton\n"
  "3 wait-for [Gameplay] Ready to play\n"
  "30 trace 0,0 0,1 0,2\n"
  "40 wait-for [Gameplay] Celebration over\n"
  "30 screenshot level-completed-${SIZE}.png\n"
  "30 check-layout Level BestWordLabel ContinueButton\n"
  "31 quit\n")
