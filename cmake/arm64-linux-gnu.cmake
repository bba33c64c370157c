# Cross-building for arm64 on a Debian amd64 host with the multiarch :arm64 packages
# (scripts/cross-arm64). Qt's arm64 CMake packages sit under /usr/lib/aarch64-linux-gnu and
# take their tools (moc, rcc, qmlcachegen, qmltyperegistrar) from the host's Qt through
# QT_HOST_PATH. The build's own generators (entitygen, orvane-icongen) are built for arm64
# as well and run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
