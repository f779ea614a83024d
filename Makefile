# The two commands of the README, and a few more. CMake does the building; this only wraps it.
BUILD_DIR ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: all deps configure build run deb test clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The calculator needs a display; without one, say so in one line rather than let Qt abort.
run:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error no display to show the calculator on (DISPLAY is unset); try: xvfb-run make run))
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/deskcalc

# A .deb of the installed tree: $(BUILD_DIR)/deskcalc_<version>_<arch>.deb
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
