# The project's cross build for Windows: MinGW-w64 with Qt for MinGW, as
# packaging/windows/build-qt-mingw.sh makes it (POTEPERIA_QT_MINGW names another), and the
# build machine's Qt for the tools that run during the build (moc, rcc).
include("${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake")

include("${CMAKE_CURRENT_LIST_DIR}/CachedQt.cmake")
poteperia_cached_qt(POTEPERIA_QT_MINGW mingw "Qt for MinGW" packaging/windows/build-qt-mingw.sh)
list(APPEND CMAKE_FIND_ROOT_PATH "${POTEPERIA_QT_MINGW}")
list(APPEND CMAKE_PREFIX_PATH "${POTEPERIA_QT_MINGW}")
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Test programs are listed and run through Wine, with Qt's and MinGW's libraries found there.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/wine-run.sh")
# Each test program is listed when CTest runs it, not while the build runs: listing starts Wine,
# and many at once beside the compilers (as a build with many jobs does) outlast the listing's
# time limit.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
