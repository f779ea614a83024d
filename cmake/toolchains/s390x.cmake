# SPDX-License-Identifier: MIT
# Debian's s390x cross toolchain; its programs run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(deskcalc_arch s390x)
set(deskcalc_triplet s390x-linux-gnu)
set(deskcalc_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
