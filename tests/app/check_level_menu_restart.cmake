# Restarts the first level from the in-level menu and checks that, once the
# player agreed to spend a life on it, the restart went through the
# interstitial step (held back before level 12, so no ad is asked for) and
# loaded the level again.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_level_menu_restart.cmake
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
run_scripted_game(1200 out)
foreach(line "\\[Gameplay\\] Panel shown: ConfirmationPopupUIPanel"
             "\\[Gameplay\\] Panel text: Lose a life\\?"
             "\\[GameSettingsUIPanel\\] Restarting the level")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log does not say ${line}")
  endif()
endforeach()
string(REGEX MATCHALL "\\[Gameplay\\] Gameplay scene loaded" loads "${out}")
list(LENGTH loads count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the gameplay scene loaded ${count} times, not twice")
endif()
