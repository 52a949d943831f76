# The committed fixture bundles are what lexiburst-bundle makes of their
# sources, and two runs make the same bytes.
#   cmake -DBUNDLE_TOOL=<lexiburst-bundle> -DSOURCE=<source tree> -DDIR=<scratch> -P check_bundle_fixtures.cmake
# With -DUPDATE=ON it writes the bundles into the source tree instead.
set(fixtures "${SOURCE}/tests/sdk/liveops/fixtures")
# Each recipe: build <source folder> <bundle> [<bundle name>], or
# manifest <manifest> [<bundle>...]; the lists are ";"-free, split on ",".
set(recipes
  "build,popup,popup"
  "manifest,popup.manifest,popup"
  "build,other,other"
  "manifest,two.manifest,popup,other"
  "manifest,none.manifest"
  "build,hostile,hostile,../hostile"
  "manifest,hostile.manifest,hostile"
  "build,sample,sample"
  "build,unknown_type,unknown_type"
  "build,unknown_method,unknown_method"
  "build,bad_reference,bad_reference"
  "build,too_deep,too_deep"
  "build,creative,creative")

function(make_all out)
  file(REMOVE_RECURSE "${out}")
  file(MAKE_DIRECTORY "${out}")
  foreach(recipe IN LISTS recipes)
    string(REPLACE "," ";" parts "${recipe}")
    list(POP_FRONT parts verb)
    if(verb STREQUAL "build")
      list(GET parts 0 folder)
      list(GET parts 1 bundle)
      set(command "${BUNDLE_TOOL}" build "${fixtures}/sources/${folder}" "${out}/${bundle}")
      list(LENGTH parts count)
      if(count GREATER 2)
        list(GET parts 2 name)
        list(APPEND command --name "${name}")
      endif()
    else()
      list(POP_FRONT parts manifest)
      set(command "${BUNDLE_TOOL}" manifest "${out}/${manifest}")
      foreach(bundle IN LISTS parts)
        list(APPEND command "${out}/${bundle}")
      endforeach()
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "lexiburst-bundle ${recipe} exited with ${rc}: ${err}")
    endif()
  endforeach()
endfunction()

if(UPDATE)
  make_all("${fixtures}/bundles")
  message("fixture bundles written to ${fixtures}/bundles")
  return()
endif()

make_all("${DIR}/first")
make_all("${DIR}/second")
file(GLOB made RELATIVE "${DIR}/first" "${DIR}/first/*")
file(GLOB committed RELATIVE "${fixtures}/bundles" "${fixtures}/bundles/*")
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "committed fixture bundles (${committed}) are not the ones made (${made})")
endif()
foreach(bundle IN LISTS made)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DIR}/first/${bundle}" "${DIR}/second/${bundle}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "two runs made different bytes for ${bundle}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DIR}/first/${bundle}" "${fixtures}/bundles/${bundle}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "the committed ${bundle} is stale: run this script with -DUPDATE=ON")
  endif()
endforeach()
message("the fixture bundles match their sources")
