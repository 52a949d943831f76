# A copy of the game started on a data folder another process holds says
# so and exits 2 before it writes anything there; once the holder is gone,
# the lock file it left behind blocks nobody.
#   cmake -DGAME=... -DDATA=... -P check_second_copy.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
# flock(1) holds the lock for as long as the game it starts runs: that game
# is the second copy.
execute_process(
  COMMAND flock "${DATA}/lexiburst.lock" "${GAME}" --headless --no-audio --frames 5 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "the second copy exited with ${rc}, not 2")
endif()
if(NOT out MATCHES "lexiburst: the data folder [^\n]* is in use by another copy of the game")
  message(FATAL_ERROR "the second copy does not say the folder is in use")
endif()
file(GLOB_RECURSE written RELATIVE "${DATA}" "${DATA}/*")
if(NOT written STREQUAL "lexiburst.lock")
  message(FATAL_ERROR "the refused copy wrote into the folder: ${written}")
endif()

execute_process(
  COMMAND "${GAME}" --headless --no-audio --frames 5 --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0 OR NOT EXISTS "${DATA}/lexiburst.log")
  message(FATAL_ERROR "the lock left by a copy that ended blocked the next one (exit ${rc})")
endif()
