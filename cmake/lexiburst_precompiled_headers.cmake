# Precompiled headers: each library parses the headers most of its sources
# include once, into one precompiled header, instead of once per source.
# The headers in pch/ say what each holds. Turned off, every source must
# still build on its own includes, which a build without them proves.
option(LEXIBURST_PRECOMPILE_HEADERS "Precompile the headers most sources of each target include" ON)

# CMake marks the generated header a system header, which would silence
# warnings in every project header a precompiled header holds; they are our
# own code and warn as in any other build.
set(CMAKE_PCH_PROLOGUE "")

# lexiburst_precompile_headers(<target> <pch/header.h>)
#   precompiles that header for the target's sources;
# lexiburst_precompile_headers(<target> REUSE_FROM <other target>)
#   uses the other target's, which must be built with the same flags and
#   definitions (GCC otherwise warns and parses the headers as usual).
# The header is named in angle brackets so the generated include reads the
# same in every checkout, which lets the compiler cache share it.
function(lexiburst_precompile_headers target)
  cmake_parse_arguments(ARG "" "REUSE_FROM" "" ${ARGN})
  if(NOT LEXIBURST_PRECOMPILE_HEADERS)
    return()
  endif()
  # GCC before 13 leaves the "#pragma GCC diagnostic" lines of a header out
  # of its precompiled form, so the standard library's own silencing of
  # these warnings in its string code is lost and they fire falsely on
  # string concatenation. A build without precompiled headers still has them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE "<${ARG_UNPARSED_ARGUMENTS}>")
  endif()
endfunction()
