# The no-ads offer after an interstitial, in a window: a tester's data folder
# past its first start (debug mode and the interstitial at every level from
# a cached remote configuration, the debug flag for ads stored, so the dummy
# provider fills the interstitial) with a round one word from its win, behind
# the live-ops fixture server's shop:
#   cmake -DGAME=... -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/shop -DSCRIPT=no-ads-after-ad.script
#         -DPACKAGED_CONFIG=.../RemoteConfig.json -DDATA=... -DDIR=... [-DXVFB_RUN=...]
#         -P check_no_ads_after_ad.cmake
# The won round's interstitial is followed by the offer with the bundle's
# price (no-ads-after-ad.png); closing it lets the round go on to its summary
# (no-ads-after-ad-closed.png). The show is counted in the stored settings,
# beside the mark that an interstitial was shown.
set(shots no-ads-after-ad.png no-ads-after-ad-closed.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
write_prepared_round(10 10 149)
file(WRITE "${DATA}/AppInfo/AppInfoData.json"
  "{\"install_date\":\"2026-01-02T10:00:00.0000000Z\",\"app_start_count\":3,\"app_version\":\"0.1.0\","
  "\"install_id\":\"3f2a1b4c-5d6e-4f70-8a9b-0c1d2e3f4a5b\",\"external_id\":\"7c8d9e0f-1a2b-4c3d-9e4f-5a6b7c8d9e0f\"}")
file(READ "${PACKAGED_CONFIG}" config)
string(JSON config SET "${config}" debug "{\"enabled\":true}")
string(JSON config SET "${config}" game_settings_config adsConfig interstitialStartLevelConfig
       placementLevelRequirements game_end_win 1)
file(WRITE "${DATA}/RemoteConfig/RemoteConfig.json" "${config}")
file(WRITE "${DATA}/stored-settings.json" "{\"game.DebugAdsEnabled\":1}")

set(LEXIBURST "${GAME}")
set(GAME "${FIXTURE_SERVER};${FIXTURES};--;${LEXIBURST}")
run_window_game(3000 out --script "${SCRIPT}" --bfnloglevel Info)
expect_log("${out}"
  "\\[ShowInterstitialAdCmd\\] FINISH show interstitial ad - result = True.*\\[OpenNoAdsBundlePopupOfferCmd\\] Successful show no ads bundle offer.*\\[NoAds\\] Price shows \"[^\"]+\".*\\[Script\\] Screenshot no-ads-after-ad\\.png"
  "\\[NoAdsUIPanel\\] Hiding time - action False.*\\[Gameplay\\] Panel shown: LevelCompletedUIPanel.*\\[Script\\] Screenshot no-ads-after-ad-closed\\.png")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})

file(READ "${DATA}/stored-settings.json" stored)
foreach(key hasShownInterstitialAdEver NoAdsBundle_TimesShownToday)
  string(JSON value ERROR_VARIABLE missing GET "${stored}" ${key})
  if(missing OR NOT value EQUAL 1)
    message(FATAL_ERROR "the stored settings do not hold ${key} = 1: ${stored}")
  endif()
endforeach()
string(JSON last ERROR_VARIABLE missing GET "${stored}" NoAdsBundle_LastShown)
if(missing OR NOT last MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]$")
  message(FATAL_ERROR "the last show is not stored as yyyy-MM-ddTHH:mm:ss: ${stored}")
endif()
