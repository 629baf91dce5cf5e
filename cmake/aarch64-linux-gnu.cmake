# Cross-builds for 64-bit ARM Linux with Debian's cross compiler, against the
# arm64 sysroot made by tools/install-arm64-deps.sh, and runs the programs it
# builds (tests, test discovery) under qemu's user-mode emulator.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# QN_ARM64_SYSROOT (a cache variable, or the environment variable of that
# name) names the sysroot; the default is where the install script puts it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

if(NOT QN_ARM64_SYSROOT)
  if(DEFINED ENV{QN_ARM64_SYSROOT})
    set(QN_ARM64_SYSROOT $ENV{QN_ARM64_SYSROOT})
  else()
    set(QN_ARM64_SYSROOT /opt/qn-arm64-sysroot)
  endif()
endif()
set(QN_ARM64_SYSROOT ${QN_ARM64_SYSROOT} CACHE PATH "The arm64 sysroot")
# try_compile projects read the toolchain file again and need the same root.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QN_ARM64_SYSROOT)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The cross compiler brings its own C library and headers; the sysroot adds
# the libraries. Their dependencies are found by the linker in the sysroot.
set(CMAKE_FIND_ROOT_PATH ${QN_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(qn_rpath_link "-Wl,-rpath-link,${QN_ARM64_SYSROOT}/lib/aarch64-linux-gnu:${QN_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu:${QN_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pulseaudio")
# Debian keeps some headers under the architecture's own include folder
# (SDL's configuration, curl's), which the cross compiler does not search
# in the sysroot by itself.
set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${QN_ARM64_SYSROOT}/usr/include/aarch64-linux-gnu)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${QN_ARM64_SYSROOT}/usr/include/aarch64-linux-gnu)
set(CMAKE_EXE_LINKER_FLAGS_INIT ${qn_rpath_link})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${qn_rpath_link})

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QN_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${QN_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QN_ARM64_SYSROOT}/usr/share/pkgconfig")

# The sysroot is a whole arm64 root: the emulator takes the program's loader,
# C library and libraries from it.
find_program(QN_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QN_QEMU_AARCH64};-L;${QN_ARM64_SYSROOT})
