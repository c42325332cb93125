# The Debian package: `cpack -G DEB` in the build folder gives roadquiz_<version>_<arch>.deb.
# The libraries the programs link come from dpkg-shlibdeps; the rest the program loads at run
# time are listed here: the fonts of the Chinese texts, libxlsxwriter, which the spreadsheet
# export loads by name, and Qt's Chinese catalogue, which gives the standard buttons of the
# message boxes their Chinese texts (是/否); libqt6core6 only recommends it. The Qt platform and
# media plugins come with the Qt libraries themselves. The changelog, the copyright file and the
# manual pages are installed by cmake/Install.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME roadquiz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "RoadQuiz team")
set(CPACK_PACKAGE_CONTACT "RoadQuiz team <maintainers@roadquiz.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the written driving-licence examination")
# The extended description: Debian wants lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "RoadQuiz (明途驾考) is a desktop trainer for the written parts of the
Chinese driving-licence examination: subject 1 (road-traffic law; small
car, bus, truck and licence-reinstatement banks) and subject 4 (safe and
civil driving). Practise in order, at random, by chapter, by category or
from the wrong-question book, and sit timed mock exams. Each learner works
on an own copy of the question bank in ~/.local/share/RoadQuiz.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, libxlsxwriter4, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://roadquiz.org/")
include(CPack)
