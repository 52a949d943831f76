# Starts the game headless twice on one fresh folder. The packaged remote
# configuration switches telemetry on, so the first start reports its first
# load time and the second its subsequent one, each as the playable
# notification is made; neither falls back nor logs a telemetry error.
#   cmake -DGAME=... -DDATA=... -P check_telemetry_load_time.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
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

function(expect_clean_telemetry)
  foreach(unwanted "Invalid startup time" "[Error] [BFNSDK][Telemetry]" "[Exception] [BFNSDK][Telemetry]")
    string(FIND "${out}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the log says \"${unwanted}\"")
    endif()
  endforeach()
endfunction()

set(sink "[BFNSDK][Analytics]<BrightfenAnalyticsSink> Event ")

run_game()
expect_in_order("${out}" "${sink}\"Telemetry_First_Load_Time\"" "[HostBuilder] TelemetryNotifyPlayableGame")
expect_clean_telemetry()

run_game()
expect_in_order("${out}" "${sink}\"Telemetry_Subsequent_Load_Time\"" "[HostBuilder] TelemetryNotifyPlayableGame")
# The first start's records go up with this start's upload: only the sink's
# own line would be a second report.
string(FIND "${out}" "${sink}\"Telemetry_First_Load_Time\"" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the second start reported a first load time")
endif()
expect_clean_telemetry()
