# `cmake --install build --prefix DIR` gives a game that runs from DIR/bin wherever DIR is: the program finds its
# content under DIR/share/greenstripe (authored and baked), and the desktop gets an entry and an icon. The fonts
# and the soundfont whose notes are baked into our music are other people's work: their licences go with it.
include(GNUInstallDirs)

install(TARGETS greenstripe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/greenstripe/content)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/greenstripe/baked)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/greenstripe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/greenstripe.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/greenstripe)

foreach(licence IN ITEMS fonts-quicksand fonts-wqy-microhei fonts-ipafont-gothic fluidr3mono-gm-soundfont)
  set(copyright /usr/share/doc/${licence}/copyright)
  if(EXISTS ${copyright})
    install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/greenstripe/licences RENAME ${licence})
  else()
    message(WARNING "${copyright} not found: the installed game will lack that licence")
  endif()
endforeach()
