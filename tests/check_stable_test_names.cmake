# Every test program lists the same test names, parameters included, on a
# second run: names that print memory would change with the address layout.
#   cmake "-DPROGRAMS=a,b,..." -P check_stable_test_names.cmake
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  foreach(run first second)
    execute_process(COMMAND "${program}" --gtest_list_tests RESULT_VARIABLE rc OUTPUT_VARIABLE ${run})
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${program} --gtest_list_tests exited with ${rc}")
    endif()
  endforeach()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${program} lists different test names on a second run")
  endif()
  if(first MATCHES "[0-9]+-byte object <")
    string(REGEX MATCH "[^\n]*[0-9]+-byte object <[^\n]*" line "${first}")
    message(FATAL_ERROR "${program} prints a parameter as raw bytes: ${line}")
  endif()
endforeach()
