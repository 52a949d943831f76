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
  prepared_board_cells(cells)
  file(REMOVE_RECURSE "${DATA}")
  mark_tutorial_completed("${DATA}")
  file(WRITE "${DATA}/level-progression/level-progression.json"
    "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
    "\"gameRoundId\":\"6f1c2a9e-3b4d-4c5e-8f70-1a2b3c4d5e6f\",\"movesMade\":${moves_made},"
    "\"movesRemaining\":${moves_remaining},\"levelIdx\":0,\"levelName\":\"level-001\",\"score\":${score},"
    "\"combo\":0,\"sessionRevives\":0,\"coinsSpent\":0,\"targets\":[{\"value\":150,\"progress\":${score},"
    "\"targetType\":\"levelscore\",\"targetValue\":\"\"}],\"playedWords\":[],"
    "\"board\":{\"board\":{\"cells\":[${cells}]}}}}")
endfunction()
