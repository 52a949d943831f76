# run_scripted_game(FRAMES OUT): runs GAME headless on DATA with SCRIPT
# (--seed 7, --log-level info), echoes its output and fails the check when
# it exits non-zero; OUT receives what it printed.
function(run_scripted_game frames out_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            "${GAME}" --headless --seed 7 --frames ${frames} --log-level info --data-dir "${DATA}" --script "${SCRIPT}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
