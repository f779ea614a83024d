# SPDX-License-Identifier: MIT
# What every Debian cross build here shares. The architecture's own file sets deskcalc_arch (the
# Debian name), deskcalc_triplet (the cross toolchain's prefix), deskcalc_multiarch (where
# multiarch puts the target's libraries; the triplet unless they differ) and deskcalc_qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${deskcalc_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${deskcalc_triplet}-g++)
if(NOT DEFINED deskcalc_multiarch)
  set(deskcalc_multiarch ${deskcalc_triplet})
endif()
set(CMAKE_LIBRARY_ARCHITECTURE ${deskcalc_multiarch})
# Packages, libraries and headers of the target only; programs (moc, rcc, uic) of the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# ctest runs every test program through qemu-user, which takes the program loader from the cross
# toolchain (-L). The C and C++ libraries must come from there too, the ones the programs were
# linked with: the target's libc6 that multiarch installs is the host's newer version, and that
# loader with that C library dies ("stack smashing detected" on ppc64el). The build tree's
# programs say so in their run path; installed ones carry none.
set(CMAKE_CROSSCOMPILING_EMULATOR ${deskcalc_qemu} -L /usr/${deskcalc_triplet})
set(CMAKE_BUILD_RPATH /usr/${deskcalc_triplet}/lib)

# The target's Qt with the host's moc, rcc and uic, and pkg-config answering for the target (MPFR
# and GMP in every cross build).
set(QT_HOST_PATH /usr)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${deskcalc_multiarch}/pkgconfig:/usr/share/pkgconfig)
