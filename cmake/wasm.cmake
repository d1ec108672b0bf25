# The project's build for the browser: Debian's emscripten with Qt for WebAssembly, as
# packaging/web/build-qt-wasm.sh makes it in the Debian 13 tree (POTEPERIA_QT_WASM names
# another), and the build machine's Qt of the same version for the tools that run during the
# build (moc, rcc) and for the drawing program.
include("${CMAKE_CURRENT_LIST_DIR}/CachedQt.cmake")
poteperia_cached_qt(POTEPERIA_QT_WASM wasm "Qt for WebAssembly" packaging/web/build.sh)
set(ENV{EMSDK} /usr/share/emscripten)
include("${POTEPERIA_QT_WASM}/lib/cmake/Qt6/qt.toolchain.cmake")
# A static Qt links its platform plugin into the program only when the plugins' packages are
# read; Debian's Qt skips them by default (meant for its shared Qt, whose plugins load at run
# time).
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
