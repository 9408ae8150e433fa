# What an installed copy of the program consists of, and the .deb made of it with CPack:
# /usr/bin/orlenta, the desktop entry, the AppStream metadata, the icon in the hicolor theme and the
# Debian copyright and changelog. `make package` (packaging/build-packages.sh) builds it in its own
# build folder; an ordinary build only defines the target orlenta_package_files and installs nothing.
if(NOT ORLENTA_APP)
  return()
endif()

# The program's identity; the identifier and product name are those of src/config/config.h.
set(ORLENTA_APP_ID "app.orlenta.desktop")
set(ORLENTA_PRODUCT_NAME "Orlenta")
set(ORLENTA_DESCRIPTION "A biblical study environment from Calvenor.")
set(ORLENTA_PUBLISHER "Calvenor")
set(ORLENTA_HOMEPAGE "https://www.calvenor.invalid" CACHE STRING "The publisher's website")
set(ORLENTA_MAINTAINER "Calvenor <support@calvenor.invalid>" CACHE STRING "Maintainer of the .deb")
set(ORLENTA_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program")
set(ORLENTA_ICON_SIZES 16 24 32 48 64 128 256 512)

# Dates come from SOURCE_DATE_EPOCH (the last commit, set by build-packages.sh), so that the same
# sources give the same bytes.
string(TIMESTAMP ORLENTA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ORLENTA_COPYRIGHT_YEAR "%Y" UTC)
string(TIMESTAMP ORLENTA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(_packaging_in "${CMAKE_CURRENT_LIST_DIR}")
set(_packaging_out "${CMAKE_BINARY_DIR}/packaging")

set(ORLENTA_DESKTOP_EXEC "orlenta")
configure_file("${_packaging_in}/${ORLENTA_APP_ID}.desktop.in" "${_packaging_out}/${ORLENTA_APP_ID}.desktop" @ONLY)
configure_file("${_packaging_in}/${ORLENTA_APP_ID}.metainfo.xml.in" "${_packaging_out}/${ORLENTA_APP_ID}.metainfo.xml"
               @ONLY)
configure_file("${_packaging_in}/copyright.in" "${_packaging_out}/doc/copyright" @ONLY)
configure_file("${_packaging_in}/changelog.in" "${_packaging_out}/changelog" @ONLY)

# The icons, made from the one source image of the window icon.
set(_icon_source "${PROJECT_SOURCE_DIR}/src/host/resources/orlenta-icon.png")
set(_icons)
foreach(size IN LISTS ORLENTA_ICON_SIZES)
  set(_icon "${_packaging_out}/icons/${size}x${size}/apps/${ORLENTA_APP_ID}.png")
  add_custom_command(
    OUTPUT "${_icon}"
    COMMAND bash "${_packaging_in}/make-icon.sh" "${_icon_source}" ${size} "${_icon}"
    DEPENDS "${_icon_source}" "${_packaging_in}/make-icon.sh"
    VERBATIM)
  list(APPEND _icons "${_icon}")
endforeach()

# gzip -n leaves out the name and time, so the archive depends only on the text.
add_custom_command(
  OUTPUT "${_packaging_out}/doc/changelog.gz"
  COMMAND gzip -9nc "${_packaging_out}/changelog" > "${_packaging_out}/doc/changelog.gz"
  DEPENDS "${_packaging_out}/changelog"
  VERBATIM)

add_custom_target(orlenta_package_files DEPENDS ${_icons} "${_packaging_out}/doc/changelog.gz")

install(TARGETS orlenta RUNTIME DESTINATION bin)
install(FILES "${_packaging_out}/${ORLENTA_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${_packaging_out}/${ORLENTA_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(DIRECTORY "${_packaging_out}/icons/" DESTINATION share/icons/hicolor)
install(FILES "${_packaging_out}/doc/copyright" "${_packaging_out}/doc/changelog.gz" DESTINATION share/doc/orlenta)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orlenta)
set(CPACK_PACKAGE_VERSION "${ORLENTA_VERSION}")
set(CPACK_PACKAGE_VENDOR "${ORLENTA_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bible study environment with the original languages")
set(CPACK_PACKAGE_DESCRIPTION
    "Orlenta is a desktop program for reading Scripture in English, Greek,
Hebrew, Aramaic and Latin editions and studying it with word-level
analyses, lexicons, historical commentaries, encyclopedias and lectionary
calendars. All content is packaged with the program, which works without
a network connection. Updates of this package come from its package
repository.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORLENTA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORLENTA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
