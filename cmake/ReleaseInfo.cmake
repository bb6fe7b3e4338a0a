# Reads the release that the Debian changelog's first entry describes, so that the version is
# written once, in project(), and the date once, in the changelog. Usable from a project and, with
# -P, from a script.
#
# read_changelog_release(<changelog> <prefix>) sets, in the caller's scope:
#   <prefix>_UPSTREAM_VERSION  the version before the Debian revision ("0.1.0")
#   <prefix>_DEBIAN_REVISION   the Debian revision ("1")
#   <prefix>_DATE              the entry's date as YYYY-MM-DD, for AppStream
#   <prefix>_MONTH             the entry's month and year ("December 2026"), for the man page
#   <prefix>_EPOCH             the entry's time in seconds since 1970, for SOURCE_DATE_EPOCH

function(read_changelog_release changelog prefix)
  # Read whole: the first line holds a semicolon, which a list of lines would split.
  file(READ ${changelog} text)
  if(NOT text MATCHES "^[a-z0-9.+-]+ \\(([^)-]+)-([^)]+)\\)")
    message(FATAL_ERROR "${changelog}: the first line names no version")
  endif()
  set(upstream ${CMAKE_MATCH_1})
  set(revision ${CMAKE_MATCH_2})

  # The first trailer line closes the first entry:
  #  -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000
  string(REGEX MATCH "\n -- [^\n]*" trailer "${text}")
  set(date_pattern "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  string(APPEND date_pattern "([0-9]+):([0-9]+):([0-9]+) ([+-])([0-9][0-9])([0-9][0-9])$")
  if(NOT trailer MATCHES "${date_pattern}")
    message(FATAL_ERROR "${changelog}: the first entry has no dated trailer line")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(month_name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  set(hours ${CMAKE_MATCH_4})
  set(minutes ${CMAKE_MATCH_5})
  set(seconds ${CMAKE_MATCH_6})
  set(offset_sign ${CMAKE_MATCH_7})
  set(offset_hours ${CMAKE_MATCH_8})
  set(offset_minutes ${CMAKE_MATCH_9})

  set(abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(full_names January February March April May June July August September October November
                 December)
  list(FIND abbreviations ${month_name} month_index)
  if(month_index LESS 0)
    message(FATAL_ERROR "${changelog}: no such month: ${month_name}")
  endif()
  list(GET full_names ${month_index} month_full_name)
  math(EXPR month "${month_index} + 1")

  # Without their leading zeros, which math() might read as octal ("08").
  foreach(number day hours minutes seconds offset_hours offset_minutes)
    string(REGEX REPLACE "^0+([0-9])" "\\1" ${number} ${${number}})
  endforeach()

  # Days since 1970-01-01 of a Gregorian date, counted from March so that leap days fall last.
  set(shifted_year ${year})
  if(month LESS_EQUAL 2)
    math(EXPR shifted_year "${year} - 1")
  endif()
  math(EXPR era "${shifted_year} / 400")
  math(EXPR year_of_era "${shifted_year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR offset "${offset_sign}(${offset_hours} * 3600 + ${offset_minutes} * 60)")
  math(EXPR epoch
       "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds} - (${offset})")

  string(LENGTH "${day}" day_length)
  if(day_length EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(${prefix}_UPSTREAM_VERSION ${upstream} PARENT_SCOPE)
  set(${prefix}_DEBIAN_REVISION ${revision} PARENT_SCOPE)
  set(${prefix}_DATE ${year}-${month}-${day} PARENT_SCOPE)
  set(${prefix}_MONTH "${month_full_name} ${year}" PARENT_SCOPE)
  set(${prefix}_EPOCH ${epoch} PARENT_SCOPE)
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
