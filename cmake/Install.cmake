# `cmake --install build/release [--prefix DIR]`. The program finds its bundles from its own place.

install(TARGETS kivo DESTINATION bin)
install(DIRECTORY "${CMAKE_BINARY_DIR}/assets/" DESTINATION share/kivo
        FILES_MATCHING PATTERN "*.bundle" PATTERN "StreamingAssets" PATTERN ".*" EXCLUDE)
install(FILES packaging/kivo.desktop DESTINATION share/applications)
install(FILES content/sprites/icons/icon-chicken-count.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kivo.svg)
install(FILES docs/third-party.md DESTINATION share/doc/kivo)
