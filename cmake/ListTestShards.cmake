# Writes one CTest test per GoogleTest suite of a test program, so that a test run
# starts each program once per suite rather than once per test, and CTest still names
# the suite that failed. A program that passed with skipped tests ends with 77
# (tests/TestMain.cpp): CTest shows the suite as skipped. A skip pattern on the output
# would not do: CTest lets it win over a failure and a sanitizer's report alike.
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
                       "[==[--gtest_filter=${suite}.*]==])\n"
                       "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES SKIP_RETURN_CODE 77)\n")
  endif()
endforeach()
if(text STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no test suite")
endif()
file(WRITE "${OUTPUT}" "${text}")
