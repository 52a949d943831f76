# expect_in_order(TEXT LINE...): fails the check unless TEXT holds each LINE,
# one after the other.
function(expect_in_order text)
  set(rest "${text}")
  foreach(line IN LISTS ARGN)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the log does not say \"${line}\" (after the lines before it)")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endforeach()
endfunction()
