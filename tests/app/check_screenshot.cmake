# Runs the game with --screenshot and checks it leaves a PNG of the frame.
#   cmake -DGAME=... -DOUT=... -DDATA=... [-DXVFB_RUN=...] [-DEXPECT=text] [-DFRAMES=N] [-DSEED=N] [-DSIZE=WxH]
#         [-DLEVEL_PROGRESS=K] [-DSCRIPT=file] [-DSTART=splash|menu] [-DSTORED_SETTINGS=file]
#         -P check_screenshot.cmake
# With XVFB_RUN the game runs on a virtual display; without, with no display.
# STORED_SETTINGS is a stored-settings file the run starts with, as an
# earlier run left it.
# It runs 10 frames unless FRAMES says otherwise. LEVEL_PROGRESS K starts
# the game at the chapter's level K + 1, as a player who has won K levels.
file(REMOVE "${OUT}")
file(REMOVE_RECURSE "${DATA}")
if(DEFINED STORED_SETTINGS)
  file(MAKE_DIRECTORY "${DATA}")
  file(COPY_FILE "${STORED_SETTINGS}" "${DATA}/stored-settings.json")
endif()
# With -DTUTORIAL=ON the fresh data folder starts in the tutorial.
if(NOT TUTORIAL)
  include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
  mark_tutorial_completed("${DATA}")
endif()
if(DEFINED LEVEL_PROGRESS)
  file(WRITE "${DATA}/chapter-progression/chapter-progression.json"
    "{\"version\":\"0.1.0\",\"currentChapterProgress\":0,\"currentLevelProgress\":${LEVEL_PROGRESS},"
    "\"totalLevelProgress\":${LEVEL_PROGRESS},\"encounteredLevelsData\":{},"
    "\"dailyRewardedVideoAbility\":{\"rewardedVideosWatched\":0}}")
  # From level 5 on the menu would introduce the profile first.
  if(LEVEL_PROGRESS GREATER_EQUAL 4)
    include("${CMAKE_CURRENT_LIST_DIR}/mark_tutorial_completed.cmake")
    mark_profile_introduced("${DATA}")
  endif()
endif()
if(NOT FRAMES)
  set(FRAMES 10)
endif()
set(game "${GAME}" --screenshot "${OUT}" --frames ${FRAMES} --data-dir "${DATA}" --log-level info)
if(DEFINED SEED)
  list(APPEND game --seed "${SEED}")
endif()
if(DEFINED SIZE)
  list(APPEND game --window-size "${SIZE}")
endif()
if(DEFINED SCRIPT)
  list(APPEND game --script "${SCRIPT}")
endif()
# Past the start as a player would (start_script.cmake), unless START says
# otherwise.
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
with_start_script(game ${game})
if(XVFB_RUN)
  set(command "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game})
else()
  set(command "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${game})
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
if(EXPECT AND NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the log does not say \"${EXPECT}\"")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
# The PNG signature, then the IHDR chunk with a width and height above zero.
file(READ "${OUT}" head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 24 8 chunk)
string(SUBSTRING "${head}" 32 8 width)
string(SUBSTRING "${head}" 40 8 height)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
  message(FATAL_ERROR "${OUT} is not a PNG (starts with ${head})")
endif()
if(width STREQUAL "00000000" OR height STREQUAL "00000000")
  message(FATAL_ERROR "${OUT} is an empty picture")
endif()
if(DEFINED SIZE)
  math(EXPR drawn_width "0x${width}")
  math(EXPR drawn_height "0x${height}")
  if(NOT "${drawn_width}x${drawn_height}" STREQUAL "${SIZE}")
    message(FATAL_ERROR "${OUT} is ${drawn_width}x${drawn_height}, not ${SIZE}")
  endif()
endif()
