# A won level whose schedule gives a timed boost, in a window. The data
# folder holds a saved round of level 6 (see prepared_level_round.cmake)
# one word short of its score mission of 250, on a 6x6 board where "cat"
# lies along the top row. The scripted word wins it: the summary lists the
# coins won (the coin pile and "+N"), then the reward-earned popup shows the
# boost icon and "20m" (reward-popup.png). Collecting it leaves a boost of
# multiplier 2 for 20 minutes in the rewards save. The summary's dim keeps
# the in-level menu from the taps, and its Continue leads back to the main
# menu from this level on: the menu shows the boost badge (reward-menu.png).
#   cmake -DGAME=... -DDATA=... -DDIR=... -DSCRIPT=... [-DXVFB_RUN=...] -P check_rewards.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
set(shots reward-popup.png reward-menu.png)
clear_screenshots(${shots})
write_prepared_level_round(5 level-006 250 10 10 249 "catsen;rodeap;pilamo;bughti;wesorl;mnaeit")
# The profile's first-time hint would hold the menu's Play button.
mark_profile_introduced("${DATA}")
file(WRITE "${SCRIPT}"
  "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
  "40 wait-for [Gameplay] Panel shown: LevelCompletedUIPanel\n"
  "1 wait-for [Gameplay] Panel shown: RewardEarnedUIPanelCtrl\n30 screenshot reward-popup.png\n"
  "40 tap RewardEarnedCollectButton\n70 tap ContinueButton\n"
  "71 wait-for [MainMenu] RewardBoost shows\n30 screenshot reward-menu.png\n31 quit\n")
run_window_game(3000 out --script "${SCRIPT}")

include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
expect_in_order("${out}" "[Gameplay] Played word \"cat\"" "[Gameplay] Panel shown: LevelCompletedUIPanel"
                "[Gameplay] Panel text: LV 6" "[Gameplay] Panel text: +" "[Gameplay] Panel shown: RewardEarnedUIPanelCtrl"
                "[Gameplay] Panel text: 20m" "[App] Scene loaded: Lexiburst-MainMenu")
# The coins the summary lists, and the boost's countdown as the menu opens.
expect_log("${out}" "\\[Gameplay\\] Panel text: \\+[1-9][0-9]*\n"
           "\\[MainMenu\\] RewardBoost shows \"(20:00|19:[0-5][0-9])\"")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})

file(READ "${DATA}/rewards/rewards-progression.json" saved)
if(NOT saved MATCHES "\"rewardsMultiplier\":2,\"durationMinutes\":20}")
  message(FATAL_ERROR "the scheduled boost is not saved: ${saved}")
endif()
