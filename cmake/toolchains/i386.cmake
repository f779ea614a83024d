# SPDX-License-Identifier: MIT
# Debian's i386 cross toolchain; its programs run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(deskcalc_arch i386)
set(deskcalc_triplet i686-linux-gnu)
set(deskcalc_multiarch i386-linux-gnu)
set(deskcalc_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
