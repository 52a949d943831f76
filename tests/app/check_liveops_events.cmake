# The live-ops panel over the menu, twice on one data folder: first with the
# fixture server, which answers the events and the catalogue, then with the
# server refused, when the same events and sections come from the files the
# first run left (LiveOps/v2/eventsX.json, LiveOps/shop.json).
#   cmake -DGAME=lexiburst -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/events -DSCRIPT=... -DDATA=... -DDIR=...
#         [-DXVFB_RUN=...] -P check_liveops_events.cmake
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
set(START menu)
set(online liveops-events.png)
set(offline liveops-events-offline.png)
file(MAKE_DIRECTORY "${DIR}")
file(REMOVE "${DIR}/${online}" "${DIR}/${offline}")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
set(game "${GAME}")

# The panel's lines without the time each event has left, which runs on.
function(panel_lines out out_var)
  string(REGEX MATCHALL "\\[LiveOpsDebug\\] [^\n]*" lines "${out}")
  list(FILTER lines EXCLUDE REGEX "Panel opened")
  list(TRANSFORM lines REPLACE "(\\[[a-z_, ]+\\]) [^\n]*$" "\\1")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()

set(GAME "${FIXTURE_SERVER};${FIXTURES};--;${game}")
run_window_game(1500 first --script "${SCRIPT}")
expect_png_screenshots(${online})
expect_log("${first}"
  "\\[FixtureServer\\] POST /api/v3/events/current "
  "\\[FixtureServer\\] POST /api/v3/catalog "
  "\\[BFNLiveOps\\] Init request was successful, request shop from server\\."
  "\\[LiveOpsDebug\\] Events: 2"
  "\\[LiveOpsDebug\\]   race_week \\[race\\] 2d 03h"
  "\\[LiveOpsDebug\\]   card_album \\[collection\\] 5h 30m"
  "\\[LiveOpsDebug\\]   album_intro at 1"
  "\\[LiveOpsDebug\\]   gems: 2 items\n"
  "\\[LiveOpsDebug\\]     store: gems_small, gems_large, gems_large_sale\n"
  "\\[LiveOpsDebug\\]   coins: 1 item\n")
if(NOT EXISTS "${DATA}/LiveOps/v2/eventsX.json" OR NOT EXISTS "${DATA}/LiveOps/shop.json")
  message(FATAL_ERROR "the first run left no events or catalogue cache")
endif()
panel_lines("${first}" first_lines)

file(READ "${SCRIPT}" script)
string(REPLACE "${online}" "${offline}" script "${script}")
file(WRITE "${DATA}.offline.script" "${script}")
set(GAME "${FIXTURE_SERVER};--refuse;${FIXTURES};--;${game}")
run_window_game(1500 second --script "${DATA}.offline.script")
expect_png_screenshots(${offline})
expect_log("${second}"
  "\\[BFNLiveOps\\]\\[Events\\]  Token is busy\\."
  "\\[BFNLiveOps\\]\\[Events\\] Server is not accessed\\."
  "\\[BFNLiveOps\\]\\[Events\\] Return cached data\\."
  "\\[BFNLiveOps\\] Init request in progress, load shop from cache\\.")
if(second MATCHES "\\[FixtureServer\\]")
  message(FATAL_ERROR "the refused run reached the fixture server")
endif()
panel_lines("${second}" second_lines)
if(NOT first_lines STREQUAL second_lines)
  message(FATAL_ERROR "the offline panel differs:\n${first_lines}\nagainst\n${second_lines}")
endif()
