# hlv_library(name dir): a static library of every .cpp in a directory, main.cpp excepted.
# Globbing keeps the build files stable while classes are added one file at a time.
function(hlv_library name)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  # Parsing the standard headers was most of the cost of compiling a source: compiled once
  # per library, they nearly halve the library build.
  if(HLV_PCH)
    target_precompile_headers(${name} PRIVATE ${HLV_STANDARD_HEADERS})
  endif()
endfunction()

# hlv_test_code(targets...): the tests' own code needs no optimization nor, outside the Debug
# build, debug information: the code under test keeps its tree's flags. Optimizing the tests'
# expanded assertions cost more than building the libraries, and their debug information a
# fifth of their compile time. The sanitized tree keeps their line tables, which its reports
# and backtraces read, without the variable information: that information made a quarter of
# their compile time with clang.
function(hlv_test_code)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g0>")
    if(HLV_SANITIZE)
      target_compile_options(${target} PRIVATE "$<$<CONFIG:Debug>:-g1>")
    endif()
    # In a batch each test source is included by the batch's file, so g++ takes the tests'
    # file-local fixtures for types declared in a header; they are not: one batch is one
    # translation unit.
    if(HLV_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endforeach()
endfunction()

# hlv_test_suite(name dir libs...): one test program of every *Test.cpp below dir. CTest
# runs it in shards of HLV_TESTS_PER_SHARD tests: its tests are counted each time it is linked.
function(hlv_test_suite name dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Test.cpp")
  if(NOT tests)
    return()
  endif()
  file(GLOB_RECURSE helpers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*Fixture.cpp")
  add_executable(${name} ${tests} ${helpers} "${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp")
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${name} PRIVATE
    HLV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    HLV_SHARED_DATA_DIR="${HLV_SHARED_DATA}"
    HLV_BUILD_DIR="${CMAKE_BINARY_DIR}")
  hlv_test_code(${name})
  # The test framework's header costs more to compile than most tests do: compiled once per
  # program, it nearly halves the test build.
  if(HLV_TEST_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${HLV_STANDARD_HEADERS} <filesystem>)
  endif()

  hlv_add_test_shards(${name} ${HLV_TESTS_PER_SHARD})
endfunction()

# hlv_directories(out dir): dir and every directory added below it, where the targets and so
# their sources' properties live.
function(hlv_directories out dir)
  set(all "${dir}")
  get_property(children DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    hlv_directories(below "${child}")
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# hlv_add_test_shards(program tests_per_shard [PREFIX name] [LOCALE locale] [property value]...):
# the program's tests join CTest dealt into shards of at most tests_per_shard tests, each shard
# one process, with the CTest properties given (see cmake/ListTestShards.cmake). The entries
# are named after PREFIX (the program's name by default); with a LOCALE they run with LANG and
# LC_ALL naming it. The shards are listed each time the program is linked, so a test added to
# it joins them.
function(hlv_add_test_shards name per_shard)
  cmake_parse_arguments(PARSE_ARGV 2 shard "" "PREFIX;LOCALE" "")
  set(prefix "${name}")
  if(shard_PREFIX)
    set(prefix "${shard_PREFIX}")
  endif()
  set(shards "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_shards.cmake")
  string(REPLACE ";" "|" properties "${shard_UNPARSED_ARGUMENTS}")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${name}>" "-DPREFIX=${prefix}"
            "-DTESTS_PER_SHARD=${per_shard}" "-DOUTPUT=${shards}" "-DPROPERTIES=${properties}"
            "-DLOCALE=${shard_LOCALE}" -P "${CMAKE_SOURCE_DIR}/cmake/ListTestShards.cmake"
    BYPRODUCTS "${shards}"
    VERBATIM)
  # A program not built yet shows as one failing test instead of silently missing.
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${prefix}_include.cmake")
  file(WRITE "${include}"
       "if(EXISTS [==[${shards}]==])\n"
       "  include([==[${shards}]==])\n"
       "else()\n"
       "  add_test([==[${prefix}_NOT_BUILT]==] [==[${prefix}_NOT_BUILT]==])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# hlv_write_target_sources(file directories...): the C++ sources of every library and program
# defined in the directories, one a line: the target, a tab, the source's path (from the source
# tree when it lies in it), and a tab and "separate" for a source kept out of the batches. The
# file-local-name check (tools/check_file_local_names.py) reads it.
function(hlv_write_target_sources file)
  set(text "")
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE path)
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${path}" NORMALIZE in_tree)
        if(in_tree)
          cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
        endif()
        get_source_file_property(separate "${source}" DIRECTORY "${source_dir}" SKIP_UNITY_BUILD_INCLUSION)
        string(APPEND text "${target}\t${path}")
        if(separate)
          string(APPEND text "\tseparate")
        endif()
        string(APPEND text "\n")
      endforeach()
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}" @ONLY)
endfunction()
