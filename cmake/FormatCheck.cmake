# The same files and the same check as `scripts/format --check`, as a test: it takes half a
# second, so every build that runs tests checks the formatting too.
include_guard(GLOBAL)
add_test(NAME clang_format COMMAND ${PROJECT_SOURCE_DIR}/scripts/format --check)
