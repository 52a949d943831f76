# expect_line(TEXT): fails the check unless the game's output, in the
# caller's variable `out`, holds TEXT as it stands (no pattern characters).
function(expect_line text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log does not say \"${text}\"")
  endif()
endfunction()
