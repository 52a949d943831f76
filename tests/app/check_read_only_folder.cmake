# A data folder nothing can be written to: the game plays, says once that
# nothing can be saved (not once per file), and exits 1.
#   cmake -DGAME=... -DDATA=... -P check_read_only_folder.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(CHMOD "${DATA}" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Permissions do not stop root: run as nobody then.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as)
if(uid STREQUAL "0")
  set(as setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(
  COMMAND ${as} "${GAME}" --headless --no-audio --frames 400 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(CHMOD "${DATA}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
message("${out}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the game exited with ${rc}, not 1")
endif()
string(REGEX REPLACE "\n$" "" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(expected
  "[Error] [App] Nothing can be saved: the data folder ${DATA} cannot be written (Permission denied); the game plays, but its progress and settings end with it"
  "[Warning] [Audio] No audio device: sounds are off (--no-audio)")
if(NOT lines STREQUAL expected)
  message(FATAL_ERROR "the console says more, or other, than that nothing can be saved")
endif()
file(GLOB_RECURSE written "${DATA}/*")
if(written)
  message(FATAL_ERROR "something was written: ${written}")
endif()
# The game says it where a player looks, too: a notice over the start,
# closed by its button.
file(CHMOD "${DATA}" PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(WRITE "${DATA}.notice.script" "1 wait-for [App] Unsaved-progress notice shown\n30 tap UnsavedNoticeOk\n31 wait-for [App] Unsaved-progress notice closed\n")
file(CHMOD "${DATA}.notice.script" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
execute_process(
  COMMAND ${as} "${GAME}" --headless --no-audio --frames 400 --log-level info --data-dir "${DATA}"
          --script "${DATA}.notice.script"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(CHMOD "${DATA}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
message("${out}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "the game exited with ${rc}, not 1, with the notice closed")
endif()
if(NOT out MATCHES "\\[App\\] Unsaved-progress notice closed")
  message(FATAL_ERROR "the game showed no notice that nothing is saved, or it could not be closed")
endif()
