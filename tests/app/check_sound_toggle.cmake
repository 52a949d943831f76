# Switches the sound off in the in-level menu, then plays again on the same
# data folder: the switch stays off (greyed, its "Off" mark shown) and the
# choice is in the stored settings. Both runs leave a picture of the menu.
#   cmake -DGAME=... -DXVFB_RUN=... -DDATA=... -DMUTE_SCRIPT=... -DOPEN_SCRIPT=...
#         -DOUT=... -DOUT_AGAIN=... -P check_sound_toggle.cmake
file(REMOVE "${OUT}" "${OUT_AGAIN}")
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
set(settings "${DATA}/stored-settings.json")

include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
function(run_menu script picture)
  with_start_script(game "${GAME}" --screenshot "${picture}" --frames 560 --seed 7 --data-dir "${DATA}"
                    --log-level info --script "${script}")
  execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  if(out MATCHES "\\[Script\\]")
    message(FATAL_ERROR "the script did not run through")
  endif()
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "no screenshot at ${picture}")
  endif()
endfunction()

function(expect_muted when)
  if(NOT EXISTS "${settings}")
    message(FATAL_ERROR "no stored settings ${when}")
  endif()
  file(READ "${settings}" stored)
  if(NOT stored MATCHES "\"Audio_MixerGroup_Mute_Master\": *1")
    message(FATAL_ERROR "the sound is not stored as off ${when}: ${stored}")
  endif()
endfunction()

run_menu("${MUTE_SCRIPT}" "${OUT}")
expect_muted("after the switch")
run_menu("${OPEN_SCRIPT}" "${OUT_AGAIN}")
expect_muted("after playing again")
