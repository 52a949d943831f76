# The own video ad at a won level's end, in a window. The data folder has
# nine levels won and level 10's saved round (see prepared_level_round.cmake)
# one word short of its score mission; level 10 is past the level the won
# level's interstitial waits for. A short headless start first makes it a
# folder the game has started in, so the ad manager comes up without the
# first start's wait for remote configuration. Its cached remote
# configuration is then the packaged one with a "brightfen_ads" block of one
# creative whose clip (CLIP, copied) lies inside the folder, and the stored
# settings bypass the interstitial pacing. The own interstitial loads as the
# ad manager comes up; the scripted word then wins the level: the level-end interstitial shows
# the clip on the own-ad canvas with no close button (own-video-ad.png), the
# close button appears after the creative's delay (own-video-ad-closable.png),
# and a tap on it hands the screen back to the level's end.
#   cmake -DGAME=... -DDATA=... -DDIR=... -DSCRIPT=... -DPACKAGED_CONFIG=... -DCLIP=...
#         [-DXVFB_RUN=...] -P check_own_video_ad.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
set(shots own-video-ad.png own-video-ad-closable.png)
file(MAKE_DIRECTORY "${DIR}")
foreach(shot IN LISTS shots)
  file(REMOVE "${DIR}/${shot}")
endforeach()
write_prepared_level_round(9 level-010 350 10 8 349 "catsen;rodeap;pilamo;bughti;wesorl;mnaeit")
mark_profile_introduced("${DATA}")

# The first start: headless, agreeing to the start-up popups, then quitting.
set(START menu)
file(WRITE "${DATA}.first.script" "120 quit\n")
with_start_script(first "${GAME}" --headless --seed 7 --frames 1500 --data-dir "${DATA}" --log-level info
                  --script "${DATA}.first.script")
unset(START)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${first}
                RESULT_VARIABLE rc OUTPUT_VARIABLE first_out ERROR_VARIABLE first_out)
if(NOT rc EQUAL 0)
  message("${first_out}")
  message(FATAL_ERROR "the first start exited with ${rc}")
endif()

file(COPY "${CLIP}" DESTINATION "${DATA}/OwnAds")
get_filename_component(clip_name "${CLIP}" NAME)
string(CONCAT creative "{\"id\":\"own\",\"video_url\":\"${DATA}/OwnAds/${clip_name}\",\"redirect_url\":\"https://example.com/\","
             "\"probability\":1,\"close_button_delay_time\":0.6}")
file(READ "${PACKAGED_CONFIG}" config)
string(JSON config SET "${config}" ad_remote_config brightfen_ads
       "{\"interstitials\":{\"enable_probability\":false,\"creatives\":[${creative}]}}")
file(WRITE "${DATA}/RemoteConfig/RemoteConfig.json" "${config}")
set(settings "{}")
if(EXISTS "${DATA}/stored-settings.json")
  file(READ "${DATA}/stored-settings.json" settings)
endif()
string(JSON settings SET "${settings}" BFN_AdManager_RulesBypassEnabled 1)
file(WRITE "${DATA}/stored-settings.json" "${settings}")

file(WRITE "${SCRIPT}"
  "1 wait-for [Gameplay] Ready to play\n"
  "30 trace 0,0 0,1 0,2\n"
  "40 wait-for [BFNSDK][Ads][Brightfen] Using creative: Id=own\n5 screenshot own-video-ad.png\n"
  "6 wait-for [BFNSDK][Ads][Brightfen] Showing close button after\n10 screenshot own-video-ad-closable.png\n"
  "20 tap BrightfenAdsCloseButton\n"
  "21 wait-for [ShowInterstitialAdCmd] FINISH show interstitial ad - result = True\n"
  "1 wait-for [Gameplay] Panel shown: LevelCompletedUIPanel\n30 quit\n")
run_window_game(4000 out --bfnloglevel Info --script "${SCRIPT}")

expect_in_order("${out}"
  "[BFNSDK][Ads][Brightfen] Successfully downloaded video: ${DATA}/OwnAds/${clip_name}"
  "[BFNSDK][Ads] Loaded interstitial (brightfen,\"brightfen_interstitial\",int)"
  "[BFNSDK][Ads] ShowInterstitial(game_end_win)"
  "[BFNSDK][Ads][Brightfen] Using creative: Id=own, URL=${DATA}/OwnAds/${clip_name}, RedirectURL=https://example.com/, CloseDelay=0.6"
  "[Script] Screenshot own-video-ad.png"
  "[BFNSDK][Ads][Brightfen] Showing close button after "
  "[Script] Screenshot own-video-ad-closable.png"
  "[ShowInterstitialAdCmd] FINISH show interstitial ad - result = True"
  "[Gameplay] Panel shown: LevelCompletedUIPanel")
expect_log("${out}" "\\[Gameplay\\] Played word \"cat\"")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
if(out MATCHES "Showing close button at video end")
  message(FATAL_ERROR "the close button waited for the clip's end, not for the creative's delay")
endif()
if(out MATCHES "\\[(Error|Exception)\\] [^\n]*\\[BFNSDK\\]\\[Ads\\]")
  message(FATAL_ERROR "the ads module reported an error: ${CMAKE_MATCH_0}")
endif()
