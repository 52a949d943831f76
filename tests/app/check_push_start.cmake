# A desktop start with the service library logging at Info: the push module
# starts, token submission is off (no endpoint is packaged), and the token
# is asked for once and retried three times, each answered with no token.
#   cmake -DGAME=... -DDATA=... -P check_push_start.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --frames 1200 --bfnloglevel Info --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}: ${out}")
endif()
file(READ "${DATA}/lexiburst.log" log)
message("${log}")
expect_in_order("${log}" "Push token submission is off: no push-service endpoint is set" "Init in progress")
string(REGEX MATCHALL "\\[Desktop\\] No push token on the desktop" asked "${log}")
list(LENGTH asked count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "the token was asked for ${count} times, not once and three retries")
endif()
