# Plays one word on the seeded board through a scripted drag and checks that
# it scores and that the board refills.
#   cmake -DGAME=... -DWORDS=... -DDICT=... -DDATA=... -DSEED=N -DSCRIPT=...
#         [-DXVFB_RUN=... -DOUT=board.png -DBEFORE=before.png] [-DFULL=ON] -P check_scripted_play.cmake
#
# With FULL the game runs as on a full disk: no file it writes may grow past
# zero bytes (the kernel refuses the write, as it would with no space left),
# so neither the dictionaries' copies nor any save can be written.
#
# A first run (headless) reads the board the seed gives from the log; the word
# finder lists its three-letter words; the first of them that can be traced
# becomes a drag script in reference units. The second run plays the script
# (under XVFB_RUN in a window, writing the last frame to OUT).
#
# The cells' screen points come from the view the game logs once it has
# fitted its camera to the board ("[Gameplay] View centre (x, y),
# orthographic size s"): cell (row, column) of a 5 x 5 board (the first
# level of the built-in chapter set) sits at world (column, 5 - row). SIZE
# (WxH, default 540x960) is the window both runs have.

include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")

set(rows 5)
set(columns 5)
# The drag starts half a second after the board is ready to play. A headless run is
# not paced, so it is given frames to spare for the word list that loads
# beside it; a window run is paced at 60 frames a second, and without a
# server the levels come only after the host's five-second time-out.
set(start_frame 30)
set(headless_frames 3000)
set(window_frames 800)

if(NOT SIZE)
  set(SIZE 540x960)
endif()
string(REPLACE "x" ";" screen "${SIZE}")
list(GET screen 0 screen_width)
list(GET screen 1 screen_height)

