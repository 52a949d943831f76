# Plays one word through given cells on a built-in level, headless, and
# checks the log for what the word must bring about.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DLEVEL_PROGRESS=K -DCELLS="r,c;r,c;..."
#         -DEXPECT=regex [-DROWS=5] [-DSIZE=WxH] -P check_mechanic_play.cmake
# LEVEL_PROGRESS K starts the game at the chapter's level K + 1. A first run
# reads the fitted view from the log; the second drags through the cells'
# centres (and the halfway points between them) and must log EXPECT.

if(NOT ROWS)
  set(ROWS 5)
endif()
set(rows ${ROWS})
if(NOT SIZE)
  set(SIZE 540x960)
endif()
string(REPLACE "x" ";" screen "${SIZE}")
list(GET screen 0 screen_width)
list(GET screen 1 screen_height)
set(start_frame 30)
set(frames 3000)

include(${CMAKE_CURRENT_LIST_DIR}/board_view.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/start_script.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake)

function(run_game out_var)
  file(REMOVE_RECURSE "${DATA}")
  file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
    "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":${LEVEL_PROGRESS},"
    "\"totalLevelProgress\":${LEVEL_PROGRESS},\"encounteredLevelsData\":{},"
    "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
  mark_tutorial_completed("${DATA}")
  # From level 5 on the menu would introduce the profile first.
  if(LEVEL_PROGRESS GREATER_EQUAL 4)
    mark_profile_introduced("${DATA}")
  endif()
  with_start_script(game "${GAME}" --seed 7 --data-dir "${DATA}" --log-level info --window-size ${SIZE} --headless
                    --frames ${frames} ${ARGN})
  run_headless_game(out ${game})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# 1. The view the level's board is fitted to.
file(WRITE "${SCRIPT}.wait" "1 wait-for [Gameplay] Ready to play\n")
run_game(first_log --script "${SCRIPT}.wait")
read_view("${first_log}")

# 2. The drag: down on the first cell, through the halfway points to each
# next cell, and up on the last.
set(script "# through ${CELLS} on level ${LEVEL_PROGRESS} + 1\n1 wait-for [Gameplay] Ready to play\n")
append_drag(script "${CELLS}" ${start_frame})
file(WRITE "${SCRIPT}" "${script}")
message("${script}")

# 3. Played.
run_game(second_log --script "${SCRIPT}")
if(NOT second_log MATCHES "${EXPECT}")
  message(FATAL_ERROR "the log does not say \"${EXPECT}\"")
endif()
