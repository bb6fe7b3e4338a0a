# The Debian package, built by `cpack` from what Install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME degrees)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DEGREES_RELEASE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Degrees developers <degrees@degreesapp.github.io>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://degreesapp.github.io/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Wayland sessions need Qt's Wayland plugin; Qt's own texts are in the user's language with Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# CPack indents the extended description itself and turns an empty line into " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert a temperature between Celsius and Fahrenheit")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Degrees is a small desktop program with a Celsius box and a Fahrenheit box,
each with its own Convert button. The answer appears in a message dialog,
exact to the last bit of a double and written with at most ${DEGREES_SIGNIFICANT_DIGITS}
significant digits.

Numbers are read and written as the user's locale writes them, in its
own digits and with its decimal separator. The window works from the
keyboard and with screen readers.")

# The timestamps in the archive: see CPackProjectConfig.cmake.in.
set(DEGREES_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
configure_file(${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in
               ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)

include(CPack)

# Checks the package that `cpack` built as a user would get it: lintian, and the program started
# from the unpacked files on an X server; and that a second build of the same sources, at another
# path and another time, gives the same bytes. Nothing is installed into the system.
if(DEGREES_PACKAGE_CHECK)
  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-package ${CMAKE_BINARY_DIR} ${DEGREES_CAPTION})
  add_test(NAME debian_package_is_reproducible
    COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-reproducible ${PROJECT_SOURCE_DIR}
            ${CMAKE_BINARY_DIR})
  set_tests_properties(debian_package debian_package_is_reproducible PROPERTIES TIMEOUT 600)
endif()
