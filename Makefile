# The README's two commands, make run and make test, and the checks around them: each a thin door
# over CMake's presets (CMakePresets.json, each stage one `cmake --workflow --preset NAME`), apt for
# what a piece of work needs, and Debian's own tools for the other releases (.ci/releases).
JOBS ?= $(shell nproc)
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
APT := $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600
RELEASE := $(shell . /etc/os-release && echo $$VERSION_CODENAME)

# The developers' own tools, beyond what the package needs to build (debian/control) and what its
# tests need (debian/tests/control): the sanitizers and fuzzers, the layout check, the benchmarks
# and their probes, reading the tests' list, the release checks and the screenshots' window
# manager. apt reads the list as a dependency field.
DEV_TOOLS := clang, libclang-rt-dev, llvm, clang-format, \
             libbenchmark-dev, libxcb1-dev, libxcb-damage0-dev, libxcb-xtest0-dev, \
             dctrl-tools, mmdebstrap, uidmap, sbuild, autopkgtest, piuparts, time, reprotest, faketime, \
             metacity, hsetroot

.PHONY: all deps-run deps-build deps-test run quick test test-cross test-long test-releases test-package check-reproducible bench-build bench \
        bench-startup bench-latency bench-paste bench-buses screenshots clean
all: run

# What a piece of work needs, installed where this machine lacks it: the build dependencies of the
# source tree (make run: without the tests', the profile nocheck; make quick: with them, which are
# all the core's and the window's tests need), then the developers' tools and what each test of the
# package depends on (its own package and build dependencies, @ and @builddeps@, are those of the
# source tree).
deps-run:
	@dpkg-checkbuilddeps -P nocheck 2>/dev/null || { $(APT) update && $(APT) build-dep -P nocheck ./; }
deps-build:
	@dpkg-checkbuilddeps 2>/dev/null || { $(APT) update && $(APT) build-dep ./; }
deps-test: deps-build
	@dpkg-checkbuilddeps -d '$(DEV_TOOLS)' /dev/null 2>/dev/null || $(APT) satisfy '$(DEV_TOOLS)'
	@tests=$$(grep-dctrl -n -s Depends '' debian/tests/control | sed -z 's/\n[[:space:]]\+/ /g' | \
	  sed -E 's/@(builddeps@)?(, *|$$)//g' | grep . | paste -sd,) && \
	  { dpkg-checkbuilddeps -d "$$tests" /dev/null 2>/dev/null || $(APT) satisfy "$$tests"; }

# The calculator needs a display; without one, say so in one line rather than let Qt abort.
run: deps-run
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error no display to show the calculator on (DISPLAY is unset); try: xvfb-run make run))
	cmake --workflow --preset run
	build/run/deskcalc

# The loop after a change: the core's and the window's tests, on every core, in a build of their
# own that needs the build dependencies alone (no benchmarks, no desktop tests).
quick: deps-build
	cmake --workflow --preset quick

# Every test, stage by stage: the build with every test, the sanitizers, the fuzzers, the cross
# builds. A stage that fails stops make test; ctest names what failed.
test: deps-test
	cmake --workflow --preset default
	cmake --workflow --preset sanitizers
	cmake --workflow --preset fuzzers
	$(MAKE) --no-print-directory test-cross

