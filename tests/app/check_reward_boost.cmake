# The timed reward boost in the main menu's top bar, in a window. A data
# folder with the tutorial done holds a 20-minute boost begun at this
# second, by CMake's clock: the menu shows the boost icon and a countdown
# between 19:00 and 20:00 beside the coins (reward-boost.png). A second run
# on a boost begun 25 minutes earlier finds it over at start: the save holds
# no boost any more and the menu shows no badge (reward-boost-ended.png).
#   cmake -DGAME=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_reward_boost.cmake
set(START menu)
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
file(MAKE_DIRECTORY "${DIR}")

# A fresh data folder DATA whose saved boost began MINUTES_AGO minutes ago.
function(prepare_boost minutes_ago)
  file(REMOVE_RECURSE "${DATA}")
  mark_tutorial_completed("${DATA}")
  string(TIMESTAMP now "%s" UTC)
  math(EXPR start "${now} - ${minutes_ago} * 60")
  file(WRITE "${DATA}/rewards/rewards-progression.json"
    "{\"version\":\"0.1.0\",\"timedRewardBoost\":{\"version\":\"0.1.0\",\"timedRewardStartTime\":${start},"
    "\"rewardsMultiplier\":2,\"durationMinutes\":20}}")
endfunction()

set(running_data "${DATA}")
prepare_boost(0)
file(REMOVE "${DIR}/reward-boost.png")
run_window_game(420 out --screenshot "${DIR}/reward-boost.png")
expect_log("${out}" "\\[App\\] Scene loaded: Lexiburst-MainMenu" "\\[MainMenu\\] RewardBoost shows \"19:[0-5][0-9]\"")
if(out MATCHES "RewardBoost hidden")
  message(FATAL_ERROR "the badge went while the boost runs")
endif()
expect_png_screenshots(reward-boost.png)
file(READ "${DATA}/rewards/rewards-progression.json" saved)
if(NOT saved MATCHES "\"rewardsMultiplier\":2,\"durationMinutes\":20}")
  message(FATAL_ERROR "the running boost is not saved as it was: ${saved}")
endif()

set(DATA "${running_data}-ended")
prepare_boost(25)
file(REMOVE "${DIR}/reward-boost-ended.png")
run_window_game(420 out --screenshot "${DIR}/reward-boost-ended.png")
expect_log("${out}" "\\[App\\] Scene loaded: Lexiburst-MainMenu")
if(out MATCHES "RewardBoost shows")
  message(FATAL_ERROR "the menu shows a badge for a boost that ran out")
endif()
expect_png_screenshots(reward-boost-ended.png)
file(READ "${DATA}/rewards/rewards-progression.json" saved)
string(FIND "${saved}" "\"timedRewardBoost\":null" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the boost that ran out is still saved: ${saved}")
endif()
expect_each_shot_differs(reward-boost.png reward-boost-ended.png)
