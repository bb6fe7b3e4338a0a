# Builds with the flags Debian builds its own packages with, hardening included, as
# dpkg-buildflags gives them.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(append_debian_flags kind variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${${variable}} ${flags}" PARENT_SCOPE)
endfunction()

append_debian_flags(CPPFLAGS CMAKE_CXX_FLAGS)
append_debian_flags(CXXFLAGS CMAKE_CXX_FLAGS)
append_debian_flags(LDFLAGS CMAKE_EXE_LINKER_FLAGS)
