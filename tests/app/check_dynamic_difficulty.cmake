# Starts the first built-in level in a fresh data folder (the tutorial
# behind it) and plays one word:
# the start saves the difficulty window and gives the level its difficulty
# key in its record, and the word leaves one move fewer than the budget of
# that key's entry.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DLEVEL=.../content/levels/level-001.json -P check_dynamic_difficulty.cmake
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${SCRIPT}" "# \"star\" along the top row of the first level\n1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2 0,3\n")

include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(1200 out)

set(window_file "${DATA}/dynamic-difficulty/dynamic-difficulty.json")
if(NOT EXISTS "${window_file}")
  message(FATAL_ERROR "the level start wrote no ${window_file}")
endif()
file(READ "${window_file}" window)
string(JSON rolling ERROR_VARIABLE missing GET "${window}" levelAttemptsProgression rollingLevelIndex)
if(missing OR NOT rolling EQUAL 0)
  message(FATAL_ERROR "the difficulty window of the first level does not start at 0: ${window}")
endif()

file(READ "${DATA}/chapter-progression/chapter-progression.json" chapters)
string(JSON key ERROR_VARIABLE missing GET "${chapters}" encounteredLevelsData 0 dynamicDifficultyData difficultyAssigned)
if(missing)
  message(FATAL_ERROR "the first level's record has no difficulty: ${chapters}")
endif()

# With difficulty entries the budget is the assigned entry's; without, the
# level's own and no key.
file(READ "${LEVEL}" level)
string(JSON budget GET "${level}" maxMoves)
string(JSON entries ERROR_VARIABLE no_entries LENGTH "${level}" dynamicDifficultyConfig levelDifficulties)
if(no_entries OR entries EQUAL 0)
  if(NOT key STREQUAL "")
    message(FATAL_ERROR "a level without difficulty entries was given the key ${key}")
  endif()
else()
  if(key STREQUAL "")
    message(FATAL_ERROR "the first level was given no difficulty key: ${chapters}")
  endif()
  set(found OFF)
  math(EXPR last "${entries} - 1")
  foreach(i RANGE ${last})
    string(JSON entry_key GET "${level}" dynamicDifficultyConfig levelDifficulties ${i} key)
    string(TOLOWER "${entry_key}" entry_key)
    string(TOLOWER "${key}" assigned)
    if(entry_key STREQUAL assigned AND NOT found)
      string(JSON budget GET "${level}" dynamicDifficultyConfig levelDifficulties ${i} maxMoves)
      set(found ON)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the assigned key ${key} has no entry in the level")
  endif()
endif()
math(EXPR left "${budget} - 1")
if(NOT out MATCHES "\\[Gameplay\\] Played word \"star\" for [0-9]+ points; score [0-9]+, moves left ${left}")
  message(FATAL_ERROR "the first word did not leave ${left} of the ${budget} moves of difficulty \"${key}\"")
endif()
message("difficulty \"${key}\": ${budget} moves, ${left} left after the first word")
