# hlv_library(name dir): a static library of every .cpp in a directory, main.cpp excepted.
# Globbing keeps the build files stable while classes are added one file at a time.
function(hlv_library name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# hlv_test_suite(name dir libs...): one test program of every *Test.cpp below dir.
function(hlv_test_suite name dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Test.cpp")
  if(NOT tests)
    return()
  endif()
  file(GLOB_RECURSE helpers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Fixture.cpp")
  add_executable(${name} ${tests} ${helpers})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    HLV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    HLV_SHARED_DATA_DIR="${HLV_SHARED_DATA}"
    HLV_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()
