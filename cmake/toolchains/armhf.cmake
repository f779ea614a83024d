# SPDX-License-Identifier: MIT
# Debian's armhf cross toolchain; its programs run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(deskcalc_arch armhf)
set(deskcalc_triplet arm-linux-gnueabihf)
set(deskcalc_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
