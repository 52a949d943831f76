# The ads debug overlay in a window, over the main menu of a start with
# --adoverlay. The data folder is one the game has started in once (a short
# headless run first: on the very first start the ad manager waits for a
# remote configuration before its providers come up), with the tutorial
# behind it and the host in debug mode (its cached remote configuration is
# the packaged one, PACKAGED_CONFIG, with "debug" switched on). Two runs:
#   left   SCRIPT (ads-overlay.script): the button at the left edge, the
#          debug screen its tap opens, read and photographed, closed again,
#          and a drag that moves the button and opens nothing;
#   right  SCRIPT_RIGHT, with --adoverlay_position centerright: the button
#          at the right edge, where a touch opens the screen.
#   cmake -DGAME=... -DXVFB_RUN=... -DDATA=... -DDIR=... -DSCRIPT=... -DSCRIPT_RIGHT=...
#         -DPACKAGED_CONFIG=... -P check_ads_overlay.cmake
set(START menu)
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")

set(data_root "${DATA}")
set(first_start "${data_root}-first-start")
set(shots ads-overlay.png ads-debug-screen.png ads-overlay-dragged.png)
clear_screenshots(${shots} ads-overlay-right.png)

run_first_start("${first_start}")

# prepare(NAME): DATA becomes ${data_root}-NAME, a fresh folder holding the
# first start's count, the finished tutorial and the debug configuration.
macro(prepare name)
  set(DATA "${data_root}-${name}")
  file(REMOVE_RECURSE "${DATA}")
  mark_tutorial_completed("${DATA}")
  file(COPY "${first_start}/AppInfo" DESTINATION "${DATA}")
  write_debug_remote_config()
endmacro()

prepare(left)
run_window_game(2000 out --adoverlay --script "${SCRIPT}")
expect_line("[Script] PackageVersion reads \"Version: 5.6.0 AdStack 20.0.0\"")
expect_line("[Script] PrimaryMediation reads \"Primary mediation: dummy\"")
expect_line("[Script] AdsDebugBannerButton reads \"Show Banner\"")
expect_line("[Script] AdsDebugBannerButton reads \"Hide Banner\"")
expect_log("${out}" "\\[Script\\] TimeNow reads \"Now \\| [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\"")
# The screen's clock runs: its two readings, almost a second apart, differ.
string(REGEX MATCHALL "\\[Script\\] TimeCounter reads \"Counter \\| [0-9]+\\.[0-9]\"" counters "${out}")
list(LENGTH counters count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the debug screen's counter was read ${count} times, not twice")
endif()
list(GET counters 0 first_counter)
list(GET counters 1 second_counter)
if(first_counter STREQUAL second_counter)
  message(FATAL_ERROR "the debug screen's counter stood still: ${first_counter}")
endif()
string(REGEX MATCHALL "\\[Script\\] No active UI object is named \"AdsDebugCloseButton\"" closed "${out}")
list(LENGTH closed count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the debug screen was checked gone ${count} times, not 3")
endif()
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})

prepare(right)
run_window_game(2000 out --adoverlay --adoverlay_position centerright --script "${SCRIPT_RIGHT}")
expect_line("[Script] PackageVersion reads \"Version: 5.6.0 AdStack 20.0.0\"")
expect_png_screenshots(ads-overlay-right.png)
file(SHA256 "${DIR}/ads-overlay.png" left)
file(SHA256 "${DIR}/ads-overlay-right.png" right)
if(left STREQUAL right)
  message(FATAL_ERROR "the button on the right edge looks as it does on the left")
endif()
