# A first start played from splash to menu, and the start after it, on one
# fresh data folder:
#   1. FIRST (first-play.script): the tutorial, level 1 won, level 2 failed
#      with its revive turned down, back to the main menu; the log tells it
#      in that order, and the saves then hold one level won, the second
#      attempted, the tutorial done, the menu visited, no round open and
#      the roadmap;
#   2. SECOND (second-play.script): the menu with level 2 current, and its
#      Play opens level 2.
# With XVFB_RUN both run in a window on a virtual display, and the first
# takes screenshots into SHOTS: first-play-level-1.png (the board with its
# mission and moves), first-play-win.png (the summary) and
# first-play-menu.png (the level path and Play).
#   cmake -DGAME=... -DDATA=... -DFIRST=... -DSECOND=... [-DXVFB_RUN=... -DSHOTS=DIR]
#         -P check_first_play.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
# Both scripts agree to the splash's GDPR popup themselves, as a player
# starting the game would: the runs get no start script before them.
set(START splash)
file(REMOVE_RECURSE "${DATA}")

# The moments to photograph, each right before a line of the script: the
# board once the HUD is in, the summary once it is up, and the menu.
function(with_screenshots script out_var)
  file(READ "${script}" text)
  foreach(shot
      "# atomised,|199 screenshot ${SHOTS}/first-play-level-1.png\n"
      "30 tap ContinueButton\n|29 screenshot ${SHOTS}/first-play-win.png\n")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 before)
    list(GET shot 1 line)
    string(FIND "${text}" "${before}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${script} has no line \"${before}\" to photograph before")
    endif()
    string(REPLACE "${before}" "${line}${before}" text "${text}")
  endforeach()
  string(APPEND text "60 screenshot ${SHOTS}/first-play-menu.png\n")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Runs SCRIPT on DATA for FRAMES frames, headless or in the window.
function(play script frames out_var)
  if(XVFB_RUN)
    execute_process(
      COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24"
              "${GAME}" --seed 7 --frames ${frames} --log-level info --data-dir "${DATA}" --script "${script}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${out}")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the game exited with ${rc}")
    endif()
  else()
    set(SCRIPT "${script}")
    run_scripted_game(${frames} out)
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

set(first_script "${FIRST}")
if(XVFB_RUN)
  file(MAKE_DIRECTORY "${SHOTS}")
  file(REMOVE "${SHOTS}/first-play-level-1.png" "${SHOTS}/first-play-win.png" "${SHOTS}/first-play-menu.png")
  with_screenshots("${FIRST}" shot_script)
  set(first_script "${SHOTS}/first-play-with-screenshots.script")
  file(WRITE "${first_script}" "${shot_script}")
endif()
play("${first_script}" 4000 first)
expect_in_order("${first}"
  "[App] Scene loaded: Lexiburst-Splash"
  "[App] Scene loaded: Lexiburst-Gameplay2D"
  "[Gameplay] Played word \"cat\""
  "[Gameplay] Played word \"play\""
  # The tutorial's last word already counts for level 1.
  "[LevelState][SetActiveLevel][LX-319] -> name: level-001"
  "[Gameplay] Played word \"burst\""
  "[Gameplay] Board STARE LONET PIRED MUSAC HOTEL"
  "[Gameplay] Ready to play"
  # The second word of level 1, as a resumed round must play it too.
  "[Gameplay] Played word \"punnet\" for 17 points; score 49, moves left 17"
  "Game Success!"
  "[Gameplay] Panel shown: LevelCompletedUIPanel"
  "[LevelState][SetActiveLevel][LX-319] -> name: level-002"
  "Game Fail!"
  "[Gameplay] Panel shown: LevelFailedUIPanel"
  "[SendGameEndEvent][LX-293] -> gameEndResult: failed"
  "[App] Scene loaded: Lexiburst-MainMenu")
string(FIND "${first}" "Game Fail!" fail_at)
string(SUBSTRING "${first}" ${fail_at} -1 after_fail)
if(after_fail MATCHES "\\[Gameplay\\] Played word")
  message(FATAL_ERROR "a word was played after level 2 failed: a revive was taken")
endif()

file(READ "${DATA}/chapter-progression/chapter-progression.json" chapters)
foreach(expected
    "\"currentLevelProgress\":1,"
    "\"totalLevelProgress\":1,"
    "\"0\":{\"version\":\"[^\"]*\",\"attempts\":1,\"completed\":true,"
    "\"1\":{\"version\":\"[^\"]*\",\"attempts\":1,\"completed\":false,")
  if(NOT chapters MATCHES "${expected}")
    message(FATAL_ERROR "the chapter progression does not hold ${expected}: ${chapters}")
  endif()
endforeach()
file(READ "${DATA}/general/general-progression.json" general)
foreach(flag hasCompletedTutorial hasVisitedMainMenu)
  if(NOT general MATCHES "\"${flag}\":true")
    message(FATAL_ERROR "the general save does not hold ${flag} true: ${general}")
  endif()
endforeach()
file(READ "${DATA}/level-progression/level-progression.json" levels)
if(NOT levels MATCHES "\"sessionLevelProgression\":null")
  message(FATAL_ERROR "a level is still saved in progress: ${levels}")
endif()
# The roadmap of mechanics is saved beside them, with no unlock left pending.
file(READ "${DATA}/roadmap-progression/roadmap-progression.json" roadmap)
if(NOT roadmap MATCHES "\"levelCount\":[1-9][0-9]*," OR NOT roadmap MATCHES "\"pendingUnlock\":false")
  message(FATAL_ERROR "the roadmap save does not hold the chapter's levels with no unlock pending: ${roadmap}")
endif()
if(XVFB_RUN)
  foreach(shot first-play-level-1 first-play-win first-play-menu)
    if(NOT EXISTS "${SHOTS}/${shot}.png")
      message(FATAL_ERROR "no screenshot at ${SHOTS}/${shot}.png")
    endif()
  endforeach()
endif()

play("${SECOND}" 2000 second)
expect_in_order("${second}"
  "[App] Scene loaded: Lexiburst-Splash"
  "[GenerateChapters][LX-465] -> currentLevel: 1, startingLevelIdx: 1"
  "[App] Scene loaded: Lexiburst-MainMenu"
  "[LevelState][SetActiveLevel][LX-319] -> name: level-002"
  "[App] Scene loaded: Lexiburst-Gameplay2D"
  "[Gameplay] Ready to play")
