# A Debian package of what `cmake --install` puts in place, for /usr:
#   cpack -G DEB --config build/CPackConfig.cmake   (or: cd build && cpack -G DEB)
# The packages of the shared libraries the programs link are found by dpkg-shlibdeps; they
# bring the Qt plug-ins loaded at run time too (X11 in libqt6gui6, SVG icons in libqt6svg6).
set(CPACK_PACKAGE_NAME stavon)
set(CPACK_PACKAGE_VENDOR "The Stavon developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Static analysis of one straight beam")
set(CPACK_PACKAGE_DESCRIPTION
    "Describe a straight beam by its length, E, I and A, place supports and loads, and see\n\
shear force, bending moment and displacement as exact curves with their values, on screen,\n\
on paper or from the command line (stavon-cli).")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Stavon developers <stavon@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Python module (lib/python3/dist-packages) is built for Debian's Python 3.11; scripts
# that use it want numpy for arrays of samples.
if(STAVON_BUILD_PYTHON)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3 (>= 3.11), python3 (<< 3.12), python3-numpy")
endif()
set(CPACK_GENERATOR DEB)
include(CPack)
