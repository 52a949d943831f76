# A trace through a blocked cell plays no word. The data folder opens the
# blocked-cells level with a saved round of known letters (its four blocked
# cells keep their mechanic and hold no tile); "cat" is laid out so that only
# a path through the blocked square could spell it, and "dog" along the
# bottom row is traced afterwards in the same run, so the check cannot pass
# by the board not taking words at all.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_blocked_cell.cmake
#
# The saved board, top row first ("#" is a blocked cell):
#   S E N R O B
#   L I M A T U
#   P C # # E H
#   W U # # I L
#   B R E K S N
#   D O G Y F V
set(rows "senrob;limatu;pc##eh;wu##il;breksn;dogyfv")
set(cells "")
set(row 0)
foreach(letters IN LISTS rows)
  foreach(column RANGE 5)
    string(SUBSTRING "${letters}" ${column} 1 letter)
    if(cells)
      string(APPEND cells ",")
    endif()
    if(letter STREQUAL "#")
      string(APPEND cells "{\"row\":${row},\"column\":${column},\"letters\":\"\",\"locked\":false,"
                          "\"blocksFallingTiles\":false,\"cellMechanics\":{\"blocked\":1},\"tileMechanics\":null,"
                          "\"forceNullTileData\":true}")
    else()
      string(APPEND cells "{\"row\":${row},\"column\":${column},\"letters\":\"${letter}\",\"locked\":false,"
                          "\"blocksFallingTiles\":false,\"cellMechanics\":null,\"tileMechanics\":null,"
                          "\"forceNullTileData\":false}")
    endif()
  endforeach()
  math(EXPR row "${row} + 1")
endforeach()
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
mark_profile_introduced("${DATA}")
# Five levels done: the sixth packaged level, the blocked-cells one, is next.
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":5,\"totalLevelProgress\":5,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
file(WRITE "${DATA}/level-progression/level-progression.json"
  "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
  "\"gameRoundId\":\"2d7b9c41-5e6f-4a8b-9c0d-1e2f3a4b5c6d\",\"movesMade\":0,\"movesRemaining\":20,"
  "\"levelIdx\":5,\"levelName\":\"level-006\",\"score\":0,\"combo\":0,\"sessionRevives\":0,"
  "\"coinsSpent\":0,\"targets\":[{\"value\":250,\"progress\":0,\"targetType\":\"levelscore\","
  "\"targetValue\":\"\"}],\"playedWords\":[],\"board\":{\"board\":{\"cells\":[${cells}]}}}}")
file(WRITE "${SCRIPT}"
  "# \"cat\" from C over the blocked cell to A and T\n"
  "1 wait-for [Gameplay] Ready to play\n"
  "30 trace 2,1 2,2 1,3 1,4\n"
  "# then \"dog\" along the bottom row\n"
  "300 trace 5,0 5,1 5,2\n")

include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(3000 out)
if(NOT out MATCHES "\\[Gameplay\\] Board SENROB LIMATU PC##EH WU##IL BREKSN DOGYFV")
  message(FATAL_ERROR "the saved board with its blocked cells was not resumed")
endif()
if(NOT out MATCHES "\\[Gameplay\\] Played word \"dog\" for [0-9]+ points; score [0-9]+, moves left 19")
  message(FATAL_ERROR "the control word did not play as the first word of the round")
endif()
if(out MATCHES "\\[Gameplay\\] Played word \"cat\"")
  message(FATAL_ERROR "a word was played through a blocked cell")
endif()
string(REGEX MATCHALL "\\[Gameplay\\] Played word" played "${out}")
list(LENGTH played count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected only the control word to play, saw ${count} words")
endif()
