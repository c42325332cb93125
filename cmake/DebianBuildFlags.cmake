# Debian's build flags, as a Debian package is built with them: dpkg-buildflags with every
# hardening feature (fortified functions, stack protector, format checks, read-only relocations
# bound at start-up). `./build.sh package` turns this on; it applies to everything built.
option(ROADQUIZ_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(ROADQUIZ_DEBIAN_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(_debian_flags)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder: the file-prefix map then takes the tree's own path out of the output.
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    set(_debian_${kind} ${_flags})
    message(STATUS "dpkg-buildflags ${kind}: ${_flags}")
  endforeach()
  add_compile_options(${_debian_CPPFLAGS} ${_debian_CXXFLAGS})
  add_link_options(${_debian_LDFLAGS})
endif()
