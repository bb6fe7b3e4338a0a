# Reads the release that the Debian changelog's first entry describes, so that the version is
# written once, in project(), and the date once, in the changelog. Usable from a project and, with
# -P, from a script.
#
# read_changelog_release(<changelog> <prefix>) sets, in the caller's scope:
#   <prefix>_UPSTREAM_VERSION  the version before the Debian revision ("0.1.0")
#   <prefix>_DEBIAN_REVISION   the Debian revision ("1")
#   <prefix>_DATE              the entry's date as YYYY-MM-DD, for AppStream
#   <prefix>_MONTH             the entry's month and year ("December 2026"), for the man page
# The entry's time in seconds since 1970, the package's SOURCE_DATE_EPOCH, takes calendar
# arithmetic, and only cpack needs it: dpkg-parsechangelog reads it there, in
# CPackProjectConfig.cmake.in.

function(read_changelog_release changelog prefix)
  # Read whole: the first line holds a semicolon, which a list of lines would split.
  file(READ ${changelog} text)
  if(NOT text MATCHES "^[a-z0-9.+-]+ \\(([^)-]+)-([^)]+)\\)")
    message(FATAL_ERROR "${changelog}: the first line names no version")
  endif()
  set(upstream ${CMAKE_MATCH_1})
  set(revision ${CMAKE_MATCH_2})

  # The first trailer line closes the first entry, and its date is the one written there:
  #  -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000
  string(REGEX MATCH "\n -- [^\n]*" trailer "${text}")
  if(NOT trailer MATCHES
     "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) [0-9:]+ [+-][0-9]+$")
    message(FATAL_ERROR "${changelog}: the first entry has no dated trailer line")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(month_abbreviation ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})

  set(abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(numbers 01 02 03 04 05 06 07 08 09 10 11 12)
  set(names January February March April May June July August September October November December)
  list(FIND abbreviations ${month_abbreviation} index)
  if(index LESS 0)
    message(FATAL_ERROR "${changelog}: no such month: ${month_abbreviation}")
  endif()
  list(GET numbers ${index} month)
  list(GET names ${index} month_name)
  if(day MATCHES "^[0-9]$")
    set(day 0${day})
  endif()

  set(${prefix}_UPSTREAM_VERSION ${upstream} PARENT_SCOPE)
  set(${prefix}_DEBIAN_REVISION ${revision} PARENT_SCOPE)
  set(${prefix}_DATE ${year}-${month}-${day} PARENT_SCOPE)
  set(${prefix}_MONTH "${month_name} ${year}" PARENT_SCOPE)
endfunction()

# As a script: fails unless the changelog's first entry is for VERSION.
#   cmake -DCHANGELOG=<file> -DVERSION=<version> -P ReleaseInfo.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  read_changelog_release(${CHANGELOG} release)
  if(NOT release_UPSTREAM_VERSION STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} describes version ${release_UPSTREAM_VERSION}, but "
                        "project() says ${VERSION}: add a changelog entry for ${VERSION}")
  endif()
  message(STATUS "the changelog's first entry is version ${VERSION}, of ${release_DATE}")
endif()
