# The two commands of the README, and a few more. CMake does the building; this only wraps it.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all deps-run deps-deb deps-test deps-releases build build-all run deb deb-cross test check-package \
        test-package test-releases clean check-reproducible

# The times that go into the build (the resources' file times, the package's members) are those of
# the newest entry of debian/changelog, as Debian's own builds take them, so that a build of the
# same release gives the same bytes.
SOURCE_DATE_EPOCH ?= $(shell dpkg-parsechangelog -l debian/changelog -S Timestamp 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

all: build

# What each piece of work needs from Debian, installed where this machine lacks it; the lists are
# the source package's (debian/control, debian/tests/control).
deps-run:
	@scripts/install-deps.sh run
deps-deb:
	@scripts/install-deps.sh deb
deps-test:
	@scripts/install-deps.sh test
deps-releases:
	@scripts/install-deps.sh releases

# The program alone, all that make run needs. A build tree that the tests configured keeps their
# settings; a new one leaves the tests out.
build: deps-run
	cmake -S . -B $(BUILD_DIR) -G Ninja $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF) \
	      $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target deskcalc

# Everything: the program, every test and the benchmarks.
TEST_CMAKE_FLAGS = -DBUILD_TESTING=ON -DDESKCALC_BENCH=ON
build-all: deps-test
	cmake -S . -B $(BUILD_DIR) -G Ninja $(TEST_CMAKE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The calculator needs a display; without one, say so in one line rather than let Qt abort.
run:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error no display to show the calculator on (DISPLAY is unset); try: xvfb-run make run))
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/deskcalc

# ---- The Debian package ----
# make deb: the source package and the .deb, built by dpkg-buildpackage from the tracked files in
# build-deb/ (DEB_BUILD_OPTIONS=nocheck leaves the build-time tests out); make deb-cross ARCH=arm64
# cross-builds the package for another architecture in build-deb-ARCH/, installing only its build
# dependencies for that architecture. make check-package checks the package: lintian,
# hardening-check, the window class.
DEB_DIR = build-deb
DEB_BUILD_OPTIONS ?= parallel=$(JOBS)
export DEB_BUILD_OPTIONS

deb: deps-deb
	scripts/build-package.sh $(DEB_DIR)

SUDO = $(if $(filter 0,$(shell id -u)),,sudo)
deb-cross:
	$(SUDO) sh -c 'dpkg --print-foreign-architectures | grep -qx $(ARCH) || dpkg --add-architecture $(ARCH)'
	$(SUDO) apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends crossbuild-essential-$(ARCH)
	DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get build-dep -y -qq --no-install-recommends -a $(ARCH) -P cross,nocheck ./
	DEB_BUILD_OPTIONS="nocheck $(DEB_BUILD_OPTIONS)" scripts/build-package.sh $(DEB_DIR)-$(ARCH) -a$(ARCH) -Pcross,nocheck -b

# The build-time tests ran in the native build already: the package is built without them here.
check-package:
	@$(MAKE) --no-print-directory deb DEB_BUILD_OPTIONS="nocheck $(DEB_BUILD_OPTIONS)"
	packaging/check_package.sh $(DEB_DIR) lintian hardening wm_class

# The package as Debian's machines have it, on this machine's release: built in a clean chroot with
# only its build dependencies, lintian there, the tests of the installed package under autopkgtest in
# a testbed of their own, and piuparts.
HOST_RELEASE = $(shell . /etc/os-release && echo $$VERSION_CODENAME)
test-package:
	TEST_RELEASES= PACKAGE_RELEASES=$(HOST_RELEASE) PIUPARTS_RELEASES=$(HOST_RELEASE) scripts/releases.sh

# make test's stages (TEST_STAGES) on Debian 13 and unstable, each in a fresh chroot, and the
# package built and checked as Debian does on 12, 13 and unstable (scripts/releases.sh).
test-releases:
	scripts/releases.sh

