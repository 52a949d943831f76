# Plays one script at several window sizes and checks each run plays WORD.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DWORD=... -DSIZES=432x768,540x960 -P check_script_sizes.cmake
# Headless: a run without a window sees the screen of --window-size.
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
string(REPLACE "," ";" sizes "${SIZES}")
foreach(size IN LISTS sizes)
  file(REMOVE_RECURSE "${DATA}-${size}")
  mark_tutorial_completed("${DATA}-${size}")
  block(SCOPE_FOR VARIABLES PROPAGATE game)
    set(DATA "${DATA}-${size}")
    with_start_script(game "${GAME}" --headless --seed 7 --frames 3000 --window-size ${size} --log-level info
                      --data-dir "${DATA}" --script "${SCRIPT}")
  endblock()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${size}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "at ${size} the game exited with ${rc}")
  endif()
  if(NOT out MATCHES "\\[Gameplay\\] Played word \"${WORD}\" for [1-9][0-9]* points")
    message(FATAL_ERROR "at ${size} the script did not play \"${WORD}\"")
  endif()
endforeach()
