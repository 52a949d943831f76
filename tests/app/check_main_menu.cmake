# Quits the first level to the main menu and plays on from its Play button,
# headless, and checks the log tells it in order: the path built from level
# 1 with six nodes, the menu loaded, then the first level set and its scene
# loaded again.
#   cmake -DGAME=... -DDATA=... -DSCRIPT=... -P check_main_menu.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${GAME}" --headless --frames 4000 --seed 7 --data-dir "${DATA}" --log-level info
                        --script "${SCRIPT}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}")
endif()
set(rest "${out}")
foreach(line
    "[GenerateChapters][LX-465] -> currentLevel: 0, startingLevelIdx: 0"
    "[GenerateChapters][LX-465] -> maxLevels: 6, maxLevelsToShow: 6"
    "[App] Scene loaded: Lexiburst-MainMenu"
    "[OnSceneLoaded][LX-465]"
    "[LevelState][SetActiveLevel][LX-319] -> name: level-001,"
    "[App] Scene loaded: Lexiburst-Gameplay2D")
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log does not say \"${line}\" (in this order)")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
endforeach()
