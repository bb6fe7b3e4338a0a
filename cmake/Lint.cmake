# clang-tidy and clang-format over the project's own sources, as tests, so that CI keeps both clean.
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14 REQUIRED)

add_test(NAME clang_tidy
  COMMAND ${RUN_CLANG_TIDY} -quiet -p ${CMAKE_BINARY_DIR}
          "^${PROJECT_SOURCE_DIR}/(conversion|window|tests|fuzz|bench)/")
set_tests_properties(clang_tidy PROPERTIES TIMEOUT 900 FAIL_REGULAR_EXPRESSION "error:|warning:")

include(${CMAKE_CURRENT_LIST_DIR}/FormatCheck.cmake)
