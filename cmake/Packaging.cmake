# The Debian package: cpack -G DEB in the build folder makes pageloft-studio_<version>_<arch>.deb, which installs
# with apt. dpkg-shlibdeps computes the libraries it needs (the browser engine's helper process with them); what
# it cannot see is named below: the platform plugins, which Qt loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pageloft-studio)
set(CPACK_PACKAGE_VENDOR "Pageloft Studio")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make greeting cards and small web pages without knowing HTML")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Pageloft Studio makes small web pages, above all greeting cards, for people who know no HTML. A finished "
    "card leaves it as a self-opening Windows program, as an HTML e-mail with its pictures inside, or as an "
    "HTML file with its pictures.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pageloft Studio developers <pageloft-studio@example.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-image-formats-plugins, fonts-liberation2, fonts-dejavu-core, fonts-comic-neue, xdg-utils")
include(CPack)
