# Holds a trace on the first level's board in a window and takes the
# picture while it is held, checking from the log what the preview showed.
#   cmake -DGAME=... -DXVFB_RUN=... -DSCRIPT=... -DOUT=... -DDATA=... -DFRAMES=N
#         -DEXPECT=regex [-DLAST=regex] -P check_clear_preview.cmake
# EXPECT must be in the log; LAST, when given, must be the last line the
# preview wrote.
file(REMOVE "${OUT}")
file(REMOVE_RECURSE "${DATA}")
include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
mark_tutorial_completed("${DATA}")
set(game "${GAME}" --seed 7 --script "${SCRIPT}" --screenshot "${OUT}" --frames ${FRAMES}
    --data-dir "${DATA}" --log-level info)
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game ${game})
execute_process(COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the log does not say \"${EXPECT}\"")
endif()
if(DEFINED LAST)
  string(REGEX MATCHALL "\\[ClearPreview\\][^\n]*" lines "${out}")
  list(LENGTH lines count)
  if(count EQUAL 0)
    message(FATAL_ERROR "the preview wrote nothing")
  endif()
  list(GET lines -1 last_line)
  if(NOT last_line MATCHES "${LAST}")
    message(FATAL_ERROR "the preview's last line is \"${last_line}\", not \"${LAST}\"")
  endif()
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ "${OUT}" head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG")
endif()
