# Three starts on one data folder, headless, each agreeing to the GDPR popup
# the splash screen shows every time: the first plays the tutorial and
# leaves it completed in the general save; the second opens the main menu,
# its path made from level 1; the third plays the current level from the
# menu's Play button.
#   cmake -DGAME=... -DDATA=... -DAGREE=agree.script -DALLOW=allow-notifications.script -DMENU_PLAY=menu-play.script
#         -P check_splash_starts.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
file(REMOVE_RECURSE "${DATA}")

function(start label frames script out_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --seed 7 --frames ${frames} --log-level info --data-dir "${DATA}" --script "${script}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${label}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc} (${label})")
  endif()
  if(out MATCHES "\\[Script\\]")
    message(FATAL_ERROR "the script did not run through (${label})")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The start's script, then a wait for the last line the check asks of that
# start: the frames of a wait are paced, so work on other threads (the word
# list loads beside the level) gets the machine however busy it is, and the
# run's frame bound is only a ceiling for a start that never gets there.
function(waiting_script start_script line out_var)
  file(READ "${start_script}" text)
  set(script "${DATA}.${out_var}.script")
  file(WRITE "${script}" "${text}1 wait-for ${line}\n")
  set(${out_var} "${script}" PARENT_SCOPE)
endfunction()

waiting_script("${AGREE}" "[Gameplay] Board SUNE CATR OLDI PEMB" first_script)
# The first start also answers the notification question of the packaged
# start-up popups (ALLOW), after the GDPR popup.
file(READ "${first_script}" first_text)
file(READ "${ALLOW}" allow)
string(REPLACE "10 tap AgreeButton\n" "10 tap AgreeButton\n${allow}" first_text "${first_text}")
file(WRITE "${first_script}" "${first_text}")
start("first start" 6000 "${first_script}" first)
expect_in_order("${first}" "[App] Scene loaded: Lexiburst-Splash"
                "[LoadTutorialCmd][LoadConfigFromResources][LX-613] - Done" "[App] Scene loaded: Lexiburst-Gameplay2D"
                "[Gameplay] Board SUNE CATR OLDI PEMB")
# Every record the start asks remote configuration for was registered first.
if(first MATCHES "was requested, but no config definition was registered")
  message(FATAL_ERROR "the first start asked for a record type nobody registered")
endif()
file(READ "${DATA}/general/general-progression.json" general)
if(NOT general MATCHES "\"hasCompletedTutorial\":true")
  message(FATAL_ERROR "the general save does not hold the completed tutorial: ${general}")
endif()

waiting_script("${AGREE}" "[OnSceneLoaded][LX-465]" second_script)
start("second start" 6000 "${second_script}" second)
expect_in_order("${second}" "[App] Scene loaded: Lexiburst-Splash"
                "[GenerateChapters][LX-465] -> currentLevel: 0, startingLevelIdx: 0"
                "[GenerateChapters][LX-465] -> maxLevels: 6, maxLevelsToShow: 6"
                "[App] Scene loaded: Lexiburst-MainMenu" "[OnSceneLoaded][LX-465]")
if(second MATCHES "was requested, but no config definition was registered")
  message(FATAL_ERROR "the second start asked for a record type nobody registered")
endif()
if(second MATCHES "Lexiburst-Gameplay2D|LoadTutorialCmd")
  message(FATAL_ERROR "the second start did not stay in the main menu")
endif()

waiting_script("${MENU_PLAY}" "[Gameplay] Ready to play" third_script)
start("third start" 6000 "${third_script}" third)
expect_in_order("${third}" "[App] Scene loaded: Lexiburst-MainMenu"
                "[LevelState][SetActiveLevel][LX-319] -> name: level-001," "[App] Scene loaded: Lexiburst-Gameplay2D"
                "[Gameplay] Ready to play")