# The core's tests built for CROSS_ARCHS by Debian's cross compilers and run under qemu-user, in a
# fresh chroot of RELEASE that mmdebstrap makes, fills and removes (from this machine's sources for
# that release, its main suite alone: the cross libraries of the security suite may lag the
# host's); nothing outlives it (its own PID namespace).
CROSS_ARCHS ?= arm64 s390x
comma := ,
cross_libs = $(foreach arch,$(CROSS_ARCHS),libmpfr-dev:$(arch) libgmp-dev:$(arch) libgtest-dev:$(arch))
cross_compilers = $(foreach arch,$(CROSS_ARCHS),crossbuild-essential-$(arch))
SHARED_DATA := $(wildcard $(CURDIR)/../shared/testdata)
test-cross: deps-test
	.ci/apt-sources $(RELEASE) --main-only | \
	$(SUDO) unshare --mount --propagation private --pid --fork --mount-proc --kill-child mmdebstrap --variant=buildd \
	  --architectures=amd64,$(subst $(eval) ,$(comma),$(CROSS_ARCHS)) \
	  --include='cmake ninja-build pkgconf qemu-user $(cross_compilers) $(cross_libs)' \
	  --customize-hook='mkdir -p "$$1/build/deskcalc" && tar -C $(CURDIR) --exclude=./build --exclude=./.git -c . | tar -x -C "$$1/build/deskcalc"' \
	  $(if $(SHARED_DATA),--customize-hook='mkdir -p "$$1/build/shared" && cp -r $(SHARED_DATA) "$$1/build/shared/"') \
	  --chrooted-customize-hook='cd /build/deskcalc && export CTEST_PARALLEL_LEVEL=$(JOBS) && \
	    for arch in $(CROSS_ARCHS); do cmake --workflow --preset cross-$$arch || exit 1; done' \
	  $(RELEASE) /dev/null -

test-long:
	cmake --workflow --preset long

# The package as Debian builds and checks it (sbuild: the build-time tests, lintian, autopkgtest,
# piuparts) on Debian 12, 13 and unstable, with the cross builds on unstable; test-package on this
# machine's release alone.
test-releases: deps-test
	.ci/releases
test-package: deps-test
	.ci/releases --package-only $(RELEASE)

# Two builds of the last commit's package, with different build paths, times, umasks, locales,
# time zones and environments, give the same bytes (reprotest, on this machine; the file order and
# the host name are not varied: they need a FUSE file system and namespaces of their own).
check-reproducible: deps-test
	rm -rf build/reproducible && mkdir -p build/reproducible/deskcalc
	git archive HEAD | tar -x -C build/reproducible/deskcalc
	cd build/reproducible/deskcalc && DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" \
	  reprotest --vary=-fileordering,-domain_host --store-dir=../differences . -- null

# Benchmarks: never part of make test. Each holds the shared CPU lock, so that no other build or
# benchmark disturbs it; the start-up race and the click latency run on a private desktop.
BENCH_LOCK := flock /tmp/deskcalc-cpu.lock
ROUNDS ?= 15
CLICKS ?= 200
PASTE_SIZES ?= 1000 5000 5001 10000
bench-build: deps-test
	cmake --preset default -DBENCH_ROUNDS=$(ROUNDS) -DBENCH_CLICKS=$(CLICKS) && cmake --build --preset default
bench: bench-build
	$(BENCH_LOCK) build/default/bench/bench-conversions --benchmark_repetitions=9 \
	  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
bench-startup bench-latency: bench-build
	$(BENCH_LOCK) cmake --build --preset default --target $@
bench-paste: bench-build
	for chars in $(PASTE_SIZES); do $(BENCH_LOCK) env QT_QPA_PLATFORM=offscreen build/default/bench/bench-paste $$chars || exit 1; done
# The start in every state of the desktop's buses, on X11 and on Wayland: the buses' tests, each
# run BUS_ROUNDS times one at a time, keep when the window appeared and a typed digit showed; the
# table gives each state's medians, and fails where a median digit took more than 2 s.
BUS_ROUNDS ?= 5
bus_times := $(CURDIR)/build/default/bench/bus-times.txt
bench-buses: bench-build
	rm -f $(bus_times)
	for round in $$(seq $(BUS_ROUNDS)); do 	  $(BENCH_LOCK) env DESKCALC_BUSES_TIMES=$(bus_times) CTEST_PARALLEL_LEVEL=1 	    ctest --preset default -L '^buses$$' --output-on-failure >/dev/null || exit 1; 	done
	awk -f bench/buses/table.awk $(bus_times)

# The pictures of docs/ from real runs of the built program (packaging/screenshot.sh).
screenshots: bench-build
	cmake --build --preset default --target screenshots

clean:
	rm -rf build
