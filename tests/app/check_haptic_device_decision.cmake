# On the desktop the haptics decision finds no vibrator: it says so in the
# log, in order, and never writes the haptics switch file.
#   cmake -DGAME=... -DDATA=... -P check_haptic_device_decision.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${GAME}" --headless --frames 420 --bfnloglevel Info --data-dir "${DATA}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the start exited with ${rc}")
endif()
file(READ "${DATA}/lexiburst.log" log)
expect_in_order("${log}"
  "[BFNSDK][Haptic] Manufacturer: "
  "[BFNSDK][Haptic] Device is trusted"
  "[BFNSDK][Haptic] There is no support haptic feedback")
if(log MATCHES "\\[Error\\][^\n]*Haptic")
  message(FATAL_ERROR "the haptics decision logged an error")
endif()
if(EXISTS "${DATA}/HapticFeedback/HapticFeedbackData.json")
  message(FATAL_ERROR "the start wrote the haptics switch")
endif()
