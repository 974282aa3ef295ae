# The Debian package: `cpack -G DEB` in the build folder makes quorbel_VERSION_ARCH.deb with
# the files the install rules put under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${QUORBEL_MAKER}")
set(CPACK_PACKAGE_CONTACT "${QUORBEL_MAKER} <${QUORBEL_EMAIL_SUPPORT}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORBEL_URL_APPLICATION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly payments of a fixed-rate mortgage loan")
# The summary is the first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorbel shows the level monthly payments on a fixed-rate mortgage loan for
eleven loan amounts against seven annual rates, worked out in exact,
repeatable arithmetic, with the amortization schedule of any of them. The
table, the schedule and their PDF reports are also made on the command line.")
# The dependencies on the system's libraries; the program's own are found in lib/quorbel.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QUORBEL_PART_DIR})
include(CPack)
