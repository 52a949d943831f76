# The game's shop in the main menu, over the live-ops fixture server, in a
# window:
#   cmake -DGAME=... -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/shop -DSCRIPT=shop.script
#         -DERROR_SCRIPT=shop-error.script -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_shop.cmake
# Two starts on one data folder: the first stays in the menu, so the
# packaged settings are stored; on the second the script opens the shop tab
# and buys the 500-coin card (shop.png, shop-bought.png), and the saved coins
# are 500 more. Then, on a fresh folder with the server refused, the shop
# shows its error (shop-error.png) and the back key closes it, back to
# the path (shop-error-back.png).
set(START menu)
set(LEXIBURST "${GAME}")
set(shots shop.png shop-bought.png shop-error.png shop-error-back.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")

function(saved_coins out_var)
  set(file "${DATA}/economy/economy-progression.json")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no economy save at ${file}")
  endif()
  file(READ "${file}" economy)
  string(REGEX MATCH "\"coins\"[^}]*\"amount\": *([0-9]+)" found "${economy}")
  if(NOT found)
    message(FATAL_ERROR "the economy save holds no coins: ${economy}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(GAME "${FIXTURE_SERVER};${FIXTURES};--;${LEXIBURST}")
set(stay "${DIR}/shop-stay.script")
file(WRITE "${stay}" "# Stays in the menu a moment.\n120 quit\n")
run_window_game(1500 first --script "${stay}")
expect_log("${first}" "\\[App\\] Scene loaded: Lexiburst-MainMenu")
saved_coins(before)

run_window_game(3000 out --script "${SCRIPT}")
expect_log("${out}" "\\[FixtureServer\\] GET /pictures/coins-small\\.png" "\\[FixtureServer\\] GET /pictures/no-ads\\.png"
           "\\[ShopUIPanel\\] Shop loaded" "\\[Script\\] Screenshot shop\\.png" "\\[Script\\] Screenshot shop-bought\\.png")
expect_png_screenshots(shop.png shop-bought.png)
expect_each_shot_differs(shop.png shop-bought.png)
saved_coins(after)
math(EXPR expected "${before} + 500")
if(NOT after EQUAL expected)
  message(FATAL_ERROR "the saved coins are ${after}, expected ${expected} (${before} before the purchase)")
endif()

set(GAME "${FIXTURE_SERVER};--refuse;${FIXTURES};--;${LEXIBURST}")
set(DATA "${DATA}-refused")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
run_window_game(3000 refused --script "${ERROR_SCRIPT}")
expect_log("${refused}" "\\[Script\\] Screenshot shop-error\\.png" "\\[Script\\] Screenshot shop-error-back\\.png")
expect_png_screenshots(shop-error.png shop-error-back.png)
expect_each_shot_differs(shop-error.png shop-error-back.png)
