# Plays the first level from the main menu, quits it back to the menu and
# plays on from its Play button, headless, and checks the log tells it in
# order: the path built from level 1 with six nodes, the menu loaded, then
# the first level set and its scene loaded, twice.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_main_menu.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
file(REMOVE_RECURSE "${DATA}")
mark_tutorial_completed("${DATA}")
run_scripted_game(4000 out)
set(visit
    "[GenerateChapters][LX-465] -> currentLevel: 0, startingLevelIdx: 0"
    "[GenerateChapters][LX-465] -> maxLevels: 6, maxLevelsToShow: 6"
    "[App] Scene loaded: Lexiburst-MainMenu"
    "[OnSceneLoaded][LX-465]"
    "[LevelState][SetActiveLevel][LX-319] -> name: level-001,"
    "[App] Scene loaded: Lexiburst-Gameplay2D")
expect_in_order("${out}" ${visit} ${visit})
