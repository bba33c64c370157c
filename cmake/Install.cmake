# What `cmake --install` puts under the prefix, and the Debian package that CPack makes of
# exactly that tree (scripts/package): the executable, its desktop entry, the launcher icon
# in the hicolor theme, the AppStream metadata, and the copyright and changelog. Tests,
# benchmarks and the build's tools are not installed.
include(GNUInstallDirs)

set(ORVANE_PACKAGE_MAINTAINER "Brask <apps@brask.example>" CACHE STRING "Maintainer of the Debian package")
set(ORVANE_EXECUTABLE orvane-mobile)
# The pictures `orvane-mobile --screenshots` saves (keywords.png, news.png, settings.png), as
# the product site publishes them for software centres.
set(ORVANE_SCREENSHOTS "${ORVANE_PRODUCT_SITE}/screenshots")

target_compile_definitions(orvane-mobile PRIVATE ORVANE_APP_ID="${ORVANE_APP_ID}")
# Every library the app links is the system's: the installed executable needs no search path
# of its own (Qt's project set-up would give it $ORIGIN/../lib).
set_target_properties(orvane-mobile PROPERTIES INSTALL_RPATH "")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

# The metadata names its releases by hand; the newest one must be the version being built.
file(STRINGS ${packaging_dir}/app.metainfo.xml.in newest_release REGEX "<release " LIMIT_COUNT 1)
if(NOT newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "packaging/app.metainfo.xml.in: the newest release is not "
        "${PROJECT_VERSION}, the project's version")
endif()

configure_file(${packaging_dir}/app.desktop.in ${packaging_out}/${ORVANE_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/app.metainfo.xml.in
    ${packaging_out}/${ORVANE_APP_ID}.metainfo.xml @ONLY)

# The launcher icon at hicolor's sizes and as SVG, drawn by the same tool as the app's images.
set(icon_theme ${packaging_out}/hicolor)
add_custom_command(
    OUTPUT ${packaging_out}/hicolor.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${icon_theme}
    COMMAND orvane-icongen --app-icon ${ORVANE_APP_ID} ${icon_theme}
    COMMAND ${CMAKE_COMMAND} -E touch ${packaging_out}/hicolor.stamp
    DEPENDS orvane-icongen
    COMMENT "Drawing the launcher icon"
    VERBATIM)
# Debian keeps changelogs and manual pages compressed, without a time stamp in the header.
foreach(file changelog ${ORVANE_EXECUTABLE}.1)
    add_custom_command(
        OUTPUT ${packaging_out}/${file}.gz
        COMMAND gzip -9 -n -c ${packaging_dir}/${file} > ${packaging_out}/${file}.gz
        DEPENDS ${packaging_dir}/${file}
        VERBATIM)
endforeach()
add_custom_target(orvane_install_files ALL
    DEPENDS ${packaging_out}/hicolor.stamp ${packaging_out}/changelog.gz
        ${packaging_out}/${ORVANE_EXECUTABLE}.1.gz)

install(TARGETS orvane-mobile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_out}/${ORVANE_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_out}/${ORVANE_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_theme}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_out}/${ORVANE_EXECUTABLE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${ORVANE_EXECUTABLE})
install(FILES ${packaging_dir}/copyright ${packaging_out}/changelog.gz DESTINATION ${doc_dir})

# The Debian package. Its library dependencies come from what the executable links
# (dpkg-shlibdeps); the QML modules, the platform plugins and libsecret, which are loaded at
# run time, are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ORVANE_EXECUTABLE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VENDOR Brask)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANE_PRODUCT_SITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# qt6-wayland: the platform plugin of phone shells, which are Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, qml6-module-qtquick, qml6-module-qtqml, \
qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
libsecret-1-0")
# A Secret Service to keep the password in; without one it lasts for the run only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "keyword research on your phone
Orvane mobile is the phone companion of the Orvane keyword research
service. Signed in with an Orvane account, it lists the keyword researches
in groups that open like folders, shows the results of a finished research
(monthly searches, cost per click, niche and competition ratings), starts
new researches from a phrase or a web site and deletes researches. It also
shows the maker's news.")
include(CPack)
