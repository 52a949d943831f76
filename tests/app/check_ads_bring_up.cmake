# Starts the game headless twice on one fresh data folder and checks the ads
# module's bring-up in the log of the second start.
#   cmake -DGAME=... -DDATA=... -P check_ads_bring_up.cmake
#
# The first start of an install waits up to 20 s of foreground time for a
# fetched remote configuration, which the desktop never gets: its 300 frames
# (5 s of game time) end before the providers are made. A later start does
# not wait, and the packaged remote configuration names the dummy provider
# and one slot of each kind over its units; the interstitial slot asks its
# unit at once, which the dummy provider only remembers. The own video
# provider comes up last, with no creatives to fetch.

include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")

file(REMOVE_RECURSE "${DATA}")
function(run_game out_var)
  run_headless_game(out "${GAME}" --headless --frames 300 --data-dir "${DATA}" --bfnloglevel Info --log-level info)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_count text line expected)
  string(REGEX MATCHALL "\\[BFNSDK\\]\\[Ads\\] ${line}" found "${text}")
  list(LENGTH found count)
  if(NOT count EQUAL expected)
    message(FATAL_ERROR "expected \"${line}\" ${expected} time(s), found it ${count} time(s)")
  endif()
endfunction()

function(expect_no_ads_trouble text)
  if(text MATCHES "\\[(Error|Warning|Exception)\\] [^\n]*\\[BFNSDK\\]\\[Ads\\]")
    message(FATAL_ERROR "the ads module reported trouble: ${CMAKE_MATCH_0}")
  endif()
endfunction()

run_game(first)
expect_count("${first}" "Init 5\\.6\\.0" 1)
expect_count("${first}" "Using AdProvider" 0)
expect_no_ads_trouble("${first}")

run_game(second)
expect_count("${second}" "Init 5\\.6\\.0" 1)
expect_in_order("${second}"
  "[Info] [BFNSDK][Ads] Init 5.6.0"
  "[Info] [BFNSDK][Ads] Available ad providers: [dummy, max]"
  "[Info] [BFNSDK][Ads] Using AdProvider \"dummy\""
  "[Info] [BFNSDK][Ads] Waiting for ad provider to be initialized"
  "[Info] [BFNSDK][Ads][Brightfen] Initialized BrightfenAdProvider"
  "[Info] [BFNSDK][Ads] Ad provider initalized"
  "[Info] [BFNSDK][Ads] Using server controlled interstitial adslot layout"
  "[Info] [BFNSDK][Ads] Using server controlled rewarded video adslot layout"
  "[Info] [BFNSDK][Ads] Request interstitial (dummy,\"dummy_interstitial\",int)")
expect_no_ads_trouble("${second}")
