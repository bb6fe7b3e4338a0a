# clang-tidy and clang-format over the project's own sources, as tests, so that CI keeps both clean.
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14 REQUIRED)
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)

add_test(NAME clang_tidy
  COMMAND ${RUN_CLANG_TIDY} -quiet -p ${CMAKE_BINARY_DIR}
          "^${PROJECT_SOURCE_DIR}/(conversion|window|tests|fuzz|bench)/")
set_tests_properties(clang_tidy PROPERTIES TIMEOUT 900 FAIL_REGULAR_EXPRESSION "error:|warning:")

file(GLOB_RECURSE formatted_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/conversion/*.cpp ${PROJECT_SOURCE_DIR}/conversion/*.h
  ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h)
add_test(NAME clang_format COMMAND ${CLANG_FORMAT} --dry-run -Werror ${formatted_sources})
