# The rating prompt after the fifth level. The data folder holds a saved
# round of level 5 one word short of winning (its ice cleared, three of the
# four words with an "a" played) on the prepared board, where "cat" lies
# along the top row. The script (rate-us.script) plays it, photographs the
# rating panel, rates four stars and submits: the system review is asked
# for, and the rate-us save records the rating and ends the prompts.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_rate_us.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
set(shots rate-us.png rate-us-four.png)
clear_screenshots(${shots})
prepared_board_cells(cells)
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
mark_profile_introduced("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":4,\"totalLevelProgress\":4,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
file(WRITE "${DATA}/level-progression/level-progression.json"
  "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
  "\"gameRoundId\":\"8c2d4e6f-1a3b-4c5d-9e7f-0a1b2c3d4e5f\",\"movesMade\":9,\"movesRemaining\":10,"
  "\"levelIdx\":4,\"levelName\":\"level-005\",\"score\":120,\"combo\":0,\"sessionRevives\":0,\"coinsSpent\":0,"
  "\"targets\":[{\"value\":7,\"progress\":7,\"targetType\":\"collectable\",\"targetValue\":\"Ice\"},"
  "{\"value\":4,\"progress\":3,\"targetType\":\"wordcontains\",\"targetValue\":\"a\"}],\"playedWords\":[],"
  "\"board\":{\"board\":{\"cells\":[${cells}]}}}}")

run_window_game(3000 out --script "${SCRIPT}")

expect_log("${out}" "\\[Gameplay\\] Played word \"cat\"" "\\[Gameplay\\] Panel shown: RateUsUIPanelCtrl"
        "There should be a system rating prompt here\\.")
expect_png_screenshots(${shots})
# Choosing four stars changes the panel.
expect_each_shot_differs(${shots})

set(save_file "${DATA}/rate-us/rate-us-progression.json")
if(NOT EXISTS "${save_file}")
  message(FATAL_ERROR "no rate-us save at ${save_file}")
endif()
file(READ "${save_file}" save)
string(JSON rated GET "${save}" hasRatedGame)
string(JSON levels GET "${save}" levelsRated)
string(REGEX REPLACE "[ \n]" "" levels "${levels}")
if(NOT rated STREQUAL "ON" AND NOT rated STREQUAL "true")
  message(FATAL_ERROR "the save does not say the game was rated:\n${save}")
endif()
if(NOT levels STREQUAL "[4]")
  message(FATAL_ERROR "the save's rated levels are ${levels}, not [4]:\n${save}")
endif()
