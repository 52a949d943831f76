# run_scripted_game(FRAMES OUT): runs GAME headless on DATA with SCRIPT
# (--seed 7, --log-level info, past the start: start_script.cmake), echoes its output and fails the check when
# it exits non-zero; OUT receives what it printed.
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")
function(run_scripted_game frames out_var)
  with_start_script(game "${GAME}" --headless --seed 7 --frames ${frames} --log-level info --data-dir "${DATA}"
                    --script "${SCRIPT}")
  run_headless_game(out ${game})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
