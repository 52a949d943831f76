# The end of a round of the first built-in level, played from a prepared
# saved round (see prepared_level_round.cmake) with one scripted word:
#   MODE=fail  1 move left, the mission far off: the round fails, the level
#              counts an attempt and no saved round remains; the revive offer
#              stays open, so its life is owed until the next start charges it;
#   MODE=win   the mission one word short: the round is won and the chapter
#              progress moves on to the second level.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DMODE=fail|win -P check_level_end.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
if(MODE STREQUAL "fail")
  write_prepared_round(19 1 40)
elseif(MODE STREQUAL "win")
  write_prepared_round(10 10 149)
else()
  message(FATAL_ERROR "MODE must be fail or win, not \"${MODE}\"")
endif()
file(WRITE "${SCRIPT}" "# \"cat\" along the top row of the saved board\n1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n")
run_scripted_game(3000 out)
if(NOT out MATCHES "\\[Gameplay\\] Played word \"cat\"")
  message(FATAL_ERROR "the scripted word was not played")
endif()
file(READ "${DATA}/chapter-progression/chapter-progression.json" chapters)
file(READ "${DATA}/level-progression/level-progression.json" levels)

if(MODE STREQUAL "fail")
  if(NOT out MATCHES "\\[LX-319\\]\\[EndGameplayCmd\\] -> gameEndReason: Fail")
    message(FATAL_ERROR "the round did not end as a failure")
  endif()
  if(NOT out MATCHES "Game Fail!")
    message(FATAL_ERROR "the failure steps did not run")
  endif()
  if(out MATCHES "Game Success!")
    message(FATAL_ERROR "a failed round was also won")
  endif()
  if(NOT chapters MATCHES "\"encounteredLevelsData\":{\"0\":{[^}]*\"attempts\":1[,}]")
    message(FATAL_ERROR "the failure is not counted as an attempt of the first level: ${chapters}")
  endif()
  if(NOT levels MATCHES "\"sessionLevelProgression\":null")
    message(FATAL_ERROR "the failed round is still saved: ${levels}")
  endif()
  # The revive offer is left open: its life is owed, not yet charged...
  set(lives_file "${DATA}/player-lives/player-lives-progression.json")
  file(READ "${lives_file}" lives)
  if(NOT lives MATCHES "\"playerLives\":5," OR NOT lives MATCHES "\"pendingLifeLossFromLevel\":true")
    message(FATAL_ERROR "the open revive offer did not leave its life owed: ${lives}")
  endif()
  # ...until the next start charges it, once.
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --frames 420 --log-level info --data-dir "${DATA}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE second ERROR_VARIABLE second)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the second start exited with ${rc}:\n${second}")
  endif()
  file(READ "${lives_file}" lives)
  if(NOT lives MATCHES "\"playerLives\":4," OR NOT lives MATCHES "\"pendingLifeLossFromLevel\":false")
    message(FATAL_ERROR "the second start did not charge the owed life once: ${lives}")
  endif()
else()
  if(NOT out MATCHES "\\[LX-319\\]\\[EndGameplayCmd\\] -> gameEndReason: Success")
    message(FATAL_ERROR "the round did not end as a win")
  endif()
  if(NOT out MATCHES "Game Success!")
    message(FATAL_ERROR "the success steps did not run")
  endif()
  if(NOT chapters MATCHES "\"currentLevelProgress\":1[,}]")
    message(FATAL_ERROR "the chapter progress did not move on: ${chapters}")
  endif()
  if(NOT levels MATCHES "\"revives\":0,\"sessionLevelProgression\":null")
    message(FATAL_ERROR "the won round's progression was not cleared: ${levels}")
  endif()
endif()
