# The profile's introduction over two starts. The data folder has the
# tutorial done and four levels completed, so the fifth level's visit to the
# menu introduces the profile: the script (profile.script) follows the hint,
# names the player "Ada" and photographs the profile panel, then picks the
# owl in the edit panel. The saved player statistics then hold the name, the
# avatar and the introduction as seen, and a second start over the same
# folder shows no hint.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_profile.cmake
set(START menu)
set(shots profile-hint.png profile-prompt.png profile.png profile-edit.png profile-edit-owl.png profile-edited.png
          profile-closed.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":4,\"totalLevelProgress\":4,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")

run_window_game(900 first --script "${SCRIPT}")
foreach(line "\\[Ftue\\] Hint shown on ProfileButton" "\\[Ftue\\] Hint tapped on ProfileButton")
  if(NOT first MATCHES "${line}")
    message(FATAL_ERROR "the first start's log does not say \"${line}\"")
  endif()
endforeach()
expect_png_screenshots(${shots})
# Each step changes the picture: the panel shows and closes, the edit panel
# opens, the owl is chosen and the profile shows it.
expect_each_shot_differs(${shots})

set(stats_file "${DATA}/player-stats/player-stats.json")
if(NOT EXISTS "${stats_file}")
  message(FATAL_ERROR "no player statistics at ${stats_file}")
endif()
file(READ "${stats_file}" stats)
foreach(field "\"playerName\":\"Ada\"" "\"playerProfileImageName\":\"avatar_owl\"" "\"playerProfileFtueSeen\":true")
  string(FIND "${stats}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the player statistics do not hold ${field}: ${stats}")
  endif()
endforeach()

run_window_game(420 second)
if(NOT second MATCHES "\\[App\\] Scene loaded: Lexiburst-MainMenu")
  message(FATAL_ERROR "the second start did not reach the menu")
endif()
if(second MATCHES "\\[Ftue\\] Hint shown on ProfileButton")
  message(FATAL_ERROR "the second start introduced the profile again")
endif()
