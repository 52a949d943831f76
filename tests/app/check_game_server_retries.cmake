# Boots the game headless against a game server address nothing listens on
# and checks that the session fails, backs off and tries again, and that the
# signing key given in the environment shows nowhere.
#   cmake -DGAME=... -DDATA=... -DPORT=<refused port> -P check_game_server_retries.cmake

file(REMOVE_RECURSE "${DATA}")
set(key "retries-check-key-7Qx")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "LEXIBURST_STAGING_SERVER_URL=http://127.0.0.1:${PORT}/"
          "LEXIBURST_STAGING_SIGNATURE_KEY=${key}"
          "${GAME}" --headless --frames 900 --data-dir "${DATA}" --bfnloglevel Info --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
string(FIND "${out}" "Failed to connect to Game Server. Attempt: 1 Status code: 0" first)
if(first EQUAL -1)
  message(FATAL_ERROR "no failed first attempt in the log")
endif()
string(FIND "${out}" "Failed to connect to Game Server. Attempt: 2 Status code: 0" second)
if(second EQUAL -1 OR second LESS first)
  message(FATAL_ERROR "no second attempt after the first")
endif()
string(FIND "${out}" "${key}" leaked)
if(NOT leaked EQUAL -1)
  message(FATAL_ERROR "the signing key shows in the output")
endif()
if(EXISTS "${DATA}/lexiburst.log")
  file(READ "${DATA}/lexiburst.log" logged)
  string(FIND "${logged}" "${key}" leaked)
  if(NOT leaked EQUAL -1)
    message(FATAL_ERROR "the signing key shows in lexiburst.log")
  endif()
endif()
