# `cpack` (run in the build folder) makes a Debian package of what `cmake --install` puts in
# place, under /usr. Its dependencies are read from the programs' libraries by dpkg-shlibdeps
# (Debian: dpkg-dev and file); the shared MIME, desktop and icon databases are brought up to
# date by the triggers of the packages that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(QUORVANE_PACKAGE_MAINTAINER "Quorvane developers <developers@quorvane.org>" CACHE STRING
    "The Maintainer of the Debian package: a name and a mail address")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Create and verify SFV and MD5 checksum files")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvane checks the files that an SFV (CRC-32) or MD5 checksum file lists\n"
    "and reports each as correct, wrong, missing, skipped or unreadable, and\n"
    "writes new checksum files for a folder or a whole tree. It comes as a\n"
    "desktop program that leads through each task page by page, and as the\n"
    "command line program quorvane-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop databases the installed files are meant for, Qt's own texts (file choosers,
# standard buttons) in the language of a language file, and what plays the sound events.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "alsa-utils | pulseaudio-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvane.org/")

# The licence and the changelog, where Debian keeps them: the changelog compressed the way
# Debian's tools compress it (no name, no time stamp), so that two builds give the same bytes.
set(QUORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
configure_file(data/debian/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
                   COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz data/debian/copyright DESTINATION ${QUORVANE_DOC_DIR})
include(CPack)
