# write_prepared_round(MOVES_MADE MOVES_REMAINING SCORE): puts into DATA a
# saved round of the first built-in level (its name, the score mission of
# 150 at SCORE) on a board of known letters, top row first:
#   C A T S E
#   R O D E N
#   P I L A M
#   B U G H T
#   W E S O R
# "cat" lies along the top row.
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
# The prepared board's cells, top row first, as the saved round's JSON
# array members; another board's rows may follow out_var.
function(prepared_board_cells out_var)
  set(rows "catse;roden;pilam;bught;wesor")
  if(ARGC GREATER 1)
    set(rows "${ARGV1}")
  endif()
  set(cells "")
  set(row 0)
  foreach(letters IN LISTS rows)
    string(LENGTH "${letters}" width)
    math(EXPR last "${width} - 1")
    foreach(column RANGE ${last})
      string(SUBSTRING "${letters}" ${column} 1 letter)
      if(cells)
        string(APPEND cells ",")
      endif()
      string(APPEND cells "{\"row\":${row},\"column\":${column},\"letters\":\"${letter}\",\"locked\":false,"
                          "\"blocksFallingTiles\":false,\"cellMechanics\":null,\"tileMechanics\":null,"
                          "\"forceNullTileData\":false}")
    endforeach()
    math(EXPR row "${row} + 1")
  endforeach()
  set(${out_var} "${cells}" PARENT_SCOPE)
endfunction()

function(write_prepared_round moves_made moves_remaining score)
  write_prepared_level_round(0 level-001 150 ${moves_made} ${moves_remaining} ${score})
endfunction()

# write_prepared_level_round(INDEX NAME MISSION MOVES_MADE MOVES_REMAINING
# SCORE [ROWS]): as write_prepared_round, for the built-in level of that
# 0-based index and name whose score mission is MISSION, on the board of
# ROWS (prepared_board_cells' rows, top row first; the 5x5 board above
# without them). A later level also puts the chapter progress at it.
function(write_prepared_level_round index name mission moves_made moves_remaining score)
  if(ARGN)
    prepared_board_cells(cells "${ARGN}")
  else()
    prepared_board_cells(cells)
  endif()
  file(REMOVE_RECURSE "${DATA}")
  mark_tutorial_completed("${DATA}")
  if(index GREATER 0)
    file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
      "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":${index},"
      "\"totalLevelProgress\":${index},\"encounteredLevelsData\":{},"
      "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
  endif()
  file(WRITE "${DATA}/level-progression/level-progression.json"
    "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
    "\"gameRoundId\":\"6f1c2a9e-3b4d-4c5e-8f70-1a2b3c4d5e6f\",\"movesMade\":${moves_made},"
    "\"movesRemaining\":${moves_remaining},\"levelIdx\":${index},\"levelName\":\"${name}\",\"score\":${score},"
    "\"combo\":0,\"sessionRevives\":0,\"coinsSpent\":0,\"targets\":[{\"value\":${mission},\"progress\":${score},"
    "\"targetType\":\"levelscore\",\"targetValue\":\"\"}],\"playedWords\":[],"
    "\"board\":{\"board\":{\"cells\":[${cells}]}}}}")
endfunction()
