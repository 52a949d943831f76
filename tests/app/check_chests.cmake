# The chests of the main menu in a window. The data folder has the tutorial
# done, five levels completed and player statistics with twelve stars (and
# the profile's introduction behind them, which would take the first tap);
# the start grants the 200 initial coins. The menu shows the level chest full
# at 3/3 and the star chest at 12/15 (chests.png); the script (chest.script)
# taps the level chest, whose reveal panel shows the coin line of 50
# (chest-reveal.png), and claims it: the coins saved are 250 and the chest
# save holds the claim at five levels.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_chests.cmake
set(START menu)
set(shots chests.png chest-reveal.png chest-claimed.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":5,\"totalLevelProgress\":5,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
file(WRITE "${DATA}/player-stats/player-stats.json"
  "{\"version\":\"0.1.0\",\"playerProfileFtueSeen\":true,\"totalStarsCollected\":12}")

run_window_game(700 out --script "${SCRIPT}")
expect_log("${out}" "\\[App\\] Scene loaded: Lexiburst-MainMenu" "Reward Chests -> TODO: VFX/SFX/Haptics" "Reward Chests Claimed -> TODO: VFX/SFX/Haptics"
             "\\[MainMenu\\] LevelChest shows \"3/3 Levels\"" "\\[MainMenu\\] StarChest shows \"12/15 Stars\""
             "\\[MainMenu\\] ChestReward shows \"50\"" "\\[MainMenu\\] LevelChest shows \"0/5 Levels\"")
expect_png_screenshots(${shots})
# The panel opens over the menu and goes with the claim.
expect_each_shot_differs(${shots})

set(economy_file "${DATA}/economy/economy-progression.json")
file(READ "${economy_file}" economy)
string(FIND "${economy}" "\"amount\":250" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the coins saved are not 250: ${economy}")
endif()
set(chests_file "${DATA}/chests/chests-progression.json")
if(NOT EXISTS "${chests_file}")
  message(FATAL_ERROR "no chest save at ${chests_file}")
endif()
file(READ "${chests_file}" chests)
string(FIND "${chests}" "\"levelChestsClaimed\":[5]" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the chest save does not hold the claim at five levels: ${chests}")
endif()
