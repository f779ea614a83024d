# SPDX-License-Identifier: MIT
# Debian's ppc64el cross toolchain; its programs run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(deskcalc_arch ppc64el)
set(deskcalc_triplet powerpc64le-linux-gnu)
set(deskcalc_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
