# The panels that end a round of the first built-in level, played from a
# prepared saved round (see prepared_level_round.cmake) with one scripted
# word, then answered by taps:
#   MODE=win   the mission one word short: the level-completed panel shows
#              the level and the moves left, and Continue opens level 2;
#              COIN_SHOT receives two screenshots of the coins won flying
#              into the HUD's tally (COIN_SHOT-1.png, -2.png);
#   MODE=celebrate  as win, in a window only: SHOT_DURING receives three
#              screenshots of the celebration (SHOT_DURING-1.png, -2.png, and
#              -3.png of its stars circling the summary's badge) and SHOT one
#              of the summary after it; TIMED_SHOTS receives win-1s.png,
#              win-2s.png, win-4s.png and win-8s.png, counted from the win
#              popup;
#   MODE=skip  as celebrate, but a tap on the skip button jumps to the
#              summary, which SHOT shows with the full star count;
#   MODE=fail  1 move left: "no moves left", then the failed panel with the
#              revive offer; turning it down shows the failed look, and
#              Play again starts level 1 afresh;
#   MODE=noads as fail, but first the video revive: with no ad ready the
#              "No Ads" popup shows over the board (SHOT), its confirm
#              closes it without a revive, and the failed panel then takes
#              the taps of the fail mode;
#   MODE=debugad as fail, in a tester's data folder past its first start
#              (debug mode from a cached remote configuration, the debug
#              flag for ads stored): once the dummy rewarded video has
#              loaded, the video revive shows the "Ad Outcome" popup in
#              place of the ad (SHOT), and its confirm revives the round.
#              PACKAGED_CONFIG is the packaged remote configuration the
#              cached one is made from.
# With XVFB_RUN the game runs in a window on a virtual display and SHOT
# receives a screenshot of the panel over the board.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -DMODE=win|fail [-DXVFB_RUN=... -DSHOT=...]
#         -P check_level_end_panels.cmake
include("${CMAKE_CURRENT_LIST_DIR}/prepared_level_round.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/run_scripted_game.cmake")
set(shot "")
if(MODE STREQUAL "win")
  write_prepared_round(10 10 149)
  if(SHOT)
    set(shot "20 screenshot ${SHOT}\n")
  endif()
  if(COIN_SHOT)
    # The coins won fly into the HUD's tally as the panel opens: the burst
    # at the reward, then the last coins trailing in as the tally counts.
    file(REMOVE "${COIN_SHOT}-1.png" "${COIN_SHOT}-2.png")
    set(shot "10 screenshot ${COIN_SHOT}-1.png\n${shot}56 screenshot ${COIN_SHOT}-2.png\n")
  endif()
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: LevelCompletedUIPanel\n${shot}"
    "57 wait-for [Gameplay] Celebration over\n30 tap ContinueButton\n"
    "40 wait-for [LevelState][SetActiveLevel][LX-319] -> name: level-002\n1 wait-for [Gameplay] Ready to play\n")
elseif(MODE STREQUAL "celebrate")
  write_prepared_round(10 10 149)
  file(REMOVE "${SHOT_DURING}-1.png" "${SHOT_DURING}-2.png" "${SHOT_DURING}-3.png")
  foreach(second 1 2 4 8)
    file(REMOVE "${TIMED_SHOTS}/win-${second}s.png")
  endforeach()
  # The timed shots count from the win popup, where the celebration starts;
  # a wait-for also ends on a line logged before it is reached.
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: LevelEndPopupCompletedUIPanel\n"
    "45 screenshot ${SHOT_DURING}-1.png\n60 screenshot ${TIMED_SHOTS}/win-1s.png\n"
    "120 screenshot ${TIMED_SHOTS}/win-2s.png\n125 screenshot ${SHOT_DURING}-2.png\n"
    "240 screenshot ${TIMED_SHOTS}/win-4s.png\n241 screenshot ${SHOT_DURING}-3.png\n"
    "480 screenshot ${TIMED_SHOTS}/win-8s.png\n481 screenshot ${SHOT}\n"
    "482 wait-for [Gameplay] Celebration over\n30 tap ContinueButton\n"
    "40 wait-for [LevelState][SetActiveLevel][LX-319] -> name: level-002\n1 wait-for [Gameplay] Ready to play\n")
