# A round is saved as it is played and resumed on the next run: on a fresh
# start a scripted word on the first level's authored board is saved with
# the board it leaves, and the next run in the same data folder comes up
# with that board.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_level_autosave.cmake
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
# "ace" on the authored board (see play-a-word.script).
file(WRITE "${SCRIPT}" "1 wait-for [Gameplay] Ready to play\n30 trace 3,3 3,4 2,3\n")
run_scripted_game(3000 first)
if(NOT first MATCHES "\\[Gameplay\\] Played word \"ace\"")
  message(FATAL_ERROR "the scripted word was not played")
endif()
string(REGEX MATCHALL "\\[Gameplay\\] Board [A-Z#]+( [A-Z#]+)*" boards "${first}")
list(LENGTH boards count)
if(count LESS 2)
  message(FATAL_ERROR "the board was not logged before and after the word")
endif()
list(GET boards -1 last_board)
file(READ "${DATA}/level-progression/level-progression.json" levels)
if(NOT levels MATCHES "\"movesMade\":1,")
  message(FATAL_ERROR "the word's move is not in the saved round: ${levels}")
endif()
if(NOT levels MATCHES "\"playedWords\":\\[{\"wordPath\":null,\"word\":\"ace\"")
  message(FATAL_ERROR "the played word is not among the saved words: ${levels}")
endif()

file(WRITE "${SCRIPT}" "1 wait-for [Gameplay] Ready to play\n")
run_scripted_game(1200 second)
string(REGEX MATCH "\\[Gameplay\\] Board [A-Z#]+( [A-Z#]+)*" resumed_board "${second}")
if(NOT resumed_board STREQUAL last_board)
  message(FATAL_ERROR "the next run came up with \"${resumed_board}\", not the saved \"${last_board}\"")
endif()
