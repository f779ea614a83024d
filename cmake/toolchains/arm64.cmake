# SPDX-License-Identifier: MIT
# Debian's arm64 cross toolchain; its programs run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(deskcalc_arch arm64)
set(deskcalc_triplet aarch64-linux-gnu)
set(deskcalc_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
