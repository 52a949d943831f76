# A first start stopped by --frames after the second word of level 1 (in
# first-play.script), then started again: the menu's Play resumes level 1 on
# the board the second word left, with its score of 32 (the tutorial's last
# word among it) and 18 moves left, so the third word goes on from them, with the combo the first two long words
# started: it scores the 17 points the uninterrupted play gives it.
#   cmake -DGAME=... -DDATA=... -DFIRST=first-play.script -DSCRIPT=... -P check_first_play_resume.cmake
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
file(REMOVE_RECURSE "${DATA}")
set(third_word "punnet")
set(saved_score 32)
set(saved_moves 18)
set(third_points 17)

# The play up to the third word: its board's wait-for is the last line kept.
file(READ "${FIRST}" play)
string(FIND "${play}" "# ${third_word}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FIRST} does not play \"${third_word}\"")
endif()
string(SUBSTRING "${play}" 0 ${at} before)
string(SUBSTRING "${play}" ${at} -1 after)
if(NOT before MATCHES "wait-for (\\[Gameplay\\] Board [A-Z ]+)\n$")
  message(FATAL_ERROR "${FIRST} does not wait for the board before \"${third_word}\"")
endif()
set(board_line "${CMAKE_MATCH_1}")
if(NOT after MATCHES "^# ${third_word}\n[0-9]+ (trace [0-9, ]+)\n")
  message(FATAL_ERROR "${FIRST} does not trace \"${third_word}\"")
endif()
set(trace "${CMAKE_MATCH_1}")

# The play agrees to the splash's popup itself: no start script before it.
file(WRITE "${SCRIPT}" "${before}")
set(START splash)
run_scripted_game(3000 stopped)
unset(START)
string(FIND "${stopped}" "${board_line}" reached)
if(reached EQUAL -1)
  message(FATAL_ERROR "the stopped run did not reach the board before \"${third_word}\"")
endif()
if(NOT stopped MATCHES "\\[Gameplay\\] Played word \"[a-z]+\" for [0-9]+ points; score ${saved_score}, moves left ${saved_moves}\n")
  message(FATAL_ERROR "the stopped run's second word did not leave a score of ${saved_score} and ${saved_moves} moves")
endif()
if(stopped MATCHES "Played word \"${third_word}\"")
  message(FATAL_ERROR "the stopped run went past its second word")
endif()
file(READ "${DATA}/level-progression/level-progression.json" levels)
if(NOT levels MATCHES "\"movesRemaining\":${saved_moves},\"levelIdx\":0,\"levelName\":\"level-001\",\"score\":${saved_score},")
  message(FATAL_ERROR "the stopped round is not saved with its score: ${levels}")
endif()

# The run starts as run_scripted_game starts a later start: through the
# menu's Play, into the round left open. The scene's word list loads beside
# the board: the trace waits for both.
file(WRITE "${SCRIPT}" "1 wait-for [Gameplay] Ready to play\n30 ${trace}\n")
run_scripted_game(2000 resumed)
string(FIND "${resumed}" "${board_line}" resumed_board)
if(resumed_board EQUAL -1)
  message(FATAL_ERROR "the resumed round does not come up with \"${board_line}\"")
endif()
math(EXPR moves_left "${saved_moves} - 1")
if(NOT resumed MATCHES "\\[Gameplay\\] Played word \"${third_word}\" for ([0-9]+) points; score ([0-9]+), moves left ${moves_left}")
  message(FATAL_ERROR "the resumed round's third word did not leave ${moves_left} moves")
endif()
if(NOT CMAKE_MATCH_1 EQUAL third_points)
  message(FATAL_ERROR "the resumed round's \"${third_word}\" scored ${CMAKE_MATCH_1} points, not the uninterrupted play's ${third_points}")
endif()
math(EXPR expected "${saved_score} + ${third_points}")
if(NOT CMAKE_MATCH_2 EQUAL expected)
  message(FATAL_ERROR "the resumed round's score went from ${saved_score} to ${CMAKE_MATCH_2}, not ${expected}")
endif()
