# Boots the game headless against the fixture server's shop and checks the
# host's first catalogue fetch and picture prefetch: the catalogue asked for
# once, each distinct picture address once, and each picture then stored in
# DATA/Purchasing under its address's digest, with one index entry each.
#   cmake -DGAME=... -DFIXTURE_SERVER=... -DFIXTURES=.../liveops/shop -DDATA=... -P check_shop_prefetch.cmake

file(REMOVE_RECURSE "${DATA}")
# Past the host's start-up time-out (5 s), when the desktop host comes up offline.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "${FIXTURE_SERVER}" "${FIXTURES}" -- "${GAME}" --headless --frames 900 --data-dir "${DATA}"
          --bfnloglevel Info --log-level info
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()

string(REGEX MATCHALL "\\[FixtureServer\\] POST /api/v3/catalog " catalogs "${out}")
list(LENGTH catalogs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one catalogue request, the server heard ${count}")
endif()

string(REGEX MATCH "Using --liveops-server override \"(http://127\\.0\\.0\\.1:[0-9]+)\"" found "${out}")
if(NOT found)
  message(FATAL_ERROR "the game did not say which server it used")
endif()
set(base "${CMAKE_MATCH_1}")

# The item without a picture address asks for nothing.
set(pictures coins-small coins-large coins-bundle no-ads)
string(REGEX MATCHALL "\\[FixtureServer\\] GET [^ \n]*" gets "${out}")
list(LENGTH gets get_count)
list(LENGTH pictures picture_count)
if(NOT get_count EQUAL picture_count)
  message(FATAL_ERROR "expected ${picture_count} picture downloads, the server heard: ${gets}")
endif()

set(expected_files "")
set(expected_urls "")
foreach(picture IN LISTS pictures)
  string(REGEX MATCHALL "\\[FixtureServer\\] GET /pictures/${picture}\\.png" asked "${out}")
  list(LENGTH asked asked_count)
  if(NOT asked_count EQUAL 1)
    message(FATAL_ERROR "${picture}.png was asked for ${asked_count} times")
  endif()
  set(url "${base}/pictures/${picture}.png")
  string(SHA256 digest "${url}")
  list(APPEND expected_files "${digest}.png")
  list(APPEND expected_urls "${url}")
  file(READ "${DATA}/Purchasing/${digest}.png" head LIMIT 4 HEX)
  if(NOT head STREQUAL "89504e47")
    message(FATAL_ERROR "the picture of ${url} is not stored as a PNG")
  endif()
endforeach()

# Beside the index the data layer keeps its last whole copy (".temp").
file(GLOB stored RELATIVE "${DATA}/Purchasing" "${DATA}/Purchasing/*.png")
list(SORT stored)
list(SORT expected_files)
if(NOT stored STREQUAL expected_files)
  message(FATAL_ERROR "DATA/Purchasing holds the pictures ${stored}\nexpected ${expected_files}")
endif()
if(NOT EXISTS "${DATA}/Purchasing/AssetsCacheIndex.json")
  message(FATAL_ERROR "DATA/Purchasing holds no AssetsCacheIndex.json")
endif()

file(READ "${DATA}/Purchasing/AssetsCacheIndex.json" index)
string(JSON entries LENGTH "${index}" entries)
if(NOT entries EQUAL picture_count)
  message(FATAL_ERROR "the index holds ${entries} entries, expected ${picture_count}: ${index}")
endif()
set(indexed_urls "")
math(EXPR last "${entries} - 1")
foreach(i RANGE ${last})
  string(JSON url GET "${index}" entries ${i} url)
  string(JSON name GET "${index}" entries ${i} file_name)
  string(SHA256 digest "${url}")
  if(NOT name STREQUAL "${digest}.png")
    message(FATAL_ERROR "index entry ${i} names ${name} for ${url}")
  endif()
  list(APPEND indexed_urls "${url}")
endforeach()
list(SORT indexed_urls)
list(SORT expected_urls)
if(NOT indexed_urls STREQUAL expected_urls)
  message(FATAL_ERROR "the index lists ${indexed_urls}\nexpected ${expected_urls}")
endif()
