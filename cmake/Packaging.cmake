# Installs Mnevola as a desktop application (program, menu entry, AppStream
# metainfo, icons) and packages that installation as a .deb.
include(GNUInstallDirs)

# The menu entry, the metainfo and the icon are all named by the application's
# id (MNEVOLA_APP_ID, set beside the library that gives it to the window system).
set(MNEVOLA_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS mnevola RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${MNEVOLA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${MNEVOLA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The menu shows the same pictures as the windows' icon.
foreach(size 16 32 48)
  install(FILES resources/icons/mnevola-${size}.png
          DESTINATION ${MNEVOLA_ICON_DIR}/${size}x${size}/apps
          RENAME ${MNEVOLA_APP_ID}.png)
endforeach()
install(FILES resources/icons/mnevola.svg
        DESTINATION ${MNEVOLA_ICON_DIR}/scalable/apps
        RENAME ${MNEVOLA_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mnevola)
set(CPACK_PACKAGE_CONTACT "The Mnevola developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game: recall digit sequences in reverse")
set(CPACK_PACKAGE_DESCRIPTION
    "Mnevola tests short-term memory. Digits appear one by one, a one-digit sum
follows, then the player types the digits back in reverse order; each round
completed adds one digit. The interface is Chinese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/mnevola/mnevola)
# The libraries the program links come from dpkg-shlibdeps; what Qt loads at
# run time is listed by hand: the X11 platform plugin, the toolkit's Chinese
# words and a font with Chinese characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk | fonts-wqy-zenhei")
# The X11 plugin draws the desktop's themed mouse pointers with it when present.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libxcursor1)
include(CPack)
