# An ordinary start on a machine without a sound device prints one line:
# that sound is off. What the sound library says about it goes to the log.
#   cmake -DGAME=... -DDATA=... -P check_quiet_start.cmake
file(REMOVE_RECURSE "${DATA}")
# A device that does not exist stands for a machine without a sound card,
# wherever the check runs.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_DISKAUDIOFILE
          SDL_AUDIODRIVER=alsa AUDIODEV=lexiburst_no_such_device
          "${GAME}" --headless --frames 400 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the start exited with ${rc}")
endif()
string(REGEX REPLACE "\n$" "" lines "${out}")
if(NOT lines MATCHES "^\\[Warning\\] \\[Audio\\] No audio device: sounds are off \\([^\n]*\\)$")
  message(FATAL_ERROR "the start printed more than the one line that sound is off")
endif()
file(READ "${DATA}/lexiburst.log" log)
if(NOT log MATCHES "\\[Audio\\] No audio device")
  message(FATAL_ERROR "the log does not say sound is off")
endif()
