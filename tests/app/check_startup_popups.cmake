# Two starts on one fresh data folder, with the service library at Info.
# The first asks for the notification permission (the packaged "popups"
# record shows it at the first app start) and is answered "Don't allow";
# the second, with notifications denied, shows the retry popup, whose
# "Settings" opens the system's notification settings. The counters file
# then holds two app starts for both notification popups.
#   cmake -DGAME=... -DDATA=... -DDIR=... -DFIRST=... -DSECOND=... [-DXVFB_RUN=...] -P check_startup_popups.cmake
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
set(shots startup-popups-permission.png startup-popups-retry.png)
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
# The scripts answer the GDPR popup themselves.
set(START splash)

run_window_game(900 first --script "${FIRST}" --bfnloglevel Info)
expect_log("${first}" "\\[Desktop\\] Native popup: Allow notifications\\?" "ShouldShow \"Allow_Notifications\": True")
if(first MATCHES "\\[Script\\] [^\n]*(error|fail)")
  message(FATAL_ERROR "the first start's script did not run through")
endif()

run_window_game(900 second --script "${SECOND}" --bfnloglevel Info)
expect_log("${second}" "PermissionStatus: Denied should be in \\[Denied\\]"
           "\\[Desktop\\] Native popup: Notifications not Available"
           "\\[Desktop\\] Notification settings would open here")
if(second MATCHES "\\[Script\\] [^\n]*(error|fail)")
  message(FATAL_ERROR "the second start's script did not run through")
endif()
if(second MATCHES "\\[Desktop\\] Native popup: Allow notifications\\?")
  message(FATAL_ERROR "the permission was asked for again at the second start")
endif()
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})

set(counters "${DATA}/Popups/AppStartCounters.json")
if(NOT EXISTS "${counters}")
  message(FATAL_ERROR "no popup counters at ${counters}")
endif()
file(READ "${counters}" text)
foreach(name Allow_Notifications PushNotifications_Retry_OptIn)
  string(JSON count ERROR_VARIABLE missing GET "${text}" app_starts_since_registration ${name})
  if(missing OR NOT count EQUAL 2)
    message(FATAL_ERROR "${name} counted ${count} app starts, not 2: ${text}")
  endif()
endforeach()
