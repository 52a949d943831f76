# The support desk's desktop screens, reached through the host as the game's
# code would (support-desk.script): the ticket screen shows the player's
# stored name and e-mail and sends the packaged hidden fields, the help
# centre lists the packaged questions, and both are photographed.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_support_desk.cmake
set(START menu)
set(shots support-ticket.png support-help-centre.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/Zendesk/ZendeskData.json" "{\"name\":\"Ada Lovelace\",\"email\":\"ada@example.org\"}")

run_window_game(900 out --script "${SCRIPT}")
expect_log("${out}" "\\[Desktop\\] Support request sent with 10 hidden fields" "\\[Desktop\\] Support desk closed")
if(out MATCHES "Zendesk[^\n]*(could not|missing|not provided)")
  message(FATAL_ERROR "the support desk reported a problem:\n${out}")
endif()
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
