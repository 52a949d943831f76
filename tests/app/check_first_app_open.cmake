# Starts the game headless twice on one fresh folder: only the first start is
# the app's first open, which the analytics service reports once.
#   cmake -DGAME=... -DDATA=... -P check_first_app_open.cmake
file(REMOVE_RECURSE "${DATA}")
set(line "[AnalyticsService] User funnel: first_app_open")

function(count_first_opens result)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --frames 420 --data-dir "${DATA}" --log-level info --bfnloglevel Info
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  string(FIND "${out}" "[HostServices] Analytics Service initialized" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the analytics service never started")
  endif()
  set(count 0)
  set(rest "${out}")
  string(FIND "${rest}" "${line}" at)
  while(NOT at EQUAL -1)
    math(EXPR count "${count} + 1")
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "${line}" at)
  endwhile()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

count_first_opens(first)
if(NOT first EQUAL 1)
  message(FATAL_ERROR "the first start reported the first open ${first} times")
endif()
count_first_opens(second)
if(NOT second EQUAL 0)
  message(FATAL_ERROR "the second start reported the first open ${second} times")
endif()
