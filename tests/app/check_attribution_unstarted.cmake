# Boots the game headless on a fresh folder. The desktop packages no Adjust
# settings, so both starts of attribution (the pipeline's start of its sinks,
# then the composer's) warn and leave the service unstarted: no attribution
# is reported or stored, and nothing fails.
#   cmake -DGAME=... -DDATA=... -P check_attribution_unstarted.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --frames 420 --data-dir "${DATA}" --bfnloglevel Info --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()

set(warning "Failed to initialize. Failed to load config\nPlease go to `Edit -> ProjectSettings -> Brightfen -> Host -> Adjust` and configure settings")
expect_line("[BFNSDK][Adjust]<AdjustAttributionManager> ${warning}")
string(REGEX MATCHALL "Failed to initialize\\. Failed to load config\nPlease go to `Edit -> ProjectSettings -> Brightfen -> Host -> Adjust` and configure settings" warnings "${out}")
list(LENGTH warnings count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected the missing-settings warning twice, found it ${count} times")
endif()
foreach(unwanted "Attribution data changed" "[Error]" "[Exception]")
  string(FIND "${out}" "${unwanted}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the log says \"${unwanted}\"")
  endif()
endforeach()
if(EXISTS "${DATA}/Attribution/AttributionData.json")
  message(FATAL_ERROR "an unstarted service stored an attribution")
endif()
