# Takes a window screenshot of each level that shows a mechanic kind, as a
# player who has reached it, and checks each run played that level.
#   cmake -DGAME=... -DXVFB_RUN=... -DDIR=<out folder> "-DLEVELS=kind=K;..." -P check_mechanics_screenshots.cmake
# Level K + 1 (the K-th index) of the built-in chapter set gives
# DIR/mechanics-<kind>.png.
foreach(entry IN LISTS LEVELS)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 kind)
  list(GET pair 1 progress)
  math(EXPR number "${progress} + 1")
  string(LENGTH "${number}" digits)
  set(name "${number}")
  while(digits LESS 3)
    set(name "0${name}")
    math(EXPR digits "${digits} + 1")
  endwhile()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DGAME=${GAME} -DXVFB_RUN=${XVFB_RUN} -DOUT=${DIR}/mechanics-${kind}.png
            -DDATA=${DIR}/mechanics-${kind}-data -DFRAMES=540 -DSEED=7 -DLEVEL_PROGRESS=${progress}
            "-DEXPECT=\\[SetActiveLevel\\][^\n]*name: level-${name},"
            -P ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message("${out}")
    message(FATAL_ERROR "no screenshot of the ${kind} level (level-${name})")
  endif()
  if(out MATCHES "\\[SpriteAtlas\\]|\\[Texture\\]")
    message("${out}")
    message(FATAL_ERROR "the ${kind} level drew without its art")
  endif()
  message("mechanics-${kind}.png: level-${name}")
endforeach()
