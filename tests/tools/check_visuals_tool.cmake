# The visual data check fails, naming the file, on a copy of the packaged
# data with a record of an unknown "$type"; the untouched copy passes.
#   cmake -DVISUALS=... -DRESOURCES=... -DDIR=... -P check_visuals_tool.cmake
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}")
file(COPY "${RESOURCES}/VisualData" DESTINATION "${DIR}")

execute_process(COMMAND "${VISUALS}" check --resources "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the copy of the packaged data: exit ${rc}: ${out}${err}")
endif()

file(WRITE "${DIR}/VisualData/broken_kind.json"
  "{\"visualDatabaseID\": \"broken\", \"visualDataModels\": [{\"$type\": \"NoSuchKind\", \"visualID\": \"x\"}]}\n")
execute_process(COMMAND "${VISUALS}" check --resources "${DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "VisualData/broken_kind: record 0: unknown \"\\$type\" \"NoSuchKind\"")
  message(FATAL_ERROR "an unknown $type: exit ${rc}: ${out}${err}")
endif()

execute_process(COMMAND "${VISUALS}" check --resources "${DIR}/nowhere" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a missing resource folder passed: ${out}${err}")
endif()

execute_process(COMMAND "${VISUALS}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: lexiburst-visuals check")
  message(FATAL_ERROR "no command: exit ${rc}: ${out}${err}")
endif()