# Two builds of the last commit's package in two other directories give the same bytes.
check-reproducible: deps-deb
	$(BENCH_LOCK) packaging/check_reproducible.sh

clean:
	rm -rf $(BUILD_DIR) $(DEB_DIR) $(DEB_DIR)-* build-releases build-run

# ---- make test: one stage after another, each named and timed, the main results first ----
# packages    what the tests need from Debian (install-deps.sh test)
# native      the build with its tests and benchmarks, and every test but the long ones
# sanitizers  the core and the window's tests again under AddressSanitizer and UBSan
# fuzzers     each libFuzzer target for TEST_FUZZ_SECONDS
# cross       the core's tests built for each of CROSS_TEST_ARCHS, run under qemu-user: a stage for
#             each (cross-arm64, ...), unavailable where this machine's archive lacks its libraries
# package     the Debian package built from the source package and checked: lintian, hardening,
#             the window class (the tests of the installed package: make test-package)
# TEST_STAGES chooses some of them, in this order. A stage that fails stops make test and names
# itself; the summary of stage results and times comes last.
TEST_STAGES ?= packages native sanitizers fuzzers cross package
STAGES = $(BUILD_DIR)/make-test-stages.txt
STAGE = scripts/stage.sh $(STAGES)
stage-packages = $(MAKE) --no-print-directory deps-test
stage-native = $(MAKE) --no-print-directory test-native
stage-sanitizers = $(MAKE) --no-print-directory test-sanitizers
stage-fuzzers = $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
stage-package = $(MAKE) --no-print-directory check-package
# The cross toolchain's own status reaches the stage (77: not to be had here), not make's.
stage-cross = sh -c 'scripts/cross-deps.sh $(1) && $(MAKE) --no-print-directory test-cross-quick ARCH=$(1)'
stage-command = $(if $(filter cross-%,$(1)),$(call stage-cross,$(1:cross-%=%)),$(stage-$(1)))
test-stage-names = $(foreach stage,$(TEST_STAGES),$(if $(filter cross,$(stage)),$(CROSS_TEST_ARCHS:%=cross-%),$(stage)))
# The heaviest core tests run at full size in the native stage only; the sanitizer and emulator
# stages run them smaller, which takes the same paths (a tenth of a megabyte instead of ten, every
# tenth corpus line, a tenth of the random cases or fewer).
QUICK_SIZES = DESKCALC_LONG_LINE_CHARS=100000 DESKCALC_CORPUS_EVERY=10

.PHONY: test-native
test:
	@mkdir -p $(BUILD_DIR) && rm -f $(STAGES) $(STAGES).*.log
	@$(foreach stage,$(test-stage-names),$(STAGE) $(stage) $(call stage-command,$(stage)) && ) true
	@echo "==== make test: every stage passed (or is unavailable here) ====" && $(STAGE)

test-native: build-all
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE long

# ---- Sanitizers, fuzzers and the long run ----
# The sanitizer stage builds the core, the window and their tests under AddressSanitizer (with
# LeakSanitizer at exit) and UndefinedBehaviorSanitizer and runs them; a finding fails it. make
# fuzz runs each fuzzer for FUZZ_SECONDS.
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 15
# The sanitizers look for memory and undefined-behaviour faults, which every path shows at a tenth of
# the random cases; the full count runs in the main build.
SANITIZER_RANDOM_CASES ?= 10000
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: test-sanitizers fuzz-build fuzz test-long clean-sanitizers

test-sanitizers: deps-test
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS=$(SANITIZERS)"
	cmake --build $(ASAN_DIR) -j $(JOBS) --target core-tests window-tests
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  DESKCALC_RANDOM_CASES=$(SANITIZER_RANDOM_CASES) $(QUICK_SIZES) ctest --output-on-failure -j $(JOBS) -L 'core|window'

