#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The project on the other Debian releases, each in clean chroots made from this machine's own apt
# sources with the suite replaced:
#   - make run's build, then make test's stages (TEST_STAGES, the emulated ones for
#     CROSS_TEST_ARCHS), in a fresh chroot of each of TEST_RELEASES, as on a fresh machine of that
#     release: a clone of the last commit, every install done by the two commands themselves;
#   - the package as Debian's own machines build and check it, on each of PACKAGE_RELEASES: built
#     in a clean chroot holding only its Build-Depends (its build-time tests included), lintian of
#     that release, autopkgtest in a testbed of that release (unshare), and piuparts' install and
#     purge on PIUPARTS_RELEASES. The package is built once a release and reused by the checks.
# It ends with one table: release x stage -> passed, failed or unavailable (with the reason), and
# the time. Everything it starts is stopped, and every chroot unmounted and removed, however it
# ends. The chroots' bases are cached in RELEASES_CACHE (made afresh where missing, or with
# --fresh); the logs and packages land in RELEASES_OUT.
#   scripts/releases.sh [--fresh]
set -euo pipefail
shopt -s inherit_errexit
repo=$(cd "$(dirname "$0")/.." && pwd)
TEST_RELEASES=${TEST_RELEASES-trixie sid}
TEST_STAGES=${TEST_STAGES-packages native cross}
# The emulated architectures there: the host's make test runs arm64 and s390x already; s390x alone
# shows a big-endian processor with each release's cross compiler.
CROSS_TEST_ARCHS=${CROSS_TEST_ARCHS-s390x}
PACKAGE_RELEASES=${PACKAGE_RELEASES-bookworm trixie sid}
PIUPARTS_RELEASES=${PIUPARTS_RELEASES-bookworm trixie}
cache=${RELEASES_CACHE:-/var/cache/deskcalc-releases}
out=${RELEASES_OUT:-$repo/build-releases}
jobs=${JOBS:-2}
[ "${1:-}" = --fresh ] && rm -rf "$cache"
[ "$(id -u)" -eq 0 ] || { echo "releases: chroots need root" >&2; exit 1; }

"$repo/scripts/install-deps.sh" releases
rm -rf "$out" && mkdir -p "$out/logs" "$cache"
record() { printf '%-9s %-14s %-60s %5s s\n' "$1" "$2" "$3" "$4" >>"$table"; }  # release stage result seconds

