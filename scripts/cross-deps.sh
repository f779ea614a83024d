#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs, from Debian's packages, what a build for another architecture needs: the cross compiler
# and qemu-user to run its programs (the one list no package field can hold), and the target's own
# libraries beside the host's (multiarch): the source package's build dependencies for that
# architecture, without the window's and the program's (Qt, OpenGL, sd-bus, XCB) unless the whole
# program is built.
#   scripts/cross-deps.sh ARCH [window]     ARCH: arm64 armhf i386 ppc64el s390x
# When apt cannot install the target's libraries beside the host's (the host's C library may be a
# newer update than the archive has for that architecture), their packages are unpacked into a
# sysroot of their own instead, build-cross-sysroot/ARCH, which the toolchain file then searches.
# Where this machine's archive does not have them at all, it says so and ends with status 77.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
arch=${1:?usage: cross-deps.sh ARCH [window]}
window=${2:-}
toolchain="$here/../cmake/toolchains/$arch.cmake"
[ -f "$toolchain" ] || { echo "no toolchain file for '$arch' (cmake/toolchains/)" >&2; exit 1; }
triplet=$(sed -n 's/^set(deskcalc_triplet \(.*\))$/\1/p' "$toolchain")

host_packages=(qemu-user "g++-$triplet")
# The target's libraries are what of its build dependencies is not a build tool (which the host's
# Multi-Arch: foreign packages give, and debhelper); the core alone links none of the program's.
target_libs=()
while read -r pkg; do
  [ "$pkg" = debhelper-compat ] && continue
  [ "$window" = window ] || case $pkg in qt6-* | libgl-dev | libsystemd-dev | libxcb1-dev) continue ;; esac
  # Read whole before it is searched: a search that stops early would fail the pipe.
  info=$(apt-cache show --no-all-versions "$pkg" 2>/dev/null) || info=""
  grep -qx 'Multi-Arch: foreign' <<<"$info" || target_libs+=("$pkg")
done < <(cd "$here/.." && perl "$here/package-deps.pl" build cross "$arch")
target_packages=("${target_libs[@]/%/:$arch}")
sysroot="$(cd "$here/.." && pwd)/build-cross-sysroot/$arch"

installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
wanted=("${host_packages[@]}")
# A sysroot unpacked earlier holds the target's libraries already.
[ -d "$sysroot" ] && [ "$window" != window ] || wanted+=("${target_packages[@]}")
missing=()
for pkg in "${wanted[@]}"; do installed "$pkg" || missing+=("$pkg"); done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
apt_install() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "$@"
}
echo "Installing for $arch: ${missing[*]}"
dpkg --print-foreign-architectures | grep -qx "$arch" || $sudo dpkg --add-architecture "$arch"
$sudo apt-get update -qq -o DPkg::Lock::Timeout=600
apt_install "${host_packages[@]}"
# A package the archive lists but does not hold answers 404: this release cannot be set up here.
unavailable() {
  grep -q '404' "$1" || return 0
  echo "$arch: this machine's archive lacks $(. /etc/os-release && echo "${VERSION_CODENAME:-$ID}")'s" \
    "packages for it (404, above)" >&2
  exit 77
}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
if apt-get install -s -qq "${target_packages[@]}" >/dev/null 2>&1; then
  apt_install "${target_packages[@]}" 2>"$errors" && exit 0
  cat "$errors" >&2
  unavailable "$errors"
  exit 1
fi
[ "$window" = window ] && { echo "cannot install ${target_packages[*]} beside the host's packages" >&2; exit 1; }

# The libraries and what they need at run time, unpacked where the toolchain file looks for them.
echo "Unpacking ${target_libs[*]} for $arch into $sysroot"
rm -rf "$sysroot" "$sysroot.debs"
mkdir -p "$sysroot.debs"
(cd "$sysroot.debs" && apt-get download -qq -o APT::Sandbox::User=root "${target_packages[@]}" \
  libmpfr6:"$arch" libgmp10:"$arch" libgmpxx4ldbl:"$arch") 2>"$errors" ||
  { cat "$errors" >&2; rm -rf "$sysroot.debs"; unavailable "$errors"; exit 1; }
for deb in "$sysroot.debs"/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
rm -rf "$sysroot.debs"