elseif(MODE STREQUAL "skip")
  write_prepared_round(10 10 149)
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: LevelEndPopupCompletedUIPanel\n60 tap CelebrationSkipButton\n"
    "61 wait-for [Gameplay] Celebration over\n20 screenshot ${SHOT}\n30 tap ContinueButton\n"
    "40 wait-for [LevelState][SetActiveLevel][LX-319] -> name: level-002\n1 wait-for [Gameplay] Ready to play\n")
elseif(MODE STREQUAL "fail")
  write_prepared_round(19 1 40)
  if(SHOT)
    set(shot "20 screenshot ${SHOT}\n")
  endif()
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: NoMovesLeftUIPanel\n"
    "1 wait-for [Gameplay] Panel shown: LevelFailedUIPanel\n${shot}30 tap ExitButton\n"
    "40 wait-for [SendGameEndEvent][LX-293] -> gameEndResult: failed\n30 tap PlayAgainButton\n"
    "40 wait-for [LX-319][EndGameplayCmd] -> gameEndReason: Restart\n1 wait-for [Gameplay] Ready to play\n")
elseif(MODE STREQUAL "noads")
  write_prepared_round(19 1 40)
  if(SHOT)
    set(shot "20 screenshot ${SHOT}\n")
  endif()
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: NoMovesLeftUIPanel\n"
    "1 wait-for [Gameplay] Panel shown: LevelFailedUIPanel\n30 tap VideoButton\n"
    "31 wait-for [Gameplay] Panel shown: ConfirmationPopupUIPanel\n${shot}30 tap ConfirmButton\n"
    "60 tap ExitButton\n"
    "70 wait-for [SendGameEndEvent][LX-293] -> gameEndResult: failed\n30 tap PlayAgainButton\n"
    "40 wait-for [LX-319][EndGameplayCmd] -> gameEndReason: Restart\n1 wait-for [Gameplay] Ready to play\n")
elseif(MODE STREQUAL "debugad")
  write_prepared_round(19 1 40)
  # Started before, so the ad manager comes up without waiting for a fetch.
  file(WRITE "${DATA}/AppInfo/AppInfoData.json"
    "{\"install_date\":\"2026-01-02T10:00:00.0000000Z\",\"app_start_count\":3,\"app_version\":\"0.1.0\","
    "\"install_id\":\"3f2a1b4c-5d6e-4f70-8a9b-0c1d2e3f4a5b\",\"external_id\":\"7c8d9e0f-1a2b-4c3d-9e4f-5a6b7c8d9e0f\"}")
  file(READ "${PACKAGED_CONFIG}" config)
  string(JSON config SET "${config}" debug "{\"enabled\":true}")
  file(WRITE "${DATA}/RemoteConfig/RemoteConfig.json" "${config}")
  file(WRITE "${DATA}/stored-settings.json" "{\"game.DebugAdsEnabled\":1}")
  if(SHOT)
    set(shot "20 screenshot ${SHOT}\n")
  endif()
  file(WRITE "${SCRIPT}"
    "1 wait-for [Gameplay] Ready to play\n"
    "1 wait-for [BFNSDK][Ads] Loaded rewarded video (dummy,\"dummy_rewarded\",rv)\n30 trace 0,0 0,1 0,2\n"
    "40 wait-for [Gameplay] Panel shown: NoMovesLeftUIPanel\n"
    "1 wait-for [Gameplay] Panel shown: LevelFailedUIPanel\n30 tap VideoButton\n"
    "31 wait-for [Gameplay] Panel shown: ConfirmationPopupUIPanel\n${shot}30 tap ConfirmButton\n"
    "90 quit\n")
else()
  message(FATAL_ERROR "MODE must be win, celebrate, skip, fail, noads or debugad, not \"${MODE}\"")
endif()

