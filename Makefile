# The two commands of the README, and a few more. CMake does the building; this only wraps it.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@echo "The calculator's window is not built yet; try build/calc-replay for the keys."

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# Benchmarks: never part of make test. The build and each run hold the shared CPU lock (taken by
# bench/cpu-lock.sh, which also runs under a caller that holds it already).
BENCH_LOCK ?= bench/cpu-lock.sh
.PHONY: bench bench-startup bench-latency

bench:
	$(BENCH_LOCK) $(MAKE) --no-print-directory build
	$(BENCH_LOCK) $(BUILD_DIR)/bench/bench-conversions --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

ROUNDS ?= 15
bench-startup:
	$(BENCH_LOCK) $(MAKE) --no-print-directory build
	$(BENCH_LOCK) bench/startup/race.sh --rounds $(ROUNDS) --build $(BUILD_DIR)

CLICKS ?= 200
bench-latency:
	$(BENCH_LOCK) $(MAKE) --no-print-directory build
	$(BENCH_LOCK) bench/startup/x-session.sh $(BUILD_DIR)/bench/click-latency --clicks $(CLICKS) $(BUILD_DIR)/deskcalc
