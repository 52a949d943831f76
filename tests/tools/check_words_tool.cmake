# The word tool's command line, as a user meets it.
#   cmake -DWORDS=... -DDIR=... -P check_words_tool.cmake
file(MAKE_DIRECTORY "${DIR}")

function(run out_var rc_var err_var)
  execute_process(COMMAND "${WORDS}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

# --help goes to stdout and succeeds.
run(out rc err --help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "usage: lexiburst-words" OR NOT err STREQUAL "")
  message(FATAL_ERROR "--help: exit ${rc}, stdout \"${out}\", stderr \"${err}\"")
endif()

# stats gives the list's structure and what the process holds for it.
run(out rc err stats)
if(NOT rc EQUAL 0 OR NOT out MATCHES "(^|\n)memory: [0-9.]+ MB\n"
   OR NOT out MATCHES "\nheld for the list: -?[0-9.]+ MB \\(the structure [0-9.]+ MB\\)\n")
  message(FATAL_ERROR "stats: exit ${rc}: ${out}${err}")
endif()

# Without --dict the packaged list is used; a board as the game logs it.
run(logged rc err find BTLMB IYEIC INFEP BAEAC IPEEL RWLOW)
if(NOT rc EQUAL 0 OR NOT logged MATCHES "(^|\n)ace\n" OR NOT logged MATCHES "words: [1-9]")
  message(FATAL_ERROR "find on the logged board: exit ${rc}: ${logged}${err}")
endif()

# The same board from a file, one line or a row a line, gives the same words.
file(WRITE "${DIR}/one-line.board" "BTLMB IYEIC INFEP BAEAC IPEEL RWLOW\n")
file(WRITE "${DIR}/rows.board" "btlmb\niyeic\r\ninfep\nbaeac\nipeel\nrwlow\n")
foreach(board one-line rows)
  run(out rc err find --board "${DIR}/${board}.board")
  if(NOT rc EQUAL 0 OR NOT out STREQUAL logged)
    message(FATAL_ERROR "find --board ${board}.board differs: exit ${rc}: ${out}${err}")
  endif()
endforeach()

# The count is of distinct words: on a 2 x 2 board every cell touches every
# other, so "at" can be traced along four paths.
run(out rc err find --min 2 --max 2 TA AT)
string(REPLACE "\n" ";" lines "${out}")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[a-z]+$")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(NOT rc EQUAL 0 OR NOT out MATCHES "words: ${count}\n$" OR NOT out MATCHES "(^|\n)at\n")
  message(FATAL_ERROR "the count is not of the ${count} distinct words: ${out}")
endif()

# A board of wildcards spells more paths than a search keeps: the listing
# says it is cut, and by which bounds; an ordinary board says nothing.
run(out rc err find --max 6 ******** ******** ******** ******** ******** ******** ******** ********)
if(NOT rc EQUAL 0 OR NOT err MATCHES "the listing is cut: a search keeps at most 20000 paths"
   OR NOT err MATCHES "enters at most 4000000 cells" OR NOT out MATCHES "words: [1-9]")
  message(FATAL_ERROR "find on a board of wildcards: exit ${rc}: ${err}")
endif()
run(out rc err find BTLMB IYEIC INFEP BAEAC IPEEL RWLOW)
if(NOT err STREQUAL "")
  message(FATAL_ERROR "an ordinary board's listing says more: ${err}")
endif()

# A longest word of no letters (or fewer) is a slip, refused as a usage error.
foreach(max 0 -3)
  run(out rc err find --max ${max} TA AT)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: lexiburst-words")
    message(FATAL_ERROR "find --max ${max}: exit ${rc}: ${out}${err}")
  endif()
endforeach()

# Ragged rows, cells that are not letters, and no board are refused clearly.
file(WRITE "${DIR}/ragged.board" "BTLMB IYEIC INF\n")
run(out rc err find --board "${DIR}/ragged.board")
if(NOT rc EQUAL 1 OR NOT err MATCHES "ragged.board: row 3 has 3 cells, the first row 5")
  message(FATAL_ERROR "a ragged board: exit ${rc}: ${err}")
endif()
file(WRITE "${DIR}/digits.board" "AB1\nCDE\n")
run(out rc err find --board "${DIR}/digits.board")
if(NOT rc EQUAL 1 OR NOT err MATCHES "the board holds \"1\": a cell is a letter")
  message(FATAL_ERROR "a board with a digit: exit ${rc}: ${err}")
endif()
run(out rc err find --board "${DIR}")
if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot read the board file")
  message(FATAL_ERROR "a folder as the board: exit ${rc}: ${err}")
endif()

# fill: the letter search on a board of its own; the same seed gives the same
# grid, sources and words (only the time may differ).
get_filename_component(tool_dir "${WORDS}" DIRECTORY)
set(ivh "${tool_dir}/resources/_ProjectResources/Dictionaries/invisible-hand-words.bytes")
run(first rc err fill --dict "${ivh}" --rows 6 --cols 5 --empty-rows 3 --seed 11)
run(second rc2 err2 fill --dict "${ivh}" --rows 6 --cols 5 --empty-rows 3 --seed 11)
string(REGEX REPLACE "milliseconds: [0-9]+\n$" "" first_fixed "${first}")
string(REGEX REPLACE "milliseconds: [0-9]+\n$" "" second_fixed "${second}")
if(NOT rc EQUAL 0 OR NOT rc2 EQUAL 0 OR NOT first_fixed STREQUAL second_fixed
   OR NOT first MATCHES "^grid:\n[A-Z]+\n[A-Z]+\n[A-Z]+\n[A-Z]+\n[A-Z]+\n[A-Z]+\nsources:\n"
   OR NOT first MATCHES "\n(words|WR2|-)( (words|WR2|-))+\n" OR NOT first MATCHES "\nwords: [0-9]+\n"
   OR NOT first MATCHES "\nmilliseconds: [0-9]+\n$")
  message(FATAL_ERROR "fill twice with seed 11: exit ${rc}/${rc2}:\n${first}${err}\n---\n${second}${err2}")
endif()
file(WRITE "${DIR}/rules.json" [=[{"targetWordsThreshold": 2, "ruleOrder": ["common", "WR2"],
  "rules": [{"enabled": true, "id": "common", "thresholds": [3, 4], "dictionaryLabel": "common"},
            {"enabled": true, "id": "WR2"}]}]=])
run(out rc err fill --dict "${ivh}" --config "${DIR}/rules.json" --rows 4 --cols 4 --seed 2)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\ncommon " OR out MATCHES "\nwords ")
  message(FATAL_ERROR "fill with a config: exit ${rc}: ${out}${err}")
endif()
file(WRITE "${DIR}/broken.json" "{\"ruleOrder\": ")
run(out rc err fill --dict "${ivh}" --config "${DIR}/broken.json" --rows 4 --cols 4 --seed 2)
if(NOT rc EQUAL 1 OR err STREQUAL "")
  message(FATAL_ERROR "fill with a broken config: exit ${rc}: ${out}${err}")
endif()
run(out rc err fill --rows 4 --cols 4)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "fill without a seed: exit ${rc}")
endif()
