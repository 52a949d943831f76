# start_script(OUT_VAR [SCRIPT]): the script a check's run of the game is
# given, so that it gets past the start as a player would. Every start shows
# the GDPR popup, and a start with the tutorial behind it opens the main
# menu: the run agrees (agree.script) and, on such a start, plays the current
# level from the menu's Play button (menu-play.script); SCRIPT, when given,
# follows (its frames count from its own first wait-for). Which start it is
# comes from the general save in DATA, the data folder the run will use, so
# call it once the folder is prepared. With START set to "splash" the run
# stays on the splash screen (no script at all, OUT_VAR empty when SCRIPT is
# not given), with "menu" it agrees and stays in the menu. On the first start
# the start-up popups see (DATA has no popup counters yet) the packaged
# configuration asks for the notification permission after the GDPR popup:
# the run allows it (allow-notifications.script), so later starts ask
# nothing.
set(_start_script_dir "${CMAKE_CURRENT_LIST_DIR}")
function(start_script out_var)
  set(tutorial_done FALSE)
  if(EXISTS "${DATA}/general/general-progression.json")
    file(READ "${DATA}/general/general-progression.json" general)
    if(general MATCHES "\"hasCompletedTutorial\" *: *true")
      set(tutorial_done TRUE)
    endif()
  endif()
  if(START STREQUAL "splash")
    set(prelude)
  elseif(tutorial_done AND NOT START STREQUAL "menu")
    set(prelude "${_start_script_dir}/menu-play.script")
  else()
    set(prelude "${_start_script_dir}/agree.script")
  endif()
  set(text "")
  foreach(part IN LISTS prelude ARGN)
    file(READ "${part}" piece)
    if(prelude AND part STREQUAL prelude AND NOT EXISTS "${DATA}/Popups/AppStartCounters.json")
      file(READ "${_start_script_dir}/allow-notifications.script" allow)
      string(REPLACE "10 tap AgreeButton\n" "10 tap AgreeButton\n${allow}" piece "${piece}")
    endif()
    string(APPEND text "${piece}")
    if(NOT piece MATCHES "\n$")
      string(APPEND text "\n")
    endif()
  endforeach()
  if(text STREQUAL "")
    set(${out_var} "" PARENT_SCOPE)
    return()
  endif()
  set(combined "${DATA}.start.script")
  file(WRITE "${combined}" "${text}")
  set(${out_var} "${combined}" PARENT_SCOPE)
endfunction()

# with_start_script(OUT_VAR ARG...): the game's command line ARG... with its
# --script (if any) replaced by start_script's, or that one added.
function(with_start_script out_var)
  set(args ${ARGN})
  list(FIND args "--script" at)
  if(at EQUAL -1)
    start_script(script)
    if(script)
      list(APPEND args --script "${script}")
    endif()
  else()
    math(EXPR value "${at} + 1")
    list(GET args ${value} own)
    start_script(script "${own}")
    list(REMOVE_AT args ${value})
    list(INSERT args ${value} "${script}")
  endif()
  set(${out_var} "${args}" PARENT_SCOPE)
endfunction()
