# A tester's fake rewarded video as the failed panel's revive, in a window.
# The data folder is one the game has started in once (a short headless run
# first: on the very first start the ad manager waits for a remote
# configuration before its providers come up), with the host in debug mode
# (its cached remote configuration is the packaged one, PACKAGED_CONFIG, with
# "debug" switched on), the fake ads switched on in the stored settings and
# no debug-ads flag of the game, on the prepared round with one move left of
# check_level_end_panels.cmake's fail mode. Two runs:
#   close      the video button opens the fake panel (SHOT), its "Close"
#              grants the revive and a word traced after it plays;
#   no reward  its "Close with no reward" grants nothing: the failed panel
#              stays and the word traced after it does not play.
#   cmake -DGAME=... -DXVFB_RUN=... -DDATA=... -DSHOT=... -DPACKAGED_CONFIG=... -P check_fake_ad.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/start_script.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/headless_game.cmake")

set(data_root "${DATA}")
set(first_start "${data_root}-first-start")

# The first start, in a folder of its own: the round is prepared afresh for
# each run, and takes from it only the start count it left.
run_first_start("${first_start}")

# run_fake_ad(NAME BUTTON SHOT AFTER OUT_VAR): prepares DATA as above in
# ${data_root}-NAME, plays to the failed panel, opens the fake ad with the
# video button, photographs it into SHOT (when given), taps BUTTON on it,
# traces "rod" on the board's second row and then runs the script lines
# AFTER.
function(run_fake_ad name button shot after out_var)
  set(DATA "${data_root}-${name}")
  write_prepared_round(19 1 40)
  file(COPY "${first_start}/AppInfo" DESTINATION "${DATA}")
  write_debug_remote_config()
  file(WRITE "${DATA}/stored-settings.json" "{\"BFN_AdManager_FakeAds_Enabled\":1}")
  set(photo "")
  if(shot)
    file(REMOVE "${shot}")
    set(photo "20 screenshot ${shot}\n")
  endif()
  set(script "${DATA}-own.script")
  file(WRITE "${script}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: NoMovesLeftUIPanel\n"
    "1 wait-for [Gameplay] Panel shown: LevelFailedUIPanel\n30 tap VideoButton\n"
    "31 wait-for [BFNSDK][Ads] Show adunit (fake,\"fake_rewarded_adunit\",rv)\n${photo}30 tap ${button}\n"
    "90 trace 1,0 1,1 1,2\n${after}150 quit\n")
  with_start_script(game "${GAME}" --seed 7 --frames 4000 --log-level info --bfnloglevel Info --data-dir "${DATA}"
                    --script "${script}")
  execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc} in the ${name} run")
  endif()
  if(shot AND NOT EXISTS "${shot}")
    message(FATAL_ERROR "no screenshot at ${shot}")
  endif()
  file(READ "${DATA}/level-progression/level-progression.json" progression)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${out_var}_progression "${progression}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")

run_fake_ad(close FakeAdCloseButton "${SHOT}" "" out)
expect_line("[Gameplay] Panel shown: LevelFailedUIPanel")
expect_line("[BFNSDK][Ads] Show adunit (fake,\"fake_rewarded_adunit\",rv)")
expect_line("[BFNSDK][Ads] ShowRewardedVideo finished with result: True")
if(NOT out MATCHES "\\[Gameplay\\] Played word \"rod\"")
  message(FATAL_ERROR "after the fake ad's Close no word played: the revive was not granted")
endif()
if(NOT out_progression MATCHES "\"revives\":1,")
  message(FATAL_ERROR "the fake ad's Close did not revive the round: ${out_progression}")
endif()

# The panel's exit still answers once the trace has come to nothing: the
# failed panel, not the fake one, is what stays on top.
run_fake_ad(no-reward FakeAdCloseWithNoRewardButton ""
            "180 tap ExitButton\n190 wait-for [SendGameEndEvent][LX-293] -> gameEndResult: failed\n" out)
expect_line("[BFNSDK][Ads] Show adunit (fake,\"fake_rewarded_adunit\",rv)")
expect_line("[BFNSDK][Ads] ShowRewardedVideo finished with result: False")
string(REGEX MATCHALL "\\[Gameplay\\] Played word" played "${out}")
list(LENGTH played count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} words played, not the one before the panel: the refused reward revived the round")
endif()
expect_line("[SendGameEndEvent][LX-293] -> gameEndResult: failed")
