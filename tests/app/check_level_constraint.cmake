# A constrained level refuses the words it bans. The data folder opens the
# eleventh packaged level, which bans three-letter words, with a saved round
# of known letters: "cat" along the top row is refused, and "cats" over the
# same tiles, traced afterwards in the same run, plays as the round's first
# word, so the check cannot pass by the board not taking words at all.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_level_constraint.cmake
#
# The saved board, top row first:
#   C A T S E R
#   O D E N P I
#   L A M B U G
#   H T W E O R
#   D I V E K L
#   M O N Y F A
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
prepared_board_cells(cells "catser;odenpi;lambug;htweor;divekl;monyfa")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
mark_profile_introduced("${DATA}")
# Ten levels done: the eleventh, with no words of three letters, is next.
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":10,\"totalLevelProgress\":10,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
file(WRITE "${DATA}/level-progression/level-progression.json"
  "{\"version\":\"0.1.0\",\"revives\":0,\"sessionLevelProgression\":{"
  "\"gameRoundId\":\"8a41c7d2-6b3e-4f59-a0c1-2d3e4f5a6b7c\",\"movesMade\":0,\"movesRemaining\":18,"
  "\"levelIdx\":10,\"levelName\":\"level-011\",\"score\":0,\"combo\":0,\"sessionRevives\":0,"
  "\"coinsSpent\":0,\"targets\":[{\"value\":350,\"progress\":0,\"targetType\":\"levelscore\","
  "\"targetValue\":\"\"},{\"value\":5,\"progress\":0,\"targetType\":\"collectable\",\"targetValue\":\"Ice\"}],"
  "\"playedWords\":[],\"board\":{\"board\":{\"cells\":[${cells}]}}}}")
file(WRITE "${SCRIPT}"
  "# \"cat\", three letters, along the top row\n"
  "1 wait-for [Gameplay] Ready to play\n"
  "30 trace 0,0 0,1 0,2\n"
  "# then \"cats\" over the same tiles and one more\n"
  "300 trace 0,0 0,1 0,2 0,3\n")

include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(3000 out)
if(NOT out MATCHES "\\[Gameplay\\] Board CATSER ODENPI LAMBUG HTWEOR DIVEKL MONYFA")
  message(FATAL_ERROR "the saved board of the constrained level was not resumed")
endif()
if(NOT out MATCHES "\\[LevelState\\]\\[SetActiveLevel\\]\\[LX-319\\] -> name: level-011")
  message(FATAL_ERROR "the constrained level was not the one opened")
endif()
if(NOT out MATCHES "\\[Gameplay\\] Played word \"cats\" for [0-9]+ points; score [0-9]+, moves left 17")
  message(FATAL_ERROR "the control word did not play as the first word of the round")
endif()
if(out MATCHES "\\[Gameplay\\] Played word \"cat\"")
  message(FATAL_ERROR "the level played a three-letter word it bans")
endif()
