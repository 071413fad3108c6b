# `make package` (the `package` target): a Debian package of the installed
# files, built with CPack's DEB generator into the build folder as
# quillaby_<version>_<architecture>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillaby)
set(CPACK_PACKAGE_VENDOR "The Quillaby developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUILLABY_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The programs are built with debugging information; the package carries none.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLABY_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "credits roll editor for video")
# The summary above is the first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillaby makes rolling end credits. You lay out a tall page, 720 pixels
wide, with text in named text modes, pictures and shapes, and say with pan
controls how the view rolls down it. Quillaby plays the roll and writes it
in DVD geometry (PAL or NTSC, 4:3 or 16:9) as an AVI video (Microsoft Video
1), as BMP pictures of a frame or of the whole page, and as a printed
outline.
.
The package holds the desktop program, the command-line renderer
quillaby-render, the user guide and a demo project.")
# Libraries the programs link come from dpkg-shlibdeps; the help window reads
# its guide through Qt's SQLite driver, a plugin that no program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")

include(CPack)
