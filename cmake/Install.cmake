# Where `cmake --install` puts the program and what a desktop needs to list, launch and show it.
include(GNUInstallDirs)

install(TARGETS degrees RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${DEGREES_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${DEGREES_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Man pages and Debian changelogs are installed compressed, without a timestamp inside.
function(install_gzipped source destination name)
  set(gzipped ${CMAKE_BINARY_DIR}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gz
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${gzipped}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination})
endfunction()

install_gzipped(data/degrees.1 ${CMAKE_INSTALL_MANDIR}/man1 degrees.1)
install_gzipped(packaging/debian/changelog ${CMAKE_INSTALL_DOCDIR} changelog.Debian)
install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME degrees)

if(DEGREES_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME desktop_entry_is_valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/data/${DEGREES_APP_ID}.desktop)
  add_test(NAME appstream_metainfo_is_valid
    COMMAND ${APPSTREAMCLI} validate --no-net ${PROJECT_SOURCE_DIR}/data/${DEGREES_APP_ID}.metainfo.xml)
  # Both validators pass files with warnings; a warning fails here too.
  set_tests_properties(desktop_entry_is_valid appstream_metainfo_is_valid PROPERTIES
    FAIL_REGULAR_EXPRESSION "error|warning|[EW]: ")
endif()
