# The packaged game settings ask for reminders, and the desktop's push service
# takes them: the categories are set up, and each packaged reminder is
# scheduled and then logged by the desktop's notification stand-in.
#   cmake -DGAME=... -DDATA=... -P check_local_notifications.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --frames 420 --data-dir "${DATA}" --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
expect_in_order("${out}" "[OnConfigChanged][LX-513] -> config.categories: 2")
string(REGEX MATCH "\\[OnConfigChanged\\]\\[LX-513\\] -> config\\.notifications: ([0-9]+)" found "${out}")
if(NOT found OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "the log names no packaged reminders")
endif()
set(reminders ${CMAKE_MATCH_1})
# Each scheduling line is followed at once by the stand-in's line.
string(REGEX MATCHALL "\\[ScheduleLocalNotificationCmd\\]\\[LX-513\\] -> [^\n]*\n[^\n]*\\[Desktop\\] Notification [0-9]+ scheduled for [^\n]*"
       pairs "${out}")
list(LENGTH pairs scheduled)
if(NOT scheduled EQUAL reminders)
  message(FATAL_ERROR "${reminders} reminders packaged, ${scheduled} scheduled and logged by the desktop")
endif()
if(out MATCHES "\\[Error\\][^\n]*(LX-513|LocalNotification|PushNotifications)")
  message(FATAL_ERROR "the reminders logged an error")
endif()
