# Resumes a saved round of the first built-in level: the data folder holds
# its level in progress (the same level name, a board of known letters,
# 3 moves left, the score mission at 40), the board comes up with those
# letters, and a scripted word then leaves 2 moves. The level's record with
# its move budget is written into the chapter progression.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_level_resume.cmake
#
# The saved board, top row first:
#   C A T S E
#   R O D E N
#   P I L A M
#   B U G H T
#   W E S O R
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
prepared_board_cells(cells)
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/level-progression/level-progression.json"
  "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
  "\"gameRoundId\":\"6f1c2a9e-3b4d-4c5e-8f70-1a2b3c4d5e6f\",\"movesMade\":17,\"movesRemaining\":3,"
  "\"levelIdx\":0,\"levelName\":\"level-001\",\"score\":40,\"combo\":0,\"sessionRevives\":0,"
  "\"coinsSpent\":0,\"targets\":[{\"value\":150,\"progress\":40,\"targetType\":\"levelscore\","
  "\"targetValue\":\"\"}],\"playedWords\":[],\"board\":{\"board\":{\"cells\":[${cells}]}}}}")
file(WRITE "${SCRIPT}" "# \"cat\" along the top row of the saved board\n1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n")

include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(3000 out)
if(NOT out MATCHES "\\[Gameplay\\] Board CATSE RODEN PILAM BUGHT WESOR")
  message(FATAL_ERROR "the saved board was not resumed")
endif()
if(NOT out MATCHES "\\[Gameplay\\] Played word \"cat\" for ([0-9]+) points; score [0-9]+, moves left 2")
  message(FATAL_ERROR "the scripted word did not leave 2 of the 3 saved moves")
endif()
set(points "${CMAKE_MATCH_1}")
math(EXPR expected "40 + ${points}")
if(NOT out MATCHES "progress updated: [0-9.]+ -> ${expected}/150")
  message(FATAL_ERROR "the score mission did not go on from its saved progress of 40")
endif()
file(READ "${DATA}/chapter-progression/chapter-progression.json" chapters)
if(NOT chapters MATCHES "\"encounteredLevelsData\":{\"0\":{[^}]*\"maxMoves\":20")
  message(FATAL_ERROR "the level's record with its budget is not in the chapter progression: ${chapters}")
endif()
# The round goes on being saved: the word's move is in the level in progress.
file(READ "${DATA}/level-progression/level-progression.json" levels)
if(NOT levels MATCHES "\"gameRoundId\":\"6f1c2a9e-3b4d-4c5e-8f70-1a2b3c4d5e6f\",\"movesMade\":18,\"movesRemaining\":2,")
  message(FATAL_ERROR "the played word is not in the saved level in progress: ${levels}")
endif()
if(NOT levels MATCHES "\"playedWords\":\\[{\"wordPath\":null,\"word\":\"cat\"")
  message(FATAL_ERROR "the played word is not among the saved words: ${levels}")
endif()
