# The committed built-in chapter set is what `bundle` makes of the authored
# level files, byte for byte.
#   cmake -DLEVELS_TOOL=<lexiburst-levels> -DSOURCE=<source tree> -DDIR=<scratch> -P check_levels_bundle.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
execute_process(COMMAND "${LEVELS_TOOL}" bundle --levels "${SOURCE}/content/levels" --out "${DIR}/OfflineChapterset.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bundle exited with ${rc}: ${out}${err}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DIR}/OfflineChapterset.txt"
                        "${SOURCE}/resources/_ProjectResources/OfflineData/OfflineChapterset.txt"
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the committed OfflineChapterset.txt is not a fresh bundle: run lexiburst-levels bundle")
endif()
message("the built-in chapter set matches its level files")
