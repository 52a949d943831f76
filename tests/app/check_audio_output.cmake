# Runs the game headless on a chosen SDL audio driver and checks what the
# sound output did.
#   cmake -DGAME=... -DDATA=... -DDRIVER=disk|<unknown> [-DSCRIPT=... -DSEED=N] -DRAW=out.raw
#         -P check_audio_output.cmake
#
# With the disk driver the mixed sound goes to RAW, and a scripted play must
# have written samples that are not silence. With a driver that does not
# exist there is no device: the game says so once and plays on.
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
file(REMOVE "${RAW}")
set(game "${GAME}" --headless --frames 3000 --log-level info --data-dir "${DATA}")
if(SCRIPT)
  list(APPEND game --seed "${SEED}" --script "${SCRIPT}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game ${game})
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "SDL_AUDIODRIVER=${DRIVER}" "SDL_DISKAUDIOFILE=${RAW}" ${game}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "\\[Gameplay\\] Gameplay scene loaded")
  message(FATAL_ERROR "the game did not reach the gameplay scene")
endif()

if(DRIVER STREQUAL "disk")
  if(NOT out MATCHES "\\[Audio\\] Sound through the disk driver")
    message(FATAL_ERROR "the disk driver did not open")
  endif()
  if(SCRIPT AND NOT out MATCHES "\\[Gameplay\\] Played word")
    message(FATAL_ERROR "the script played no word")
  endif()
  if(NOT EXISTS "${RAW}")
    message(FATAL_ERROR "nothing was written to ${RAW}")
  endif()
  file(READ "${RAW}" samples HEX)
  string(LENGTH "${samples}" length)
  string(REGEX REPLACE "0" "" sounding "${samples}")
  string(LENGTH "${sounding}" sounding_length)
  message("${RAW}: ${length} hex digits, ${sounding_length} of them not zero")
  if(sounding_length EQUAL 0)
    message(FATAL_ERROR "the disk driver wrote only silence")
  endif()
else()
  string(REGEX MATCHALL "\\[Audio\\] No audio device: sounds are off \\([^\n]+\\)" lines "${out}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected the no-device line once, saw it ${count} times")
  endif()
endif()