fuzz-build: deps-test
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DDESKCALC_FUZZ=ON \
	      "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $(SANITIZERS)"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	fuzz/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

test-long: build-all
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L long

clean: clean-sanitizers
clean-sanitizers:
	rm -rf $(ASAN_DIR) $(FUZZ_DIR)

# Benchmarks: never part of make test. The build and each run hold the shared CPU lock (taken by
# bench/cpu-lock.sh, which also runs under a caller that holds it already).
BENCH_LOCK ?= bench/cpu-lock.sh
.PHONY: bench bench-startup bench-latency bench-paste

BENCH_BUILD = $(MAKE) --no-print-directory build-all

bench:
	$(BENCH_LOCK) $(BENCH_BUILD)
	$(BENCH_LOCK) $(BUILD_DIR)/bench/bench-conversions --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

ROUNDS ?= 15
# deskcalc races in these locales too, each a contender of its own: the translations' cost.
RACE_LANGUAGES ?= C.UTF-8 de_DE.UTF-8
bench-startup:
	$(BENCH_LOCK) $(BENCH_BUILD)
	$(BENCH_LOCK) bench/startup/race.sh --rounds $(ROUNDS) --build $(BUILD_DIR) $(RACE_LANGUAGES:%=--language %)

CLICKS ?= 200
bench-latency:
	$(BENCH_LOCK) $(BENCH_BUILD)
	$(BENCH_LOCK) bench/startup/x-session.sh $(BUILD_DIR)/bench/click-latency --clicks $(CLICKS) $(BUILD_DIR)/deskcalc

PASTE_SIZES ?= 1000 5000 5001 10000
bench-paste:
	$(BENCH_LOCK) $(BENCH_BUILD)
	@for chars in $(PASTE_SIZES); do \
	  $(BENCH_LOCK) env QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/bench-paste $$chars || exit 1; \
	done

# ---- Other architectures: Debian's cross toolchains, the programs run under qemu-user ----
# make cross ARCH=arm64 builds the core, calc-replay and their tests in build-arm64 (WINDOW=1: the
# whole program and its Qt tests); make test-cross runs those tests under the emulator, and
# test-cross-quick with the random tests at CROSS_QUICK_CASES cases and the heaviest tests smaller,
# as make test does for each of CROSS_TEST_ARCHS (CROSS_TEST_ARCHS= leaves them out). Every test of
# a cross build carries the ctest label cross.
ARCH ?= arm64
WINDOW ?=
CROSS_DIR = build-$(ARCH)
CROSS_TEST_ARCHS ?= arm64 s390x
CROSS_QUICK_CASES ?= 1000
# No debug information in cross builds: it costs more than a third of their compile time.
CROSS_CMAKE_FLAGS ?= "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
CROSS_ARCHS = $(filter-out debian-cross,$(basename $(notdir $(wildcard cmake/toolchains/*.cmake))))

.PHONY: cross test-cross test-cross-quick clean-cross

cross:
	@scripts/cross-deps.sh $(ARCH) $(if $(WINDOW),window)
	cmake -S . -B $(CROSS_DIR) -G Ninja $(if $(wildcard $(CROSS_DIR)/CMakeCache.txt),,--toolchain cmake/toolchains/$(ARCH).cmake) \
	      -DDESKCALC_CORE_ONLY=$(if $(WINDOW),OFF,ON) $(CROSS_CMAKE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(CROSS_DIR) -j $(JOBS)

test-cross: cross
	cd $(CROSS_DIR) && ctest --output-on-failure -j $(JOBS) -LE long

test-cross-quick: cross
	cd $(CROSS_DIR) && DESKCALC_RANDOM_CASES=$(CROSS_QUICK_CASES) $(QUICK_SIZES) ctest --output-on-failure -j $(JOBS) -LE long

clean: clean-cross
clean-cross:
	rm -rf $(CROSS_ARCHS:%=build-%) build-cross-sysroot
