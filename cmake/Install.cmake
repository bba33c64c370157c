# What `cmake --install` puts under the prefix, and so what the Debian package holds (debian/,
# scripts/package): the executable, its desktop entry, the launcher icon in the hicolor theme,
# the AppStream metadata, the manual page, and the copyright and changelog. Tests, benchmarks
# and the build's tools are not installed.
include(GNUInstallDirs)

set(ORVANE_EXECUTABLE orvane-mobile)
# The pictures `orvane-mobile --screenshots` saves (keywords.png, news.png, settings.png), as
# the product site publishes them for software centres.
set(ORVANE_SCREENSHOTS "${ORVANE_PRODUCT_SITE}/screenshots")

target_compile_definitions(orvane-mobile PRIVATE ORVANE_APP_ID="${ORVANE_APP_ID}"
    ORVANE_VERSION="${PROJECT_VERSION}")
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

# The desktop entry's name, generic name and comment in each language of translations/ (the
# texts of context DesktopEntry, src/app/main.cpp), and the languages the metadata lists.
set(ORVANE_DESKTOP_NAMES "")
set(ORVANE_DESKTOP_GENERIC_NAMES "")
set(ORVANE_DESKTOP_COMMENTS "")
set(ORVANE_METAINFO_LANGUAGES "    <lang>en</lang>")
file(GLOB translation_files ${PROJECT_SOURCE_DIR}/translations/orvane_*.ts)
foreach(ts ${translation_files})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ts})
    string(REGEX REPLACE ".*/orvane_([A-Za-z_]+)\\.ts$" "\\1" language ${ts})
    file(READ ${ts} content)
    string(FIND "${content}" "<name>DesktopEntry</name>" start)
    if(start LESS 0)
        continue()
    endif()
    string(SUBSTRING "${content}" ${start} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)
    foreach(entry "NAMES;Name;Orvane" "GENERIC_NAMES;GenericName;Keyword Research"
            "COMMENTS;Comment;Browse, read and start your Orvane keyword researches")
        list(GET entry 0 variable)
        list(GET entry 1 key)
        list(GET entry 2 source)
        # A finished translation only: an unfinished one has a type attribute.
        if(context MATCHES "<source>${source}</source>[ \n]*<translation>([^<]+)</translation>")
            string(APPEND ORVANE_DESKTOP_${variable} "\n${key}[${language}]=${CMAKE_MATCH_1}")
        endif()
    endforeach()
    string(APPEND ORVANE_METAINFO_LANGUAGES "\n    <lang>${language}</lang>")
endforeach()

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