# ---- Chroots, always taken down again --------------------------------------------------------
# The tests and the packages run side by side (one downloads while the other computes), each with
# a table and a list of its chroots of its own: a stage that fails takes down what its own side
# left, and the end of the run, however it ends, takes down whatever any side left.
stop_chroot() {  # the processes still running inside, its mounts, then the tree
  local root=$1 pid
  for pid in /proc/[0-9]*; do
    if [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ]; then kill -9 "${pid#/proc/}" 2>/dev/null || true; fi
  done
  while read -r mount; do umount -l "$mount" 2>/dev/null || true; done < <(findmnt -rn -o TARGET | grep "^$root/" | sort -r)
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "releases: $root is still mounted; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
cleanup() {  # [LIST...]: the chroots of those lists (default: every side's)
  local root lists=("$@")
  [ ${#lists[@]} -gt 0 ] || lists=("$out"/chroots-*.txt)
  while read -r root; do
    if [ -d "$root" ]; then stop_chroot "$root"; fi
  done < <(cat "${lists[@]}" 2>/dev/null)
}
stop_descendants() {  # every process this run started, the deepest first
  local child
  for child in $(pgrep -P "$1"); do
    stop_descendants "$child"
    kill "$child" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'stop_descendants $$; exit 130' INT TERM

# This machine's apt sources with its suite replaced: every stanza of the machine's release, its
# updates and security suites among them; unstable has neither.
host_suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
sources_for() {
  local release=$1
  HOST_SUITE=$host_suite RELEASE=$release perl -00 -ne '
    my ($host, $release) = ($ENV{HOST_SUITE}, $ENV{RELEASE});
    next unless /^Suites:.*\b\Q$host\E\b/m;
    if ($release eq "sid") { next unless /^Suites:(.*\s)?\Q$host\E(\s|$)/m; s/^Suites:.*$/Suites: sid/m; }
    else { s/\b\Q$host\E\b/$release/g; }
    print' /etc/apt/sources.list.d/debian.sources
}
# unstable's Release file may be past its Valid-Until on this machine's archive.
apt_options() { [ "$1" = sid ] && echo '--aptopt=Acquire::Check-Valid-Until "false"'; true; }

# The cached base of a release: what Debian's build machines start from (build-essential).
base_of() {
  local release=$1 tarball="$cache/$1-buildd.tar.gz"
  if [ ! -s "$tarball" ]; then
    sources_for "$release" >"$cache/$release.sources"
    local options=()
    mapfile -t options < <(apt_options "$release")
    local made
    made=$(mktemp "$cache/$release-XXXXXX.tar.gz")
    mmdebstrap --quiet --variant=buildd "${options[@]}" "$release" "$made" "$cache/$release.sources" >&2
    chmod 644 "$made" && mv "$made" "$tarball"
  fi
  echo "$tarball"
}

new_chroot() {  # release: a chroot of its base, mounted, with the network's names; prints its root
  local root
  local tarball
  tarball=$(base_of "$1") || return 1
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/deskcalc-$1.XXXXXX")
  echo "$root" >>"$chroot_list"
  tar -C "$root" -xzf "$tarball"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  chmod 1777 "$root/tmp"
  echo "$root"
}
in_chroot() {  # root command...: as a fresh login of root there would run it
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 ${CI+CI="$CI"} \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# step RELEASE STAGE COMMAND...: runs one stage in a process of its own (so that its first failing
# command ends it), logged, and records it in the table; step_status holds its status. A failure
# shows the end of its log, takes down the chroots left and marks the whole run failed. A stage
# that is done with its chroot takes it down itself. (Never called in a condition: bash would then
# ignore the stage's own failures.)
step() {
  local release=$1 stage=$2 log="$out/logs/$1-$2.log" start=$SECONDS
  shift 2
  echo "==== releases: $release $stage ===="
  step_status=0
  (
    set -e
    "$@"
  ) >"$log" 2>&1 &
  wait $! || step_status=$?
  if [ "$step_status" -eq 0 ]; then
    record "$release" "$stage" passed $((SECONDS - start))
  else
    record "$release" "$stage" "failed (log: logs/$(basename "$log"))" $((SECONDS - start))
    echo "releases: $release $stage failed; the end of its log:" && tail -n 40 "$log"
    cleanup "$chroot_list"  # what this side left
  fi
}

# ---- make test in a fresh chroot of a release ---------------------------------------------------
# The chroot holds the release's base, git and a clone of the last commit; make test installs the rest.
# Its stages' times come from make test's own summary; the chroot is taken down by the last stage.
test_chroot() {
  local release=$1 root
  root=$(new_chroot "$release")
  in_chroot "$root" apt-get update -qq
  in_chroot "$root" apt-get install -y -qq --no-install-recommends git ca-certificates
  git clone -q "$repo" "$root/build/deskcalc"
  # The shared test data lies beside the clone, as it does beside this one.
  if [ -d "$repo/../shared" ]; then
    mkdir -p "$root/build/shared" && mount --bind -o ro "$repo/../shared" "$root/build/shared"
  fi
  echo "$root" >"$out/$release.root"
}
# make run as a new user's first command: its packages alone build the program (it would then start
# it; without a display, the program answers --version).
make_run_in_chroot() {
  local root
  root=$(cat "$out/$1.root")
  in_chroot "$root" make -C /build/deskcalc build BUILD_DIR=build-run JOBS="$jobs"
  in_chroot "$root" /build/deskcalc/build-run/deskcalc --version
}
make_test_in_chroot() {
  local release=$1 status=0
  test_root=$(cat "$out/$release.root")
  trap 'stop_chroot "$test_root"' EXIT
  in_chroot "$test_root" make -C /build/deskcalc test TEST_STAGES="$TEST_STAGES" CROSS_TEST_ARCHS="$CROSS_TEST_ARCHS" \
    JOBS="$jobs" &
  wait $! || status=$?
  cp "$test_root/build/deskcalc/build/make-test-stages.txt" "$out/$release-stages.txt" || true
  return "$status"
}
test_release() {
  local release=$1 stage result seconds
  step "$release" chroot test_chroot "$release"
  [ "$step_status" -eq 0 ] || return 0
  step "$release" make-run make_run_in_chroot "$release"
  step "$release" make-test make_test_in_chroot "$release"
  # Each stage of make test as a row of its own, from make test's summary.
  [ -f "$out/$release-stages.txt" ] || return 0
  while IFS=$'\t' read -r stage result seconds; do
    record "$release" "  $stage" "$result" "$seconds"
  done <"$out/$release-stages.txt"
}

# ---- The package as Debian builds and checks it ------------------------------------------------
version=$(cd "$repo" && dpkg-parsechangelog -S Version)
source_package() {  # the last commit's source package, made once: deskcalc_VERSION.dsc and .tar.xz
  local tree="$out/source/deskcalc-$version"
  mkdir -p "$tree"
  git -C "$repo" archive --format=tar HEAD | tar -x -C "$tree"
  (cd "$out/source" && dpkg-source -b "deskcalc-$version")
}

build_package() {  # release: built by an ordinary user in a clean chroot, then lintian there
  local release=$1 root results="$out/$1"
  root=$(new_chroot "$release")
  mkdir -p "$results" "$root/build"
  cp "$out/source/deskcalc_$version.dsc" "$out/source/deskcalc_$version.tar.xz" "$root/build/"
  in_chroot "$root" apt-get update -qq
  in_chroot "$root" apt-get build-dep -y -qq --no-install-recommends "/build/deskcalc_$version.dsc"
  in_chroot "$root" useradd --create-home builder
  in_chroot "$root" sh -c "cd /build && dpkg-source -x deskcalc_$version.dsc && chown -R builder /build"
  in_chroot "$root" runuser -u builder -- env HOME=/home/builder DEB_BUILD_OPTIONS="parallel=$jobs" \
    sh -c "cd /build/deskcalc-$version && dpkg-buildpackage -us -uc"
  cp "$root"/build/*.deb "$root"/build/*.dsc "$root"/build/*.tar.xz "$root"/build/*.changes \
    "$root"/build/*.buildinfo "$results/"
  in_chroot "$root" apt-get install -y -qq --no-install-recommends lintian
  in_chroot "$root" lintian --version >"$results/lintian-version.txt"
  # --no-cfg: no configuration can hide or add tags; every tag of every level is shown.
  in_chroot "$root" lintian --no-cfg --fail-on error,warning --display-info --pedantic --tag-display-limit 0 \
    "/build/deskcalc_${version}_$(dpkg --print-architecture).changes" | tee "$results/lintian.txt"
  stop_chroot "$root"
}

autopkgtest_package() {  # release: the tests of the installed package, in a testbed of that release
  local release=$1 results="$out/$1"
  # autopkgtest-virt-unshare maps root's subordinate ids into the testbed.
  grep -q '^root:' /etc/subuid || echo root:1000000:65536 >>/etc/subuid
  grep -q '^root:' /etc/subgid || echo root:1000000:65536 >>/etc/subgid
  autopkgtest --apt-upgrade --output-dir "$results/autopkgtest" \
    "$results/deskcalc_${version}_$(dpkg --print-architecture).deb" "$results/deskcalc_$version.dsc" \
    -- unshare --release "$release" --tarball "$(base_of "$release")"
}

# Debian 13's debconf leaves a directory of its own behind (tmp.ci), which Debian 12's piuparts
# takes for the package's leftover; later piuparts know it.
piuparts_package() {  # release: installed into and purged from a minimal system of that release
  local release=$1 mirror
  mirror=$(sed -n 's/^URIs: *//p' "$cache/$release.sources" | head -n 1)
  piuparts --basetgz="$(base_of "$release")" --distribution="$release" --mirror="$mirror main" \
    --ignore=/var/cache/debconf/tmp.ci/ \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    "$out/$release/deskcalc_${version}_$(dpkg --print-architecture).deb"
}

# ---- The runs -----------------------------------------------------------------------------------
run_tests() {
  table="$out/table-tests.txt" chroot_list="$out/chroots-tests.txt"
  local release
  for release in $TEST_RELEASES; do test_release "$release"; done
}
run_packages() {
  table="$out/table-packages.txt" chroot_list="$out/chroots-packages.txt"
  local release
  step source source-package source_package
  [ "$step_status" -eq 0 ] || return 0
  for release in $PACKAGE_RELEASES; do
    step "$release" package-build build_package "$release"
    [ "$step_status" -eq 0 ] || continue
    step "$release" autopkgtest autopkgtest_package "$release"
    if [[ " $PIUPARTS_RELEASES " == *" $release "* ]]; then
      step "$release" piuparts piuparts_package "$release"
    fi
  done
}
touch "$out/table-tests.txt" "$out/table-packages.txt" "$out/chroots-tests.txt" "$out/chroots-packages.txt"
# The bases first, one at a time: both sides read them.
for release in $TEST_RELEASES $PACKAGE_RELEASES; do base_of "$release" >/dev/null; done
sides=()
[ -z "$TEST_RELEASES" ] || { run_tests & sides+=($!); }
[ -z "$PACKAGE_RELEASES" ] || { run_packages & sides+=($!); }
for side in "${sides[@]}"; do wait "$side" || true; done
cleanup

echo "==== releases: the table (logs and packages in $out) ===="
printf '%-9s %-14s %-60s %7s\n' release stage result time
cat "$out/table-tests.txt" "$out/table-packages.txt"
if grep -q ' failed' "$out/table-tests.txt" "$out/table-packages.txt"; then
  echo "==== releases: some stage FAILED ===="
  exit 1
fi
echo "==== releases: every stage passed or is unavailable here ===="
