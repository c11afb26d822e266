# Debian package: cpack -G DEB in the build folder. The libraries it needs come from the
# program and its module (dpkg-shlibdeps); the Ming face is a data package they cannot name.
set(CPACK_PACKAGE_NAME subnetcalc)
set(CPACK_PACKAGE_VENDOR "Sorvan")
set(CPACK_PACKAGE_CONTACT "Sorvan <subnetcalc@sorvan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IPv4 subnet calculator for the last part of an address")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Type an IPv4 address such as 192.168.1.10 and press Enter: the window lists,"
    "for each block size 1, 2, 4 up to 256 of the address's last part, the aligned"
    "block that holds it, with its first and last address, its subnet mask and its"
    "broadcast address."
    ""
    "The calculator takes no arguments and stores nothing. A small browser pane"
    "shows the maker's start page; it keeps everything in memory, opens no windows"
    "of its own and is loaded only after the window appears.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming")
# The program runs natively under Wayland with Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
