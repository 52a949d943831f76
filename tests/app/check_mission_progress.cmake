# Plays a scripted word on a level whose one mission is a score (the
# gameplay scene's own level has one) and checks that the mission advanced by
# the word's points, as the log tells it.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_mission_progress.cmake
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(3000 out)
if(NOT out MATCHES "\\[Gameplay\\] Played word \"[a-z]+\" for ([0-9]+) points")
  message(FATAL_ERROR "the script played no word")
endif()
set(points "${CMAKE_MATCH_1}")
if(NOT out MATCHES "MissionManager: Mission 'Collect ([0-9]+) ([0-9]+)' progress updated: 0 -> ([0-9]+)/([0-9]+)")
  message(FATAL_ERROR "the log tells no mission's progress")
endif()
# A score mission's title names its amount twice.
if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2 OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_4)
  message(FATAL_ERROR "the mission that advanced is not a score mission")
endif()
if(NOT CMAKE_MATCH_3 EQUAL points)
  message(FATAL_ERROR "the score mission advanced to ${CMAKE_MATCH_3}, the word scored ${points}")
endif()
string(REGEX MATCHALL "MissionManager: Mission '[^']*' progress updated" updates "${out}")
list(LENGTH updates count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one word advanced the missions ${count} times")
endif()
