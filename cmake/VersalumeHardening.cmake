# The packaged (Release) build is built as Debian builds its packages, with
# the hardening flags of dpkg-buildflags: fortified functions, the stack
# protector, read-only relocations bound at start. The optimisation and
# debug flags stay the build type's own; other builds keep their flags.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT VERSALUME_SANITIZE)
  find_program(VERSALUME_DPKG_BUILDFLAGS dpkg-buildflags)
  if(VERSALUME_DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${VERSALUME_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  endif()
endif()
