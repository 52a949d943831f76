# The no-ads offer from the main menu, over the live-ops fixture server's
# shop, in a window:
#   cmake -DGAME=... -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/shop -DSCRIPT=no-ads-offer.script
#         -DCARD_SCRIPT=no-ads-card.script -DPRODUCTS=.../Store/Products.json -DDATA=... -DDIR=...
#         [-DXVFB_RUN=...] -P check_no_ads_offer.cmake
# The data folder starts with the stored setting of a player who has seen an
# interstitial. Two starts on it: the first stays in the menu; on the second
# the script taps the menu's offer button (no-ads-offer.png: the panel with
# the store's price of the bundle), buys it (no-ads-bought.png: the tick)
# and closes the panel, after which the button is gone (no-ads-closed.png).
# The bundle is then owned in DATA/adsEnabled/adsEnabled-progression.json.
# Then, on a second folder, the shop's no-ads card is bought (no-ads-card.png,
# no-ads-card-owned.png: its tick).
set(START menu)
set(LEXIBURST "${GAME}")
set(shots no-ads-offer.png no-ads-bought.png no-ads-closed.png)
set(card_shots no-ads-card.png no-ads-card-owned.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots} ${card_shots})
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/stored-settings.json" "{\"hasShownInterstitialAdEver\":1}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")

file(READ "${PRODUCTS}" products)
string(JSON price GET "${products}" "7.99_pkg_lexi_bu_nc_no_ads" price)
string(REPLACE "$" "\\$" price_pattern "${price}")
string(REPLACE "." "\\." price_pattern "${price_pattern}")

set(GAME "${FIXTURE_SERVER};${FIXTURES};--;${LEXIBURST}")
set(stay "${DIR}/no-ads-stay.script")
file(WRITE "${stay}" "# Stays in the menu a moment.\n120 quit\n")
run_window_game(1500 first --script "${stay}")
expect_log("${first}" "\\[App\\] Scene loaded: Lexiburst-MainMenu" "\\[NoAds\\] OfferButton shows \"No Ads\"")

run_window_game(3000 out --script "${SCRIPT}")
expect_log("${out}" "\\[NoAds\\] Price shows \"${price_pattern}\"[^\n]*\n.*\\[Script\\] Screenshot no-ads-offer\\.png"
           "\\[NoAdsUIPanel\\] Bundle owned.*\\[NoAds\\] Price hidden.*\\[Script\\] Screenshot no-ads-bought\\.png"
           "\\[NoAdsUIPanel\\] Hiding time - action True.*\\[NoAds\\] OfferButton hidden.*\\[Script\\] Screenshot no-ads-closed\\.png")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
if(out MATCHES "Successful show no ads bundle offer.*Failed show no ads bundle offer")
  message(FATAL_ERROR "the offer failed after it was shown")
endif()

function(expect_bundle_owned)
  set(saved "${DATA}/adsEnabled/adsEnabled-progression.json")
  if(NOT EXISTS "${saved}")
    message(FATAL_ERROR "no ads-enabled save at ${saved}")
  endif()
  file(READ "${saved}" ads_enabled)
  string(REGEX REPLACE "[ \n\t]" "" compact "${ads_enabled}")
  if(NOT compact MATCHES "\"hasBoughtNoAdsBundle\":true")
    message(FATAL_ERROR "the bundle is not owned in ${saved}: ${ads_enabled}")
  endif()
endfunction()
expect_bundle_owned()

set(DATA "${DATA}-card")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
run_window_game(1500 first --script "${stay}")
run_window_game(3000 card --script "${CARD_SCRIPT}")
expect_log("${card}" "\\[Script\\] Screenshot no-ads-card\\.png.*\\[NoAdsBundleShopPurchasedCtrl\\] Owned: the tick shows.*\\[Script\\] Screenshot no-ads-card-owned\\.png")
expect_png_screenshots(${card_shots})
expect_each_shot_differs(${card_shots})
expect_bundle_owned()
