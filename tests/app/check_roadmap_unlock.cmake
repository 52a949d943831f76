# The unlock popup of the roadmap in the menu. The data folder has the
# tutorial done, two levels completed and a roadmap save holding a pending
# Ice unlock for the range {0-2}, with the packaged chapter set's ranges, so
# the menu's flow opens the popup: the script (roadmap.script) photographs it
# (the ice icon, "ICE" and "2/2"), taps to continue, and the icon flies to
# the Play button before the popup closes. The save then holds the unlock as
# shown.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_roadmap_unlock.cmake
set(START menu)
set(shots roadmap-unlock.png roadmap-unlock-flying.png roadmap-unlock-closed.png)
include("${CMAKE_CURRENT_LIST_DIR}/window_game.cmake")
clear_screenshots(${shots})
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
  "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":2,\"totalLevelProgress\":2,"
  "\"encounteredLevelsData\":{},\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
set(ranges
  "{\"range\":{\"min\":0,\"max\":2},\"previousMechanicType\":0,\"nextMechanicType\":5},"
  "{\"range\":{\"min\":2,\"max\":5},\"previousMechanicType\":5,\"nextMechanicType\":6},"
  "{\"range\":{\"min\":5,\"max\":7},\"previousMechanicType\":6,\"nextMechanicType\":3},"
  "{\"range\":{\"min\":7,\"max\":9},\"previousMechanicType\":3,\"nextMechanicType\":1},"
  "{\"range\":{\"min\":9,\"max\":11},\"previousMechanicType\":1,\"nextMechanicType\":4},"
  "{\"range\":{\"min\":11,\"max\":13},\"previousMechanicType\":4,\"nextMechanicType\":7},"
  "{\"range\":{\"min\":13,\"max\":15},\"previousMechanicType\":7,\"nextMechanicType\":10},"
  "{\"range\":{\"min\":15,\"max\":17},\"previousMechanicType\":10,\"nextMechanicType\":8}")
string(JOIN "" ranges ${ranges})
set(roadmap_file "${DATA}/roadmap-progression/roadmap-progression.json")
file(WRITE "${roadmap_file}"
  "{\"version\":\"0.1.0\",\"currentChapterId\":0,\"levelCount\":38,\"mechanicLevelRanges\":[${ranges}],"
  "\"pendingUnlock\":true,\"pendingUnlockMechanic\":5,"
  "\"pendingUnlockPrevious\":{\"range\":{\"min\":0,\"max\":2},\"previousMechanicType\":0,\"nextMechanicType\":5}}")
run_window_game(700 out --script "${SCRIPT}")
expect_log("${out}" "\\[Roadmap\\] Unlock popup shown" "\\[Roadmap\\] Unlock popup closed")
# Each step changes the picture: the popup, the icon in flight, the menu.
expect_png_screenshots(${shots})
expect_each_shot_differs(${shots})
file(READ "${roadmap_file}" saved)
if(NOT saved MATCHES "\"pendingUnlock\":false")
  message(FATAL_ERROR "the roadmap save does not hold the unlock as shown: ${saved}")
endif()
