# `lexiburst-levels check` passes a bundle of the authored levels and fails,
# naming the level, on copies with one fault each.
#   cmake -DLEVELS_TOOL=<lexiburst-levels> -DSOURCE=<source tree> -DDIR=<scratch> -P check_levels_tool.cmake
set(offline "_ProjectResources/OfflineData/OfflineChapterset.txt")

# Bundles the authored levels with one file changed by `member` set to
# `value` (a JSON text), and checks the bundle; sets rc and err. A file
# named OfflineData/NAME is that packaged settings file instead of a level.
function(check_with_change file member value)
  set(case "${DIR}/case")
  file(REMOVE_RECURSE "${case}")
  file(COPY "${SOURCE}/content/levels" DESTINATION "${case}")
  # The whole of the packaged resources: the player bot plays the copy in
  # the game itself.
  file(COPY "${SOURCE}/resources" DESTINATION "${case}")
  if(file MATCHES "^OfflineData/")
    set(changed "${case}/resources/_ProjectResources/${file}")
  elseif(file)
    set(changed "${case}/levels/${file}")
  endif()
  if(file)
    file(READ "${changed}" json)
    string(JSON json SET "${json}" ${member} "${value}")
    file(WRITE "${changed}" "${json}")
  endif()
  execute_process(COMMAND "${LEVELS_TOOL}" bundle --levels "${case}/levels" --out "${case}/resources/${offline}"
                  RESULT_VARIABLE bundled OUTPUT_QUIET ERROR_VARIABLE bundleErr)
  if(NOT bundled EQUAL 0)
    message(FATAL_ERROR "bundle of the changed copy: ${bundleErr}")
  endif()
  # A bundle edited after the fact: the first `edit_from` becomes `edit_to`.
  if(DEFINED edit_from)
    file(READ "${case}/resources/${offline}" bundle)
    string(FIND "${bundle}" "${edit_from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the bundle holds no \"${edit_from}\"")
    endif()
    string(LENGTH "${edit_from}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${bundle}" 0 ${at} head)
    string(SUBSTRING "${bundle}" ${after} -1 tail)
    file(WRITE "${case}/resources/${offline}" "${head}${edit_to}${tail}")
  endif()
  # `check_args` (--no-play, --level N) narrows the check.
  execute_process(COMMAND "${LEVELS_TOOL}" check --resources "${case}/resources" ${check_args}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE errText)
  set(rc "${code}" PARENT_SCOPE)
  set(err "${errText}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_failure name expected file member value)
  check_with_change("${file}" "${member}" "${value}")
  if(NOT rc EQUAL 1 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "${name}: exit ${rc}, wanted 1 and \"${expected}\":\n${err}")
  endif()
  message("${name}: ${err}")
endfunction()

file(REMOVE_RECURSE "${DIR}")
# The bot plays the untouched set in the packaged checks; here, and for the
# faults in the data, the reading checks serve.
set(check_args --no-play)
check_with_change("" "" "")
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the untouched levels: exit ${rc}:\n${out}${err}")
endif()

expect_failure("unknown member" "level-004: unknown member data\\.maxMovez"
               level-004.json maxMovez 3)
expect_failure("unknown member of a cell"
               "level-003: unknown member data\\.startingBoard\\.board\\.cells\\[0\\]\\.tileMechanic"
               level-003.json "startingBoard;board;cells;0;tileMechanic" "{\"Ice\": 1}")
expect_failure("13 by 5 grid" "level-006: grid 13x5"
               level-006.json gridSize "{\"rows\": 13, \"cols\": 5}")
expect_failure("collectable the board cannot show" "level-008: collectable mission asks for 9 Box"
               level-008.json "targets;0;value" 9)
expect_failure("collectable of a mechanic the level lacks" "level-002: collectable mission \"Box\" names no enabled"
               level-002.json "targets;0" "{\"targetType\": \"collectable\", \"targetValue\": \"Box\", \"value\": 2}")
expect_failure("letter no rule places" "level-002: letter mission \"e\": no rule of the invisible hand can place it"
               level-002.json invisibleHandConfig
               "{\"ruleOrder\": [\"WR2\"], \"rules\": [{\"enabled\": true, \"id\": \"WR2\", \"characterWeights\": \"a5o3\"}]}")
expect_failure("rule order naming no rule" "level-001: rule order names \"XX\""
               level-001.json "invisibleHandConfig;ruleOrder;0" "\"XX\"")
# Two moves cannot score the first level's 150 points: the bot loses every
# seed, and the check names the level, the count and how a round ended. A
# first round is played on the budget of the normal difficulty key.
set(check_args --level 1)
expect_failure("too few moves to win"
               "level-001: the player bot won on 0 of 20 seeds, fewer than 18 \\(seed 1 ended with score [0-9]+/150\\)"
               level-001.json "dynamicDifficultyConfig;levelDifficulties;1;maxMoves" 2)
set(check_args --no-play)
expect_failure("longest word of no letters" "level-005: longest word length 0 is below one letter"
               level-005.json levelMaxWordLength 0)
expect_failure("unknown mission type" "level-001: unknown mission type \"levelscor\""
               level-001.json "targets;0;targetType" "\"levelscor\"")
expect_failure("mechanic value above its maximum" "level-004: mechanic \"Ice\" has the value 4, which the board would play as 3"
               level-004.json "startingBoard;board;cells;0;cellMechanics;Ice" 4)
expect_failure("ice on a tile" "level-003: mechanic \"Ice\" at 1,1 is under tileMechanics; it belongs to the cell"
               level-003.json "startingBoard;board;cells;0;tileMechanics" "{\"Ice\": 1}")
expect_failure("unknown member of a constraint"
               "level-011: unknown member wordLength of constraint \"bannedWordLengths\""
               level-011.json "levelConstraints;constraints;bannedWordLengths" "\"{\\\"wordLength\\\":[3]}\"")
expect_failure("unknown constraint" "level-021: unknown constraint \"bannedLetter\""
               level-021.json "levelConstraints;constraints;bannedLetter" "\"{\\\"letters\\\":[\\\"s\\\"]}\"")
expect_failure("constraint banning nothing" "level-024: constraint \"bannedPowerups\" bans nothing"
               level-024.json "levelConstraints;constraints;bannedPowerups" "\"{\\\"powerups\\\":[]}\"")
expect_failure("misspelt settings member" "GameSettings: unknown member wordGameConfig\\.surfaceLobbyLevl"
               OfflineData/GameSettings.json "wordGameConfig;surfaceLobbyLevl" 5)
expect_failure("odd cell letters" "level-001: starting-board cell 0,0 has the letters \"e1\", which no tile shows"
               level-001.json "startingBoard;board;cells;0;letters" "\"e1\"")
expect_failure("a cell given twice" "level-003: starting-board cell 1,1 is given twice"
               level-003.json "startingBoard;board;cells;1" "{\"row\": 1, \"column\": 1, \"cellMechanics\": {\"Ice\": 1}}")
expect_failure("an empty cell entry" "level-003: starting-board cell entry 1 is empty"
               level-003.json "startingBoard;board;cells;1" null)
expect_failure("negative settings value" "GameSettings: wordGameConfig\\.surfaceLobbyLevel is negative \\(-5\\)"
               OfflineData/GameSettings.json "wordGameConfig;surfaceLobbyLevel" -5)

# Edits of the bundle itself, which a fresh bundle would mend.
function(expect_bundle_failure name expected from to)
  set(edit_from "${from}")
  set(edit_to "${to}")
  expect_failure("${name}" "${expected}" "" "" "")
endfunction()
expect_bundle_failure("a wrong content hash" "level-001: content_hash \"0[0-9a-f]+\" is not the SHA-256 of its data"
                      "\"content_hash\":\"" "\"content_hash\":\"0")
string(REPEAT "[" 100000 deepOpen)
string(REPEAT "]" 100000 deepClose)
expect_bundle_failure("a member nested 100000 deep" "line 1: malformed JSON text: nested deeper than 256 levels"
                      "{\"data\":" "{\"deep\":${deepOpen}${deepClose},\"data\":")
