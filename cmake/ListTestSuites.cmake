# Writes one CTest test per GoogleTest suite of a test program, so that a test run
# starts each program once per suite rather than once per test, and CTest still names
# the suite that failed.
#   cmake -DPROGRAM=<test program> -DPREFIX=<name> -DOUTPUT=<file> -P ListTestSuites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${errors}")
endif()
# Only suite lines matter; a ";" in a parameter's text must not split the list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(text "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column: "Suite." or "Prefix/Suite/0.  # TypeParam = ..."
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND text "add_test([==[${PREFIX}.${suite}]==] [==[${PROGRAM}]==] "
                       "[==[--gtest_filter=${suite}.*]==])\n")
  endif()
endforeach()
if(text STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no test suite")
endif()
file(WRITE "${OUTPUT}" "${text}")
