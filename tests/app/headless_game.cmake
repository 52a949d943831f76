# What the checks that run the game headless share.

# run_headless_game(OUT ARG...): the game's command line ARG... (the program
# first) run with no display, so it never opens a window. Echoes what it
# printed, fails the check when it exits non-zero, and puts its output in OUT.
function(run_headless_game out_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# run_first_start(FOLDER): the very first start of an install, headless, in
# FOLDER made afresh. It waits for a remote configuration the desktop never
# gets, so its ad manager makes no provider; it leaves the start count in
# FOLDER/AppInfo, with which a later start comes up without waiting.
function(run_first_start folder)
  file(REMOVE_RECURSE "${folder}")
  run_headless_game(out "${GAME}" --headless --seed 7 --frames 240 --log-level info --data-dir "${folder}")
  if(NOT EXISTS "${folder}/AppInfo/AppInfoData.json")
    message(FATAL_ERROR "the first start left no start count in ${folder}/AppInfo")
  endif()
endfunction()

# write_debug_remote_config(): DATA's cached remote configuration, the
# packaged one (PACKAGED_CONFIG) with "debug" switched on, so the host runs
# in debug mode.
function(write_debug_remote_config)
  file(READ "${PACKAGED_CONFIG}" config)
  string(JSON config SET "${config}" debug "{\"enabled\":true}")
  file(WRITE "${DATA}/RemoteConfig/RemoteConfig.json" "${config}")
endfunction()
