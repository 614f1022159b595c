# The Debian package, made by `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME kolibrix)
set(CPACK_PACKAGE_VENDOR "Kolibrix-Team")
set(CPACK_PACKAGE_CONTACT "Kolibrix-Team <${KOLIBRIX_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "general-knowledge quiz in German against the clock")
set(CPACK_PACKAGE_DESCRIPTION "Kolibrix is a quiz for the desktop with 400 questions of general knowledge,
all in German. A game has twenty rounds, each with its own category and one
question with four answers; every question gives 30 seconds, and the points
to win shrink every tenth of a second. Two 50/50 jokers help, and the five
best games are kept in a high-score list in the player's home folder. Every
game is kept in a history, and a round prefers the questions not met yet.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Arial is asked for by name; the Liberation fonts stand in for it with the same widths. The
# history needs Qt's SQLite driver, a plugin that the program loads by name: no library links to
# it, so the shared-library dependencies cannot find it and it is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite, qt6-image-formats-plugins")
# Qt's own words (the file dialogs, the command line's help) in German; without them in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
include(CPack)
