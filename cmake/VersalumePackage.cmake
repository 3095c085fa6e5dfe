# The Debian package: `cmake --build <tree> --target package` writes
# versalume_<version>_<arch>.deb into the tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME versalume)
set(CPACK_PACKAGE_VENDOR "The Versalume developers")
set(CPACK_PACKAGE_CONTACT "The Versalume developers <info@versalume.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop Bible reader with the King James Version")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so that the install rules see the package's own
# prefix (/usr): the manual pages name the data folder from it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://versalume.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb platform plugin comes with libqt6gui6; a font like Arial is what a
# desktop usually has. The others give the glyphs of the Bibles that
# Add a Bible imports in other scripts (the same as scripts/common.sh installs).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, fonts-dejavu-core, fonts-sil-ezra, fonts-hosny-amiri, fonts-wqy-microhei, fonts-sil-abyssinica")
# libsword recommends a SWORD front end: this is one, so that apt does not
# bring in another Bible program to satisfy it.
set(CPACK_DEBIAN_PACKAGE_PROVIDES "sword-frontend")
# Bibles that Bibles › Add a Bible can import.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sword-text-web, sword-text-sparv")
# The extended description; CPack puts the summary before it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Versalume is a small desktop Bible reader. Choose a testament, a book and a
chapter from its lists, or type a reference such as john 3:16-18; search
every line of both testaments for a word or phrase; look topics up in
Nave's Topical Bible and the meaning of proper names in a names dictionary.

The package holds the King James Version, Nave's Topical Bible and the names
from Strong's dictionaries (all public domain), and versalume-import, which
builds a data folder from other installed SWORD modules.")
include(CPack)

# The packaged programs carry no compiler version stamps (.comment), which
# stripping leaves in place.
install(CODE "set(VERSALUME_OBJCOPY \"${CMAKE_OBJCOPY}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program versalume versalume-import)
      set(file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/${program}")
      if(EXISTS "${file}")
        execute_process(COMMAND "${VERSALUME_OBJCOPY}" --remove-section=.comment "${file}" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
]])
