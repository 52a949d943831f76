# What the checks that photograph the game share.
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")

# run_window_game(FRAMES OUT [ARG...]): the game on DATA in DIR, past the start
# (start_script.cmake), with --seed 7 and the log at info; in a window on a
# virtual display with XVFB_RUN, else off-screen. Echoes what it printed, fails
# the check when it exits non-zero, and puts its output in OUT.
function(run_window_game frames out_var)
  with_start_script(game "${GAME}" --seed 7 --frames ${frames} --data-dir "${DATA}" --log-level info ${ARGN})
  if(XVFB_RUN)
    set(command "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game})
  else()
    set(command "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# clear_screenshots(SHOT...): DIR made, with none of the SHOTs left in it
# from an earlier run, so each one the check finds is this run's.
function(clear_screenshots)
  file(MAKE_DIRECTORY "${DIR}")
  foreach(shot IN LISTS ARGN)
    file(REMOVE "${DIR}/${shot}")
  endforeach()
endfunction()

# expect_png_screenshots(SHOT...): each is a PNG in DIR.
function(expect_png_screenshots)
  foreach(shot IN LISTS ARGN)
    if(NOT EXISTS "${DIR}/${shot}")
      message(FATAL_ERROR "no screenshot at ${DIR}/${shot}")
    endif()
    file(READ "${DIR}/${shot}" head LIMIT 8 HEX)
    if(NOT head STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${DIR}/${shot} is not a PNG")
    endif()
  endforeach()
endfunction()

# expect_each_shot_differs(SHOT...): no screenshot holds the picture of the one
# before it.
function(expect_each_shot_differs)
  set(previous "")
  foreach(shot IN LISTS ARGN)
    file(SHA256 "${DIR}/${shot}" picture)
    if(picture STREQUAL previous)
      message(FATAL_ERROR "${shot} shows the same picture as the step before it")
    endif()
    set(previous "${picture}")
  endforeach()
endfunction()

# expect_log(OUT REGEX...): the output matches each.
function(expect_log out)
  foreach(line IN LISTS ARGN)
    if(NOT out MATCHES "${line}")
      message(FATAL_ERROR "the log does not say \"${line}\"")
    endif()
  endforeach()
endfunction()
