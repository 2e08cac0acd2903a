# Compiles through ccache when it is installed and can keep what it compiles. The objects of
# a build are then found again by the next one that compiles the same sources with the same
# flags, in a fresh clone too: ccache is told to take paths under the source folder as
# relative to it and to leave the working folder out of what it compares, so a clone made
# at another place finds the objects of the libraries (the test programs carry their own
# build folder in their definitions, so theirs are found only at the same place).
#
# The precompiled headers are rebuilt by every fresh build: clang writes the time into each,
# which would make every source that uses one a new compile, so it is told not to, and
# ccache is told to compare those sources by the headers' contents.
find_program(HLV_CCACHE ccache)
find_program(HLV_ENV env)
if(NOT HLV_CCACHE OR NOT HLV_ENV)
  return()
endif()

set(hlv_cache_launcher ${HLV_ENV} "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${HLV_CCACHE})

# ccache fails the compile itself when it cannot write its cache (no home, a full or
# read-only disk): one compile through it now tells whether it can be used.
set(hlv_probe_dir "${CMAKE_BINARY_DIR}/CMakeFiles/CompilerCacheProbe")
file(MAKE_DIRECTORY "${hlv_probe_dir}")
file(WRITE "${hlv_probe_dir}/probe.cpp" "int probe() { return 0; }\n")
execute_process(COMMAND ${hlv_cache_launcher} ${CMAKE_CXX_COMPILER} -c probe.cpp -o probe.o
                WORKING_DIRECTORY "${hlv_probe_dir}" RESULT_VARIABLE hlv_probe_status
                OUTPUT_VARIABLE hlv_probe_output ERROR_VARIABLE hlv_probe_output)
if(NOT hlv_probe_status EQUAL 0)
  message(STATUS "ccache cannot be used here, compiling without it: ${hlv_probe_output}")
  return()
endif()

message(STATUS "Compiling through ccache (${HLV_CCACHE})")
set(CMAKE_C_COMPILER_LAUNCHER ${hlv_cache_launcher})
set(CMAKE_CXX_COMPILER_LAUNCHER ${hlv_cache_launcher})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
