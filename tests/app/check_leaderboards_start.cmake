# Starts the game headless twice on one fresh folder, each start quitting
# once its first leaderboard run has ended (leaderboards-start.script). The
# first start creates the packaged 500 bots; the second finds them saved and
# only catches them up, which a few seconds later simulates nothing.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_leaderboards_start.cmake
file(REMOVE_RECURSE "${DATA}")

function(run_game)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --no-audio --seed 3 --log-level info --frames 3000 --data-dir "${DATA}"
            --script "${SCRIPT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
endfunction()

run_game()
run_game()

foreach(name lexiburst.log.1 lexiburst.log)
  if(NOT EXISTS "${DATA}/${name}")
    message(FATAL_ERROR "no log at ${DATA}/${name}")
  endif()
endforeach()
file(READ "${DATA}/lexiburst.log.1" first)
file(READ "${DATA}/lexiburst.log" second)
set(both "${first}${second}")
foreach(run first second)
  string(FIND "${${run}}" "[Leaderboard] End Simulation: time taken = " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the ${run} start's log has no ended leaderboard run")
  endif()
endforeach()
string(REGEX MATCHALL "\\[Leaderboard\\] Creating leaderboard data\\." created "${both}")
list(LENGTH created count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the leaderboard data was created ${count} times over the two starts, not once")
endif()
string(FIND "${both}" "[Leaderboard] Simulating" simulated)
if(NOT simulated EQUAL -1)
  message(FATAL_ERROR "a start simulated time, seconds after the last update")
endif()

set(saved "${DATA}/leaderboards/leaderboards-progression.json")
if(NOT EXISTS "${saved}")
  message(FATAL_ERROR "no leaderboards save at ${saved}")
endif()
file(READ "${saved}" progression)
string(JSON initialised GET "${progression}" initialised)
if(NOT initialised)
  message(FATAL_ERROR "the leaderboards save is not initialised")
endif()
string(JSON bots LENGTH "${progression}" bots)
if(NOT bots EQUAL 500)
  message(FATAL_ERROR "the leaderboards save holds ${bots} bots, not the packaged 500")
endif()
