# The menu's leaderboards tab in a window. The data folder has nine levels
# won and level 10's saved round (see prepared_level_round.cmake) one word
# short of its score mission of 350, on a 6x6 board where "cat" lies along
# the top row. A first start stays in the menu: the leaderboards take the
# packaged settings and make their 500 bots, still locked. The player's
# monthly stars are then put level with the fourth bot's, so the month's
# board has a "you" row in sight. The second start (leaderboards.script)
# wins the level, which opens the leaderboards and their first league; in
# the menu the introduction's hint leads onto the tab and its explanation,
# then back to the path. Reopened, the tab shows the global board
# (leaderboards-global.png: bot names, stars, "you" fourth) and the league
# (leaderboards-league.png: "Bronze League" with its badge, the path of the
# four tiers, the countdown and the 30 rows of its 29 bots and "you"). The
# save then holds the leaderboards unlocked, introduced, one league started.
# A third start in debug mode with the leaderboards' debug flag stored shows
# every bot on the month's board, with the simulation's times over the panel
# and each bot's read-out over its row (leaderboards-debug.png).
#   cmake -DGAME=... -DDATA=... -DDIR=... -DSCRIPT=... [-DXVFB_RUN=...] -P check_leaderboards.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
set(shots leaderboards-explanation.png leaderboards-global.png leaderboards-league.png leaderboards-debug.png)
clear_screenshots(${shots})
write_prepared_level_round(9 level-010 350 10 8 349 "catsen;rodeap;pilamo;bughti;wesorl;mnaeit")
# The profile's first-time hint would come first.
mark_profile_introduced("${DATA}")
set(saved "${DATA}/leaderboards/leaderboards-progression.json")

set(START menu)
file(WRITE "${DATA}.first.script" "120 quit\n")
run_window_game(1500 first --script "${DATA}.first.script")
unset(START)
if(NOT EXISTS "${saved}")
  message(FATAL_ERROR "the first start saved no leaderboards")
endif()
file(READ "${saved}" progression)
string(JSON bots LENGTH "${progression}" bots)
string(JSON unlocked GET "${progression}" unlocked)
if(NOT bots EQUAL 500 OR unlocked)
  message(FATAL_ERROR "after the first start: ${bots} bots (not the packaged 500), unlocked ${unlocked}")
endif()
string(REGEX MATCHALL "\"monthlyLeaderboard\":{\"leaderboardStars\":[0-9]+" stars "${progression}")
list(TRANSFORM stars REPLACE ".*:" "")
list(SORT stars COMPARE NATURAL ORDER DESCENDING)
list(GET stars 3 fourth)
# On a month's first day the bots have earned nothing yet: three of them are
# given stars, so the player's won level still ranks fourth.
if(fourth EQUAL 0)
  foreach(index RANGE 2)
    string(JSON guid MEMBER "${progression}" bots ${index})
    string(JSON progression SET "${progression}" bots "${guid}" monthlyLeaderboard leaderboardStars 100)
  endforeach()
endif()
string(REGEX REPLACE "\"monthlyLeaderboardStarsEarned\":[0-9]+" "\"monthlyLeaderboardStarsEarned\":${fourth}"
       progression "${progression}")
file(WRITE "${saved}" "${progression}")

run_window_game(4000 out --script "${SCRIPT}")
expect_in_order("${out}" "[Gameplay] Played word \"cat\"" "[App] Scene loaded: Lexiburst-MainMenu"
                "[Ftue] Hint shown on LeaderboardsTab" "[Ftue] Hint tapped on LeaderboardsTab"
                "[MainMenu] Leaderboards explanation shown" "[MainMenu] Leaderboards explanation closed"
                "[Ftue] Hint shown on PathTab" "[Ftue] Hint tapped on PathTab"
                "[MainMenu] Leaderboards shown: 51 global rows (you 4), 30 league rows (you "
                "[Script] Screenshot leaderboards-league.png")
expect_log("${out}" "\\[MainMenu\\] League shown: Bronze League, 4 tiers, [0-9]+d [0-9]+[hm] left")

file(READ "${saved}" progression)
foreach(member unlocked ftueSeen)
  string(JSON value GET "${progression}" ${member})
  if(NOT value)
    message(FATAL_ERROR "the leaderboards save holds ${member} ${value}, not true")
  endif()
endforeach()
string(JSON leagues GET "${progression}" leaguesStarted)
if(NOT leagues EQUAL 1)
  message(FATAL_ERROR "the leaderboards save holds ${leagues} leagues started, not 1")
endif()

file(READ "${CMAKE_CURRENT_LIST_DIR}/../../resources/RemoteConfig.json" remote_config)
string(JSON remote_config SET "${remote_config}" debug "{\"enabled\": true}")
file(WRITE "${DATA}/RemoteConfig/RemoteConfig.json" "${remote_config}")
set(settings_file "${DATA}/stored-settings.json")
set(settings "{}")
if(EXISTS "${settings_file}")
  file(READ "${settings_file}" settings)
endif()
string(JSON settings SET "${settings}" "game.DebugLeaderboardsEnabled" 1)
file(WRITE "${settings_file}" "${settings}")
set(START menu)
file(WRITE "${DATA}.debug.script"
  "30 tap LeaderboardsTab\n60 screenshot leaderboards-debug.png\n61 quit\n")
run_window_game(1500 debug --script "${DATA}.debug.script")
expect_log("${debug}" "\\[MainMenu\\] Leaderboards shown: 501 global rows \\(you 4\\)")
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
