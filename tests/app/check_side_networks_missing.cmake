# Starts the game headless twice on one fresh data folder and checks, on the
# second start, that the side networks and publisher-signal wrappers the
# desktop has no plug-in for are left out quietly: one Info line each before
# the providers are up, and no warning, error or exception on the console.
#   cmake -DGAME=... -DDATA=... -P check_side_networks_missing.cmake
#
# The first start of an install waits up to 20 s of foreground time for a
# fetched remote configuration, which the desktop never gets, so it makes no
# provider; a later start does not wait.

include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")

# Each left out once; the signal wrappers go with the ad manager itself,
# the networks with its bring-up.
set(missing
  "liftoff publisher signals"
  "inmobi publisher signals"
  "meta"
  "liftoff"
  "inmobi"
  "bidmachine")

file(REMOVE_RECURSE "${DATA}")
function(run_game out_var)
  run_headless_game(out "${GAME}" --headless --frames 300 --data-dir "${DATA}" --log-level info --bfnloglevel Info)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

run_game(first)
run_game(second)

# How often NEEDLE stands in TEXT.
function(count_of text needle result)
  set(count 0)
  string(LENGTH "${needle}" length)
  string(FIND "${text}" "${needle}" at)
  while(NOT at EQUAL -1)
    math(EXPR count "${count} + 1")
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${text}" ${after} -1 text)
    string(FIND "${text}" "${needle}" at)
  endwhile()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

# Whole lines only: a line break first, so the first line has one before it too.
set(lines "\n${second}")
set(expected)
foreach(name IN LISTS missing)
  set(line "[Info] [BFNSDK][Ads] ${name} is not available on this platform")
  count_of("${lines}" "\n${line}\n" count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected \"${line}\" once, found it ${count} time(s)")
  endif()
  list(APPEND expected "${line}")
endforeach()
expect_in_order("${second}" ${expected} "[Info] [BFNSDK][Ads] Ad provider initalized")

# No error or exception at all. The one warning of the desktop start is
# attribution's (no Adjust settings are packaged), none of the ads module's.
foreach(trouble "\n[Error]" "\n[Exception]" "\n[Warning] [BFNSDK][Ads]")
  string(FIND "${lines}" "${trouble}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${lines}" ${at} 200 context)
    message(FATAL_ERROR "the second start reported trouble:${context}")
  endif()
endforeach()
