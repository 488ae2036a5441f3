# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs Mnevola as a desktop application (program, menu entry, AppStream
# metainfo, icons, manual page, copyright and changelog) and packages that
# installation as a .deb.
include(GNUInstallDirs)

# The menu entry, the metainfo and the icon are all named by the application's
# id (MNEVOLA_APP_ID, set beside the library that gives it to the window system).
set(MNEVOLA_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# A game goes to games/ beside bin/: /usr/games from the package,
# /usr/local/games from `cmake --install`; both are on Debian's default PATH,
# so the menu entry starts it by name.
install(TARGETS mnevola RUNTIME DESTINATION games)
# A stripped install (the package's) also drops the compilers' notes, as
# Debian's dh_strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/$<TARGET_FILE_NAME:mnevola>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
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

# The manual page and the changelog are installed compressed, as Debian does:
# gzip -9n, which stores no name or time, so that a source gives one file.
function(mnevola_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${name}_gz ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()
mnevola_install_gzipped(docs/mnevola.6 ${CMAKE_INSTALL_MANDIR}/man6)
mnevola_install_gzipped(data/changelog ${CMAKE_INSTALL_DOCDIR})
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A package is for every desktop: cpack refuses a build that lacks a window
# system's pieces (see the configure summary).
if(NOT (MNEVOLA_X11 AND MNEVOLA_WAYLAND))
  set(refusal ${CMAKE_CURRENT_BINARY_DIR}/RefuseIncompletePackage.cmake)
  file(WRITE ${refusal} "message(FATAL_ERROR \"This build lacks a window system's pieces \
(X11: ${MNEVOLA_X11}, Wayland: ${MNEVOLA_WAYLAND}); a package needs both.\")\n")
  set(CPACK_PRE_BUILD_SCRIPTS ${refusal})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mnevola)
# The same developers as the metainfo's, and the changelog's signature.
set(CPACK_PACKAGE_CONTACT "Mnevola developers <mnevola@users.noreply.github.com>")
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
# The X11 plugin draws the desktop's themed mouse pointers with libxcursor1
# when present; with Qt's Wayland plugin the game runs as a Wayland client in
# a Wayland session instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1, qt6-wayland")
include(CPack)
