# Starts the game headless twice on one fresh folder. With no game server the
# first start's records wait in the upload queue; the second start loads them,
# adds its own, and resumes the first start's session.
#   cmake -DGAME=... -DDATA=... -P check_analytics_two_starts.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
file(REMOVE_RECURSE "${DATA}")

function(run_game)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --frames 420 --data-dir "${DATA}" --bfnloglevel Info --log-level info
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  set(out "${output}" PARENT_SCOPE)
endfunction()

# The queue file's record count: the header's fifth little-endian 64-bit value.
function(queued_records result)
  set(queue "${DATA}/new_bfn_analytics_binary_queue")
  if(NOT EXISTS "${queue}")
    message(FATAL_ERROR "no upload queue at ${queue}")
  endif()
  file(READ "${queue}" hex OFFSET 32 LIMIT 8 HEX)
  set(value 0)
  foreach(byte RANGE 7 0 -1)
    math(EXPR at "${byte} * 2")
    string(SUBSTRING "${hex}" ${at} 2 pair)
    math(EXPR value "${value} * 256 + 0x${pair}")
  endforeach()
  set(${result} ${value} PARENT_SCOPE)
endfunction()

run_game()
expect_line("[BFNSDK][Analytics]<BrightfenAnalyticsSink> Loaded 0 events to queue")
queued_records(first_count)
if(first_count LESS 1)
  message(FATAL_ERROR "the first start queued no records")
endif()

run_game()
expect_line("[BFNSDK][Analytics]<BrightfenAnalyticsSink> Loaded ${first_count} events to queue")
queued_records(both_count)
file(READ "${DATA}/Analytics/AnalyticsData.json" analytics_data)
string(JSON event_counter GET "${analytics_data}" event_counter)
if(NOT both_count EQUAL event_counter)
  message(FATAL_ERROR "the queue holds ${both_count} records, the event counter says ${event_counter}")
endif()
if(NOT both_count GREATER first_count)
  message(FATAL_ERROR "the second start queued nothing (${both_count} records, ${first_count} after the first)")
endif()
if(NOT EXISTS "${DATA}/bfn_analytics_event_counts")
  message(FATAL_ERROR "no event counts at ${DATA}/bfn_analytics_event_counts")
endif()
file(READ "${DATA}/AppInfo/SessionInfoData.json" session)
string(JSON session_id GET "${session}" session_id)
if(NOT session_id EQUAL 1)
  message(FATAL_ERROR "the second start did not resume session 1:\n${session}")
endif()