function(run_game out_var)
  set(game "${GAME}" --seed "${SEED}" --data-dir "${DATA}" --log-level info --window-size ${SIZE} ${ARGN})
  if(FULL)
    # Ignored, the signal a refused write would raise leaves the write failing
    # with an error instead of killing the game. Set right before the game
    # starts: cmake -E env would give the signal its default back. (Lines,
    # not ";": that would split the CMake list.)
    set(game sh -c "trap '' XFSZ\nulimit -f 0\nexec \"$@\"" sh ${game})
  endif()
  if(XVFB_RUN AND RUN_IN_WINDOW)
    set(command "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game})
  else()
    set(command "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game} --headless)
  endif()
  file(REMOVE_RECURSE "${DATA}")
  mark_tutorial_completed("${DATA}")
  with_start_script(command ${command})
  execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The board, top row first, as a list of rows of lower-case letters.
function(boards_in text out_var)
  string(REGEX MATCHALL "\\[Gameplay\\] Board [A-Z ]+" lines "${text}")
  set(boards "")
  foreach(line IN LISTS lines)
    string(REPLACE "[Gameplay] Board " "" board "${line}")
    string(STRIP "${board}" board)
    string(TOLOWER "${board}" board)
    list(APPEND boards "${board}")
  endforeach()
  set(${out_var} "${boards}" PARENT_SCOPE)
endfunction()

function(letter_at board row column out_var)
  string(REPLACE " " ";" board_rows "${board}")
  list(GET board_rows ${row} letters)
  string(SUBSTRING "${letters}" ${column} 1 letter)
  set(${out_var} "${letter}" PARENT_SCOPE)
endfunction()

# Cells as "row,column" that spell the word through neighbours, or "".
function(trace_word board word out_var)
  string(SUBSTRING "${word}" 0 1 first)
  string(SUBSTRING "${word}" 1 1 second)
  string(SUBSTRING "${word}" 2 1 third)
  math(EXPR last_row "${rows} - 1")
  math(EXPR last_column "${columns} - 1")
  foreach(r0 RANGE ${last_row})
    foreach(c0 RANGE ${last_column})
      letter_at("${board}" ${r0} ${c0} l0)
      if(NOT l0 STREQUAL first)
        continue()
      endif()
      foreach(d1 "-1,-1" "-1,0" "-1,1" "0,-1" "0,1" "1,-1" "1,0" "1,1")
        string(REPLACE "," ";" step1 "${d1}")
        list(GET step1 0 dr1)
        list(GET step1 1 dc1)
        math(EXPR r1 "${r0} + ${dr1}")
        math(EXPR c1 "${c0} + ${dc1}")
        if(r1 LESS 0 OR c1 LESS 0 OR r1 GREATER last_row OR c1 GREATER last_column)
          continue()
        endif()
        letter_at("${board}" ${r1} ${c1} l1)
        if(NOT l1 STREQUAL second)
          continue()
        endif()
        foreach(d2 "-1,-1" "-1,0" "-1,1" "0,-1" "0,1" "1,-1" "1,0" "1,1")
          string(REPLACE "," ";" step2 "${d2}")
          list(GET step2 0 dr2)
          list(GET step2 1 dc2)
          math(EXPR r2 "${r1} + ${dr2}")
          math(EXPR c2 "${c1} + ${dc2}")
          if(r2 LESS 0 OR c2 LESS 0 OR r2 GREATER last_row OR c2 GREATER last_column)
            continue()
          endif()
          if(r2 EQUAL r0 AND c2 EQUAL c0)
            continue()
          endif()
          letter_at("${board}" ${r2} ${c2} l2)
          if(l2 STREQUAL third)
            set(${out_var} "${r0},${c0};${r1},${c1};${r2},${c2}" PARENT_SCOPE)
            return()
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/board_view.cmake)

# 1. The board the seed gives.
# (A script that only waits for it keeps the frames from running out first.)
file(WRITE "${SCRIPT}.wait" "1 wait-for [Gameplay] Ready to play\n")
run_game(first_log --frames ${headless_frames} --script "${SCRIPT}.wait")
boards_in("${first_log}" first_boards)
list(LENGTH first_boards count)
if(count EQUAL 0)
  message(FATAL_ERROR "the first run logged no full board")
endif()
list(GET first_boards 0 board)
read_view("${first_log}")

# 2. Its three-letter words, and the first that can be traced.
string(REPLACE " " "\n" board_text "${board}")
file(WRITE "${SCRIPT}.board" "${board_text}\n")
execute_process(COMMAND "${WORDS}" find --dict "${DICT}" --board "${SCRIPT}.board" --min 3 --max 3
                RESULT_VARIABLE rc OUTPUT_VARIABLE found ERROR_VARIABLE error)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the word finder failed: ${error}")
endif()
string(REPLACE "\n" ";" lines "${found}")
set(words "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[a-z][a-z][a-z]$")
    list(APPEND words "${line}")
  endif()
endforeach()
set(path "")
foreach(candidate IN LISTS words)
  trace_word("${board}" "${candidate}" path)
  if(path)
    set(word "${candidate}")
    break()
  endif()
endforeach()
if(NOT path)
  message(FATAL_ERROR "no three-letter word can be traced on ${board}")
endif()
message("board ${board}: tracing \"${word}\" through ${path}")

# 3. The drag: down on the first cell, held a frame, then through the
# halfway points to each next cell, and up on the last.
set(script "# ${word} on the board of seed ${SEED}: ${board}\n1 wait-for [Gameplay] Ready to play\n")
append_drag(script "${path}" ${start_frame})
# Headless frames are not paced, and the refill's board comes from a worker
# thread: a count of frames says nothing of how long the worker had. So a
# headless run waits for the played word and the board after it, then quits;
# its frames only bound a run that hangs. (A window run is paced, and its last
# frame is the one photographed.)
set(wait_for_refill OFF)
if(NOT (XVFB_RUN OR OUT))
  set(wait_for_refill ON)
  string(REGEX MATCH "([0-9]+) up [0-9]+ [^\n]*\n$" up_line "${script}")
  math(EXPR after_up "${CMAKE_MATCH_1} + 1")
  string(APPEND script "${after_up} wait-for [Gameplay] Played word\n1 wait-for [Gameplay] Board\n1 quit\n")
endif()
file(WRITE "${SCRIPT}" "${script}")
message("${script}")

# 4. Played: the word scores, and a new full board follows.
set(RUN_IN_WINDOW ON)
set(frames ${headless_frames})
if(XVFB_RUN)
  set(frames ${window_frames})
elseif(wait_for_refill)
  set(frames 60000)
endif()
if(OUT)
  file(REMOVE "${OUT}")
  run_game(second_log --frames ${frames} --script "${SCRIPT}" --screenshot "${OUT}")
else()
  run_game(second_log --frames ${frames} --script "${SCRIPT}")
endif()
if(NOT second_log MATCHES "\\[Gameplay\\] Played word \"${word}\" for ([0-9]+) points; score ([0-9]+)")
  message(FATAL_ERROR "the log does not say \"${word}\" was played")
endif()
if(CMAKE_MATCH_1 LESS_EQUAL 0 OR NOT CMAKE_MATCH_2 EQUAL CMAKE_MATCH_1)
  message(FATAL_ERROR "\"${word}\" scored ${CMAKE_MATCH_1}, and the score is ${CMAKE_MATCH_2}")
endif()
boards_in("${second_log}" second_boards)
list(LENGTH second_boards count)
if(count LESS 2)
  message(FATAL_ERROR "no new full board after the word")
endif()
list(GET second_boards 0 before)
list(GET second_boards -1 after)
if(NOT before STREQUAL board)
  message(FATAL_ERROR "the seeded board changed between runs: ${board}, then ${before}")
endif()
if(after STREQUAL before)
  message(FATAL_ERROR "the board did not change after the word")
endif()
if(FULL AND NOT second_log MATCHES "File too large")
  message(FATAL_ERROR "the run was meant to find its writes refused, and the log shows none")
endif()
if(OUT AND NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()

# 5. With LETTER_SEARCH: the played level is the packaged LEVEL, and every
# refill went through the letter search, whose last printed grid is the
# board the log shows after the word.
if(LETTER_SEARCH)
  if(NOT second_log MATCHES "\\[SetActiveLevel\\][^\n]*name: ${LEVEL},")
    message(FATAL_ERROR "the run did not play the packaged level ${LEVEL}")
  endif()
  string(REGEX MATCHALL "\\[Gameplay\\] Played word" played "${second_log}")
  string(REGEX MATCHALL "GRID -> (\n[a-z*!.]+)+" grids "${second_log}")
  list(LENGTH played played_count)
  list(LENGTH grids grid_count)
  if(grid_count LESS played_count OR grid_count EQUAL 0)
    message(FATAL_ERROR "${played_count} words played but ${grid_count} letter-search grids printed")
  endif()
  list(GET grids -1 last_grid)
  string(REPLACE "GRID -> \n" "" last_grid "${last_grid}")
  string(REPLACE "\n" " " last_grid "${last_grid}")
  if(NOT last_grid STREQUAL after)
    message(FATAL_ERROR "the letter search printed ${last_grid}, and the board then showed ${after}")
  endif()
  message("${grid_count} letter-search grids for ${played_count} words; the last is the board after the word")
endif()
