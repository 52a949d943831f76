# Boots the game headless against the fixture server and checks that it
# registered its install with the live-ops server once, at start.
#   cmake -DGAME=... -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/init -DDATA=... -P check_liveops_init.cmake

file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${FIXTURE_SERVER}" "${FIXTURES}" -- "${GAME}" --headless --frames 420 --data-dir "${DATA}"
          --bfnloglevel Info --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()

string(REGEX MATCHALL "\\[FixtureServer\\] POST /api/v3/init [^\n]*" inits "${out}")
list(LENGTH inits count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one init request, the server heard ${count}")
endif()
string(REGEX REPLACE "^\\[FixtureServer\\] POST /api/v3/init " "" body "${inits}")
string(JSON sent_install_id GET "${body}" install_id)
file(READ "${DATA}/AppInfo/AppInfoData.json" app_info)
string(JSON saved_install_id GET "${app_info}" install_id)
if(NOT sent_install_id STREQUAL saved_install_id OR sent_install_id STREQUAL "")
  message(FATAL_ERROR "the init named install \"${sent_install_id}\", the app saved \"${saved_install_id}\"")
endif()

foreach(expected "[BFNLiveOps] Using --liveops-server override \"http://127.0.0.1:"
        "[BFNLiveOps] Initializing LiveOps with /api/v3/init request")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the output: ${expected}")
  endif()
endforeach()
