# Starts the game headless twice on one data folder whose stored settings
# name the MAX provider, and checks its bring-up over the desktop back-end
# in the log of the second start.
#   cmake -DGAME=... -DDATA=... -P check_max_desktop.cmake
#
# The first start of an install waits up to 20 s of foreground time for a
# fetched remote configuration, which the desktop never gets, so its 300
# frames end before the providers are made. On the second start the MAX
# provider comes up: the desktop SDK reports itself initialised on the next
# frame, and the packaged configuration asks for no selective init.

include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")

file(REMOVE_RECURSE "${DATA}")
file(WRITE "${DATA}/stored-settings.json" "{\"BFN_AdManager_AdProviderNameOverride\": \"max\"}")

function(run_game out_var)
  run_headless_game(out "${GAME}" --headless --frames 300 --data-dir "${DATA}" --log-level info --bfnloglevel Info)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(expect_no_trouble text)
  if(text MATCHES "\\[Exception\\] [^\n]*")
    message(FATAL_ERROR "an exception was logged: ${CMAKE_MATCH_0}")
  endif()
  if(text MATCHES "\\[Error\\] [^\n]*\\[BFNSDK\\]\\[Ads\\][^\n]*")
    message(FATAL_ERROR "the ads module logged an error: ${CMAKE_MATCH_0}")
  endif()
endfunction()

run_game(first)
if(first MATCHES "Using AdProvider")
  message(FATAL_ERROR "the first start made a provider before remote configuration could come")
endif()
expect_no_trouble("${first}")

run_game(second)
expect_in_order("${second}"
  "[Info] [BFNSDK][Ads] Using AdProvider \"max\""
  "[Info] [BFNSDK][Ads][MAX] Init"
  "[Info] [BFNSDK][Ads][MAX] Selective init disabled"
  "[Info] [BFNSDK][Ads] Ad provider initalized")
expect_no_trouble("${second}")
