# One CTest test per GoogleTest suite, each a single process running the suite's rows: a
# process a row costs more than the rows themselves. `ctest -R` takes a suite's name
# (Grammar/AcceptedNumber); a failing test prints the rows that failed, and
# `--gtest_filter='Suite.Test/row'` runs one row alone.
# The suites are listed from the built binary after each build, as gtest_discover_tests does.
function(add_gtest_suites target)
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D OUTPUT=${suites_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS [=[${suites_file}]=])\n"
    "  include([=[${suites_file}]=])\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run as a script after a build: writes the add_test lines for PROGRAM's suites into OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE AND PROGRAM)
  execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing
                  RESULT_VARIABLE status TIMEOUT 30)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
  endif()
  # A suite's line is its name and a full stop at the line's start; its rows are indented.
  string(REPLACE ";" "" listing "${listing}")
  string(REGEX MATCHALL "(^|\n)[^ \n][^ \n]*\\." suites "${listing}")
  set(tests "")
  foreach(suite IN LISTS suites)
    string(REGEX REPLACE "^\n|\\.$" "" suite "${suite}")
    string(APPEND tests
      "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=] --gtest_brief=1)\n")
  endforeach()
  if(tests STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} lists no GoogleTest suite")
  endif()
  file(WRITE ${OUTPUT} "${tests}")
endif()
