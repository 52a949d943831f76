# Boots the game headless on a fresh folder and checks that the desktop's
# Firebase check runs once, started by crash reporting's first key, and that
# neither it nor a crash-report key fails.
#   cmake -DGAME=... -DDATA=... -P check_firebase_initialized.cmake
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

expect_line("[BFNSDK][Analytics] Firebase Initialized")
string(REGEX MATCHALL "Firebase Initialized" initialized "${out}")
list(LENGTH initialized count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected \"Firebase Initialized\" once, found it ${count} times")
endif()
foreach(failure "Failed to initialize Firebase" "Failed to set metadata")
  string(FIND "${out}" "${failure}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the log says \"${failure}\"")
  endif()
endforeach()
