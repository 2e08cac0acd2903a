# Writes the CTest tests of a test program: its tests dealt into shards of at most
# TESTS_PER_SHARD tests, each shard one process (GoogleTest's own sharding, which deals the
# tests in turn, so the slow ones spread over the shards). Starting a process costs more than
# most suites' tests together (loading and relocating a large sanitized program, opening the
# fonts, the leak check at its end): a process per suite made most of the run's time. A
# failing shard's output names the tests that failed. A shard that passed with skipped tests
# ends with 77 (tests/TestMain.cpp): CTest shows it as skipped, and the end of the run names
# each skipped test. A skip pattern on the output would not do: CTest lets it win over a
# failure and a sanitizer's report alike.
# With one test per shard each test is an entry of its own, named after it
# (<name>.Suite.Test) and run through a filter: CTest runs them side by side and names the one
# that failed. PROPERTIES adds CTest properties to every entry, its items separated by "|".
# With LOCALE set (fr_FR.UTF-8), every entry runs with LANG and LC_ALL naming it.
#   cmake -DPROGRAM=<test program> -DPREFIX=<name> -DTESTS_PER_SHARD=<n> -DOUTPUT=<file>
#         [-DPROPERTIES=<property>|<value>|...] [-DLOCALE=<locale>] -P ListTestShards.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${errors}")
endif()
# A test line is indented: "  Name" or "  Name/0  # GetParam() = ..."; a ";" in a
# parameter's text must not split the list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(count 0)
set(names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)")
    math(EXPR count "${count} + 1")
    list(APPEND names "${suite}${CMAKE_MATCH_1}")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test")
endif()
if(NOT TESTS_PER_SHARD GREATER 0)
  message(FATAL_ERROR "TESTS_PER_SHARD must be a positive number, not \"${TESTS_PER_SHARD}\"")
endif()
string(REPLACE "|" " " extra "${PROPERTIES}")
set(locale_environment "")
if(LOCALE)
  set(locale_environment "LANG=${LOCALE};LC_ALL=${LOCALE}")
endif()
set(text "")
if(TESTS_PER_SHARD EQUAL 1)
  foreach(test IN LISTS names)
    set(name "${PREFIX}.${test}")
    string(APPEND text "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${test}]==])\n"
                       "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE 77 ${extra})\n")
    if(LOCALE)
      string(APPEND text "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT [==[${locale_environment}]==])\n")
    endif()
  endforeach()
  file(WRITE "${OUTPUT}" "${text}")
  return()
endif()
math(EXPR shards "(${count} + ${TESTS_PER_SHARD} - 1) / ${TESTS_PER_SHARD}")
math(EXPR last "${shards} - 1")
foreach(index RANGE ${last})
  math(EXPR number "${index} + 1")
  set(name "${PREFIX}.${number}of${shards}")
  set(environment "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  if(LOCALE)
    string(APPEND environment ";${locale_environment}")
  endif()
  string(APPEND text "add_test([==[${name}]==] [==[${PROGRAM}]==])\n"
                     "set_tests_properties([==[${name}]==] PROPERTIES SKIP_RETURN_CODE 77 ${extra} ENVIRONMENT "
                     "[==[${environment}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
