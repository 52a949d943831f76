# A first start on a fresh data folder plays the tutorial by script and goes
# on to the first level, and the general save remembers the tutorial.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=tutorial.script -P check_tutorial.cmake
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(3000 out)

set(expected
  "[App] Scene loaded: Lexiburst-Splash"
  "[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Done"
  "[App] Scene loaded: Lexiburst-Gameplay2D"
  "[Gameplay] Board SUNE CATR OLDI PEMB"
  "[Gameplay] Played word \"cat\""
  "[Gameplay] Board ROST PLIN EAYD GUMB"
  "[Gameplay] Played word \"play\""
  "[Gameplay] Board NODE BURK ILSH AMTE"
  # The last word already counts for the first level, with a move to spare:
  # it spends that move, and its points are the level's first.
  "[LevelState][SetActiveLevel][LX-319] -> name: level-001"
  "[Gameplay] Played word \"burst\" for 7 points; score 7, moves left 20"
  "[Gameplay] Board STARE LONET PIRED MUSAC HOTEL")
set(rest "${out}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log does not say \"${line}\" (after the lines before it)")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()

file(READ "${DATA}/general/general-progression.json" general)
if(NOT general MATCHES "\"hasCompletedTutorial\":true")
  message(FATAL_ERROR "the general save does not hold the completed tutorial: ${general}")
endif()
