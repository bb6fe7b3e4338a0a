# Where `cmake --install` puts the program and what a desktop needs to list, launch and show it.
include(GNUInstallDirs)

# The man page and the AppStream metainfo carry the version of project() and the date of the
# changelog's first entry, filled in here so that neither is written twice.
set(generated_data ${CMAKE_BINARY_DIR}/data)
configure_file(data/degrees.1.in ${generated_data}/degrees.1 @ONLY)
configure_file(data/${DEGREES_APP_ID}.metainfo.xml.in ${generated_data}/${DEGREES_APP_ID}.metainfo.xml
               @ONLY)

install(TARGETS degrees RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${DEGREES_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated_data}/${DEGREES_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Man pages and Debian changelogs are installed compressed, without a timestamp inside.
function(install_gzipped source destination name)
  set(gzipped ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND gzip -9 -n -c ${source} > ${gzipped}
    DEPENDS ${source} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

install_gzipped(${generated_data}/degrees.1 ${CMAKE_INSTALL_MANDIR}/man1 degrees.1)
install_gzipped(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${CMAKE_INSTALL_DOCDIR}
                changelog.Debian)
install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME degrees)

if(DEGREES_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME desktop_entry_is_valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/data/${DEGREES_APP_ID}.desktop)
  # AppStream 1.0 replaced <developer_name> by a <developer> block, which the metainfo has and
  # which Debian 12's AppStream 0.16 does not know yet: it says so in an info. From 1.0 on any
  # info fails too (--strict); only pedantic hints pass.
  execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version_text
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" appstream_version "${appstream_version_text}")
  set(appstream_strict "")
  if(appstream_version VERSION_GREATER_EQUAL 1.0)
    set(appstream_strict --strict)
  endif()
  add_test(NAME appstream_metainfo_is_valid
    COMMAND ${APPSTREAMCLI} validate --no-net ${appstream_strict}
            ${generated_data}/${DEGREES_APP_ID}.metainfo.xml)
  # Both validators pass files with warnings; a warning fails here too.
  set_tests_properties(desktop_entry_is_valid appstream_metainfo_is_valid PROPERTIES
    FAIL_REGULAR_EXPRESSION "error|warning|[EW]: ")
  # The README, written by hand, says how many digits an answer shows, as the code does.
  set(digits_text "at most ${DEGREES_SIGNIFICANT_DIGITS} significant digits")
  add_test(NAME readme_states_the_digits_an_answer_shows
    COMMAND sh -c "grep -qF \"$1\" \"$2\" || { echo \"$2 does not say: $1\"; exit 1; }" sh
            ${digits_text} ${PROJECT_SOURCE_DIR}/README.md)
  # project() holds the version; the Debian changelog must describe that same release.
  add_test(NAME changelog_describes_the_project_version
    COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/packaging/debian/changelog
            -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/ReleaseInfo.cmake)
endif()
