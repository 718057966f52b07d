# Set-up, build, run and test. Every target installs the Debian packages it needs first
# (apt-get, only when something is missing), so a fresh Debian 12 machine needs nothing else.

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

DEPS := cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
<<<<<<< HEAD
# The window: Qt 6 Widgets, libcanberra for the beeps, a Japanese Gothic face for the
# Japanese texts; its end-to-end test runs in Xvfb, driven by xdotool (xclip pastes), read by
# ImageMagick.
DEPS += qt6-base-dev libcanberra-dev pkgconf fonts-ipafont-gothic qt6-translations-l10n xvfb xdotool imagemagick xclip
=======
# The window: Qt 6 Widgets and its Wayland platform plugin, libcanberra for the beeps, a
# Japanese Gothic face for the Japanese texts; its end-to-end test runs in Xvfb, driven by
# xdotool (xclip pastes), read by ImageMagick; its Wayland tests under Weston.
DEPS += qt6-base-dev qt6-wayland libcanberra-dev pkgconf fonts-ipafont-gothic
DEPS += xvfb xdotool imagemagick xclip weston
>>>>>>> wayland
# Installing: the validators of the launcher and the metainfo, dpkg-shlibdeps for the
# package's dependencies, lintian for the package itself, Qt's SVG renderer for the check of
# the scalable icon, and a session bus with the accessibility bus and its Python client for
# the screen-reader check.
DEPS += desktop-file-utils appstream dpkg-dev lintian qt6-svg-dev dbus-daemon at-spi2-core \
        python3-pyatspi
# The start-up measurement of `make bench`: /usr/bin/time; the keystroke measurement's plugin
# talks to the X server through libxcb, and Python types the keys (through libXtst) and checks
# the targets.
DEPS += time libxcb1-dev libxtst6 python3
# New puzzles: libqqwing, the generator GNOME Sudoku uses.
DEPS += libqqwing-dev

.PHONY: all deps build build-asan build-fuzz run test bench endurance fuzz install uninstall package clean format

all: build

deps:
	@missing=""; for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DXOLVIK_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session"; \
	else \
	  $(BUILD)/ui/xolvik; \
	fi

# The whole suite twice: the normal build, then under AddressSanitizer and UBSan; then a
# one-minute run of the fuzzer.
test: build build-asan build-fuzz
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -R '^fuzz\.'

# The fuzzer: clang with libFuzzer, AddressSanitizer and UBSan, in a build of its own.
# `make fuzz FUZZ_SECONDS=1800` runs it for half an hour; what it finds stays in
# $(FUZZ_BUILD)/fuzz/work (corpus/, and crash-* files for findings).
$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DXOLVIK_SANITIZE=ON -DXOLVIK_FUZZ=ON \
	  -DXOLVIK_TESTS=OFF -DXOLVIK_BENCH=OFF

build-fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target xolvik-fuzz

fuzz: build-fuzz
	UBSAN_OPTIONS=print_stacktrace=1 cmake -DFUZZER=$(FUZZ_BUILD)/fuzz/xolvik-fuzz \
	  -DSECONDS=$(FUZZ_SECONDS) -DSOURCE=$(CURDIR) -DWORK=$(CURDIR)/$(FUZZ_BUILD)/fuzz/work \
	  -P fuzz/run.cmake

# The soak run: 100000 random edits through one board, from the release build.
endurance: deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target xolvik-endurance
	$(BENCH_BUILD)/tools/xolvik-endurance 100000

# Release build (-O2, link-time optimisation, no sanitizers, trace off as in normal use) of
# the benchmarks; the full results go to $(BUILD)/bench.json, a short table to the terminal.
# Then the program's start-up and keystrokes in Xvfb beside a bare Qt dialog
# (bench/startup.sh, bench/keystroke.py), and last the targets against them (bench/targets.py),
# which bench.json gets too.
$(BENCH_BUILD)/build.ninja: | deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
	  -DXOLVIK_TESTS=OFF

bench: deps $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target xolvik-bench xolvik xolvik-bare-dialog \
	  xolvik-first-paint xolvik-keystroke-probe
	mkdir -p $(BUILD)
	$(BENCH_BUILD)/bench/xolvik-bench --benchmark_repetitions=3 \
	  --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json
	bench/startup.sh $(BENCH_BUILD)/ui/xolvik $(BENCH_BUILD)/bench/xolvik-bare-dialog \
	  $(BENCH_BUILD)/bench/plugins 7 $(BUILD)/startup.json
	bench/keystroke.py $(BENCH_BUILD) --out $(BUILD)/keystroke.json
	bench/targets.py $(BUILD)/bench.json $(BUILD)/startup.json $(BUILD)/keystroke.json

# The program (in games/), its launcher, icons, metainfo, manual page, copyright and changelog
# under PREFIX (default /usr/local). What it put there is noted in $(INSTALL_RECORD), which
# `make uninstall` reads to take it all away again, with the directories it made.
INSTALL_RECORD = $(BUILD)/install-record.txt

install: build
	desktop/install.sh "$(BUILD)" "$(INSTALL_RECORD)" "$(PREFIX)"

uninstall:
	desktop/uninstall.sh "$(INSTALL_RECORD)"

# The Debian package: $(BUILD)/xolvik_VERSION_ARCH.deb, for apt-get install ./FILE.
package: build
	cd $(BUILD) && cpack

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
