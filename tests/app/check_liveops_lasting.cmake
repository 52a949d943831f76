# Runs the game twice over the live-ops fixture server, each run on a fresh
# data folder, starting into the main menu:
#   cmake -DFIXTURE_SERVER=... -DFIXTURES=<folder> -DLEXIBURST=... -DSCRIPT=... -DEXPIRING_SCRIPT=...
#         -DDATA=... -DDIR=... [-DXVFB_RUN=...] -P check_liveops_lasting.cmake
# The first run serves FIXTURES as they are: a lasting offer without an end.
# The second serves a copy whose offer ends 15 seconds after the server
# answers, late enough for the menu to show it first.
set(START menu)
set(FRAMES 3000)

set(GAME "${FIXTURE_SERVER};${FIXTURES};--;${LEXIBURST}")
set(SHOTS "liveops-lasting-icon.png;liveops-lasting-popup.png")
set(DIFFER "liveops-lasting-icon.png;liveops-lasting-popup.png")
set(EXPECT "\\[LiveOpsLasting\\] Showing lasting offer icon \"lasting_offer_icon\" \\(id 5\\).*\\[LiveOpsLasting\\] Showing lasting offer popup \"lasting_offer\" \\(id 5\\)")
include("${CMAKE_CURRENT_LIST_DIR}/check_scripted_screenshots.cmake")

set(expiring "${DIR}/liveops-lasting-expiring-fixtures")
file(REMOVE_RECURSE "${expiring}")
file(COPY "${FIXTURES}/" DESTINATION "${expiring}")
file(READ "${expiring}/api/v3/init.json" init)
string(REPLACE "\"lobby_position\": 1," "\"lobby_position\": 1, \"valid_to\": {{now+15}}," init "${init}")
if(NOT init MATCHES "valid_to")
  message(FATAL_ERROR "the fixture init answer has no lobby position to put the end time after")
endif()
file(WRITE "${expiring}/api/v3/init.json" "${init}")

set(GAME "${FIXTURE_SERVER};${expiring};--;${LEXIBURST}")
set(SCRIPT "${EXPIRING_SCRIPT}")
set(DATA "${DATA}-expiring")
set(SHOTS "liveops-lasting-expiring.png;liveops-lasting-expired.png")
set(DIFFER "liveops-lasting-expiring.png;liveops-lasting-expired.png")
# The offer tells the host of its end before the watch logs it.
set(EXPECT "New lasting creative expiration added\\. Id: 5.*\\[LiveOpsLasting\\] Showing lasting offer icon \"lasting_offer_icon\" \\(id 5\\).*\\[LiveOpsLasting\\] Lasting offer icon taken down \"lasting_offer_icon\" \\(id 5\\).*Expirable item expired\\. LastingCreative\\.")
include("${CMAKE_CURRENT_LIST_DIR}/check_scripted_screenshots.cmake")