if(XVFB_RUN)
  file(REMOVE "${SHOT}")
  set(extra "")
  if(MODE STREQUAL "debugad")
    set(extra --bfnloglevel Info)
  endif()
  with_start_script(game "${GAME}" --seed 7 --frames 3000 --log-level info ${extra} --data-dir "${DATA}"
                    --script "${SCRIPT}")
  execute_process(
    COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" ${game}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}")
  endif()
  if(NOT EXISTS "${SHOT}")
    message(FATAL_ERROR "no screenshot at ${SHOT}")
  endif()
else()
  run_scripted_game(3000 out)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/expect_log_line.cmake")

if(COIN_SHOT)
  foreach(n 1 2)
    if(NOT EXISTS "${COIN_SHOT}-${n}.png")
      message(FATAL_ERROR "no screenshot at ${COIN_SHOT}-${n}.png")
    endif()
  endforeach()
endif()
if(MODE STREQUAL "celebrate")
  foreach(n 1 2 3)
    if(NOT EXISTS "${SHOT_DURING}-${n}.png")
      message(FATAL_ERROR "no screenshot at ${SHOT_DURING}-${n}.png")
    endif()
  endforeach()
  foreach(second 1 2 4 8)
    if(NOT EXISTS "${TIMED_SHOTS}/win-${second}s.png")
      message(FATAL_ERROR "no screenshot at ${TIMED_SHOTS}/win-${second}s.png")
    endif()
  endforeach()
endif()
if(MODE STREQUAL "win" OR MODE STREQUAL "celebrate" OR MODE STREQUAL "skip")
  expect_line("[Gameplay] Panel shown: LevelEndPopupCompletedUIPanel")
  expect_line("[Gameplay] Panel shown: LevelCompletedUIPanel")
  expect_line("[Gameplay] Panel text: LV 1")
  expect_line("[Gameplay] Panel text: Moves Left: 9")
  expect_line("[LevelState][SetActiveLevel][LX-319] -> name: level-002")
  expect_line("[Gameplay] HUD level: LVL 2")
elseif(MODE STREQUAL "debugad")
  expect_line("[Gameplay] Panel shown: LevelFailedUIPanel")
  expect_line("[Gameplay] Panel text: Ad Outcome")
  expect_line("[BFNSDK][Ads] Loaded rewarded video (dummy,\"dummy_rewarded\",rv)")
  string(FIND "${out}" "[BFNSDK][Ads] ShowRewardedVideo(" shown)
  if(NOT shown EQUAL -1)
    message(FATAL_ERROR "the ad manager was asked for a video: the popup should have stood in for it")
  endif()
  file(READ "${DATA}/level-progression/level-progression.json" progression)
  if(NOT progression MATCHES "\"revives\":1,")
    message(FATAL_ERROR "confirming the outcome did not revive the round: ${progression}")
  endif()
else()
  if(MODE STREQUAL "noads")
    expect_line("[Gameplay] Panel shown: ConfirmationPopupUIPanel")
    expect_line("[Gameplay] Panel text: No Ads")
    expect_line("[Gameplay] Panel text: No ads available")
  endif()
  expect_line("[Gameplay] Panel shown: NoMovesLeftUIPanel")
  expect_line("[Gameplay] Panel shown: LevelFailedUIPanel")
  expect_line("[Gameplay] Panel text: Keep playing?")
  expect_line("[SendGameEndEvent][LX-293] -> gameEndResult: failed")
  expect_line("[LX-319][EndGameplayCmd] -> gameEndReason: Restart")
  string(REGEX MATCHALL "\\[Gameplay\\] Gameplay scene loaded" loads "${out}")
  list(LENGTH loads count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "the gameplay scene loaded ${count} times, not twice: Play again did not restart the level")
  endif()
  # Turning the revive down costs the life, and its refill starts.
  file(READ "${DATA}/player-lives/player-lives-progression.json" lives)
  if(NOT lives MATCHES "\"playerLives\":4," OR NOT lives MATCHES "\"lastLivesUsedTime\":[0-9]+")
    message(FATAL_ERROR "the turned-down revive did not cost a life: ${lives}")
  endif()
endif()
