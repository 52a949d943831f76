# The fitted view the game logs and the screen points of board cells through
# it, for the scripted plays. Needs rows, screen_width and screen_height set.

# A decimal as the game writes it, in thousandths (an exponent form is a
# rounding speck next to 0).
function(thousandths text out_var)
  if(text MATCHES "e")
    set(${out_var} 0 PARENT_SCOPE)
    return()
  endif()
  set(sign "")
  if(text MATCHES "^-")
    set(sign "-")
    string(SUBSTRING "${text}" 1 -1 text)
  endif()
  string(FIND "${text}" "." dot)
  if(dot EQUAL -1)
    set(whole "${text}")
    set(fraction "")
  else()
    string(SUBSTRING "${text}" 0 ${dot} whole)
    math(EXPR after "${dot} + 1")
    string(SUBSTRING "${text}" ${after} -1 fraction)
  endif()
  string(APPEND fraction "000")
  string(SUBSTRING "${fraction}" 0 3 fraction)
  string(REGEX REPLACE "^0+([0-9])" "\\1" fraction "${fraction}")
  if(whole STREQUAL "")
    set(whole 0)
  endif()
  math(EXPR value "${sign}(${whole} * 1000 + ${fraction})")
  set(${out_var} ${value} PARENT_SCOPE)
endfunction()

# The last view the log holds, as view_x, view_y and view_size in thousandths.
function(read_view text)
  string(REGEX MATCHALL "\\[Gameplay\\] View centre \\([-0-9.e]+, [-0-9.e]+\\), orthographic size [-0-9.e]+"
         views "${text}")
  list(LENGTH views count)
  if(count EQUAL 0)
    message(FATAL_ERROR "the log shows no fitted view")
  endif()
  list(GET views -1 view)
  string(REGEX MATCH "\\(([-0-9.e]+), ([-0-9.e]+)\\), orthographic size ([-0-9.e]+)" _ "${view}")
  set(x "${CMAKE_MATCH_1}")
  set(y "${CMAKE_MATCH_2}")
  set(size "${CMAKE_MATCH_3}")
  thousandths("${x}" x)
  thousandths("${y}" y)
  thousandths("${size}" size)
  set(view_x ${x} PARENT_SCOPE)
  set(view_y ${y} PARENT_SCOPE)
  set(view_size ${size} PARENT_SCOPE)
  message("fitted view: centre (${x}, ${y}) / 1000, orthographic size ${size} / 1000")
endfunction()

# The whole square root of a positive number (Newton's steps).
function(isqrt value out_var)
  set(root ${value})
  math(EXPR next "(${root} + ${value} / ${root}) / 2")
  while(next LESS root)
    set(root ${next})
    math(EXPR next "(${root} + ${value} / ${root}) / 2")
  endwhile()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# Reference units (1080 x 1920, origin top-left) are screen pixels scaled
# alike both ways, by the geometric mean of width / 1080 and height / 1920
# (the canvases' half-and-half match): a pixel is 1440 / sqrt(W * H) units.
math(EXPR screen_area "${screen_width} * ${screen_height}")
isqrt(${screen_area} screen_root)

# A cell's centre, or the point halfway to the next one, in the script's
# reference units, through the fitted view: the screen shows 2 * size world
# units from top to bottom. In hundredths of a cell so that halves stay
# whole numbers.
function(pixel_of row100 column100 out_var)
  math(EXPR dx "${column100} * 10 - ${view_x}")
  math(EXPR dy "${rows} * 1000 - ${row100} * 10 - ${view_y}")
  math(EXPR x "((${screen_width} * ${view_size} + ${dx} * ${screen_height}) * 1440) / (2 * ${view_size} * ${screen_root})")
  math(EXPR y "((${screen_height} * ${view_size} - ${dy} * ${screen_height}) * 1440) / (2 * ${view_size} * ${screen_root})")
  set(${out_var} "${x} ${y}" PARENT_SCOPE)
endfunction()
