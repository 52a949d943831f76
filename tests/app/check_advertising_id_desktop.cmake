# The desktop has no advertising-id plug-in: a start fetches the zero id,
# which is what a fresh folder already stands for, so nothing is written and
# nothing is warned about; analytics reads the zero id as tracking limited.
#   cmake -DGAME=... -DDATA=... -P check_advertising_id_desktop.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --frames 120 --data-dir "${DATA}" --bfnloglevel Verbose --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
# The zero id reads as ad tracking limited in the first start's events.
expect_line("Event \"LAT\"")
foreach(unwanted "[BFNSDK][AdvertisingId]" "AdvertisingIdPluginCallback" "[Error]" "[Exception]")
  string(FIND "${out}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the log says \"${unwanted}\"")
  endif()
endforeach()
if(EXISTS "${DATA}/AdvertisingId")
  message(FATAL_ERROR "the desktop stored an advertising id")
endif()
