# Boots the game headless past the host's start-up time-out and checks the
# host's bring-up in its log and the game settings it saved.
#   cmake -DGAME=... -DDATA=... -DREMOTE_CONFIG=.../RemoteConfig.json -P check_host_bring_up.cmake
#
# The launch override keeps the library at Info from the start: the timing
# lines come before the environment's level is set.

file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${GAME}" --headless --frames 420 --data-dir "${DATA}" --bfnloglevel Info --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()

# The ads row holds the desktop's ads composer, the one with an ad manager.
set(expected_composers
  GoogleCmpComposer NativePopupComposer AppLifecycleComposer AdvertisingIdComposer UtilitiesComposer
  HapticFeedbackComposer RemoteConfigComposer I2LocComposer RemoteConfigDataSourceComposer AppInfoComposer
  LiveOpsComposer AnalyticsComposer CrashlyticsComposer ZendeskComposer SessionComposer PushNotificationsComposer
  DeepLinksComposer AdsComposer PopupsComposer AttributionComposer TelemetryComposer GameServerComposer)
string(REGEX MATCHALL "\\[(Info|Warning)\\] \\[BFNSDK\\]\\[Host\\] Initialized composer [A-Za-z0-9]+ in [0-9]+ ms\\." lines "${out}")
set(composers "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*Initialized composer ([A-Za-z0-9]+) in.*" "\\1" name "${line}")
  list(APPEND composers "${name}")
endforeach()
if(NOT composers STREQUAL expected_composers)
  message(FATAL_ERROR "composers initialised: ${composers}\nexpected: ${expected_composers}")
endif()
# How long each composer took is measured, not asserted: on a loaded machine
# a composer may cross the 100 ms warning line, which is reported, not failed.
if(out MATCHES "\\[Warning\\] [^\n]*Initialized composer")
  message(WARNING "a composer took over 100 ms on this run")
endif()
# The packaged live-ops config names no server: the client says so once and
# stays offline.
# (matched up to its ";", which a CMake list would split at)
string(REGEX MATCHALL "\\[BFNLiveOps\\] No live-ops server URL for environment [A-Za-z]+" offline_lines "${out}")
list(LENGTH offline_lines offline_count)
if(NOT offline_count EQUAL 1)
  message(FATAL_ERROR "expected the live-ops offline line once, found it ${offline_count} times")
endif()
# With no server the levels come from the built-in file, under set id 0. The
# analytics, ads and haptics services are the host's three.
foreach(expected "[HostServices] Analytics Service initialized" "[HostServices] 3 host services initialized"
        "[HostBuilder] TelemetryNotifyPlayableGame"
        "[LoadLevels] 38 levels loaded, chapter set 0")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the log: ${expected}")
  endif()
endforeach()

# Offline after the time-out, the game settings come from the host's record:
# the packaged remote configuration. Only a record taken from the host is
# saved, so the saved file tells it from the packaged offline default; the
# typed sections are written back with their own defaults, so only the legal
# section is compared whole.
set(saved_file "${DATA}/gamesettings/gamesettings")
if(NOT EXISTS "${saved_file}")
  message(FATAL_ERROR "no saved game settings at ${saved_file}")
endif()
file(READ "${saved_file}" saved)
file(READ "${REMOTE_CONFIG}" document)
string(JSON packaged_legal GET "${document}" game_settings_config legalConfig)
string(JSON saved_legal ERROR_VARIABLE missing GET "${saved}" legalConfig)
if(missing OR saved_legal STREQUAL "null")
  message(FATAL_ERROR "the saved game settings have no legal section:\n${saved}")
endif()
string(JSON same EQUAL "${saved_legal}" "${packaged_legal}")
if(NOT same)
  message(FATAL_ERROR "saved legal section:\n${saved_legal}\ndiffers from the packaged one:\n${packaged_legal}")
endif()
string(JSON packaged_name GET "${document}" game_settings_config wordGameConfig name)
string(JSON saved_name GET "${saved}" wordGameConfig name)
if(NOT saved_name STREQUAL packaged_name)
  message(FATAL_ERROR "saved word-game settings \"${saved_name}\", packaged \"${packaged_name}\"")
endif()

# The mechanics record arrives the same way: saved with its ten kinds, and no
# level value ever asks for a kind it lacks.
set(mechanics_file "${DATA}/mechanics/mechanic-config.json")
if(NOT EXISTS "${mechanics_file}")
  message(FATAL_ERROR "no saved mechanics record at ${mechanics_file}")
endif()
file(READ "${mechanics_file}" mechanics)
foreach(kind multiplierConfig extraMoveConfig boxesConfig appleConfig iceConfig blockedConfig letterAppleConfig
             butterflyConfig scannerConfig cameraConfig)
  string(JSON enabled ERROR_VARIABLE missing GET "${mechanics}" ${kind} enabled)
  if(missing OR NOT enabled)
    message(FATAL_ERROR "the saved mechanics record has no enabled ${kind}:\n${mechanics}")
  endif()
endforeach()
string(FIND "${out}" "does not exist. defaulting to value of 0." at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "a mechanic without a config was asked for")
endif()
