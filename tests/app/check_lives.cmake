# The lives on screen, in a window. The data folder has the tutorial done,
# no lives left and 500 coins whose initial balance was given already. The
# menu shows 0/5; Play opens the add-lives panel with five empty hearts, the
# coin button at 500 for +5 and the video button at 3/3 for +1
# (add-lives.png); the video finds no ad and the "No Ads" popup shows
# (add-lives-no-ads.png); the coins then buy the lives (0 coins and 5 lives
# saved) and the level opens. A second run restarts the level from its menu
# through the lose-life panel and quits to the menu, which shows 4/5 and a
# countdown just under half an hour (lives-menu.png).
#   cmake -DGAME=... -DSCRIPT=... -DRESTART_SCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_lives.cmake
set(START menu)
set(shots add-lives.png add-lives-no-ads.png lives-menu.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
mark_profile_introduced("${DATA}")
file(WRITE "${DATA}/player-lives/player-lives-progression.json" "{\"version\":\"0.1.0\",\"playerLives\":0}")
file(WRITE "${DATA}/economy/economy-progression.json"
  "{\"version\":\"0.1.0\",\"items\":{\"coins\":{\"version\":\"0.1.0\",\"itemId\":\"coins\",\"amount\":500,"
  "\"rewardedInitialBalance\":true}}}")

run_window_game(900 out --script "${SCRIPT}")
expect_log("${out}" "\\[Lives\\] LivesCounter shows \"0/5\"" "\\[Lives\\] AddLivesPrice shows \"500\""
           "\\[Lives\\] AddLivesCoinLives shows \"\\+5\"" "\\[Lives\\] AddLivesVideosLeft shows \"3/3\""
           "\\[Lives\\] AddLivesVideoLives shows \"\\+1\"" "\\[App\\] Scene loaded: Lexiburst-Gameplay2D")
if(out MATCHES "\\[App\\] Scene loaded: Lexiburst-Gameplay2D.*\\[Lives\\] AddLivesPrice shows \"500\"")
  message(FATAL_ERROR "the level opened before the lives were bought")
endif()
file(READ "${DATA}/economy/economy-progression.json" economy)
if(NOT economy MATCHES "\"amount\":0")
  message(FATAL_ERROR "the coins saved are not 0: ${economy}")
endif()
file(READ "${DATA}/player-lives/player-lives-progression.json" lives)
if(NOT lives MATCHES "\"playerLives\":5")
  message(FATAL_ERROR "the lives saved are not 5: ${lives}")
endif()

run_window_game(1500 out --script "${RESTART_SCRIPT}")
expect_log("${out}" "\\[Gameplay\\] Panel shown: PlayerLoseLiveUIPanelCtrl" "\\[Gameplay\\] Panel text: Lose a life\\?"
           "\\[App\\] Scene loaded: Lexiburst-MainMenu.*\\[Lives\\] LivesCounter shows \"4/5\""
           "\\[Lives\\] LivesCountdown shows \"29:[0-5][0-9]\"")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
