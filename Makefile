# SPDX-License-Identifier: MIT
# Set-up, build, run and test. `make run` and `make test` install the Debian packages they
# need first (apt-get, only when something is missing), so a fresh Debian 12 machine needs
# nothing else; `make deps` and the `deps-*` targets install a list alone. No other target
# runs a package manager: `make build`, `make install`, `make package`, `make bench`... expect
# what their list names to be there (a packager's machine, or `make deps` once).

BUILD      ?= build
CI_BUILD   ?= build-ci
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# The Debian packages, listed by what needs them. `make run` installs the packages that build
# and run the program (DEPS_RUN), `make test` those and DEPS_TEST, and `make deps-KIND` each
# list with DEPS_RUN; `make deps` installs every list. A new package goes into the list of
# each kind of target that needs it.
#
# Building and running the program: the compiler and build tools, Qt 6 Widgets, libcanberra
# for the beeps, a Japanese Gothic face for the Japanese texts. (Run-time packages such as
# Qt's Wayland platform or its translations go here too.)
DEPS_RUN := cmake ninja-build g++ make pkgconf qt6-base-dev libcanberra-dev fonts-ipafont-gothic
# Qt's translation tools build the English translation (lupdate, lrelease).
DEPS_RUN += qt6-tools-dev qt6-l10n-tools
# Qt's Wayland platform plugin and Qt's own translations; libqqwing, which the solve library
# builds with (its puzzles feed the check's tests and benchmarks; the program makes its own).
DEPS_RUN += qt6-wayland qt6-translations-l10n libqqwing-dev
# The tests (`make test`): GoogleTest; Google Benchmark for the smoke run of the benchmarks;
# clang with libFuzzer for the fuzz run; the window's end-to-end test in Xvfb, driven by
# xdotool (xclip pastes), read by ImageMagick; the validators of the launcher and the
# metainfo, dpkg-shlibdeps for the package's dependencies, Qt's SVG renderer for the check
# of the scalable icon, and a session bus with the accessibility bus and its Python client
# for the screen-reader check. (Test-only tools, such as a Wayland compositor or a package
# linter, go here too.)
DEPS_TEST := libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
DEPS_TEST += xvfb xdotool imagemagick xclip
DEPS_TEST += desktop-file-utils appstream dpkg-dev qt6-svg-dev dbus-daemon at-spi2-core python3-pyatspi
# The window tests once more under a Wayland compositor; lintian for the package; the
# keystroke benchmark's smoke run (its plugin talks to the X server through libxcb, Python
# types the keys through libXtst).
DEPS_TEST += weston lintian libxcb1-dev libxtst6 python3
# The benchmarks (`make bench`, `make endurance`): Google Benchmark; the start-up
# measurement runs the program in Xvfb under /usr/bin/time; the keystroke measurement's plugin
# talks to the X server through libxcb, and Python types the keys (through libXtst), driven
# with xdotool, and checks the targets.
DEPS_BENCH := libbenchmark-dev xvfb time xdotool libxcb1-dev libxtst6 python3
# The fuzzer (`make fuzz`): clang with libFuzzer and the sanitizers' run-time.
DEPS_FUZZ := clang libclang-rt-dev
# The Debian package (`make package`): dpkg-shlibdeps, and lintian to check it by hand.
DEPS_PACKAGE := dpkg-dev lintian
DEPS := $(DEPS_RUN) $(DEPS_TEST) $(DEPS_BENCH) $(DEPS_FUZZ) $(DEPS_PACKAGE)

.PHONY: all deps deps-run deps-test deps-bench deps-fuzz deps-package build build-ci \
        build-asan build-fuzz run test bench endurance fuzz install uninstall package clean format

all: build

# Installs the packages of the list $(1) that are missing: apt-get, as root or through sudo.
define install-missing
@missing=""; for p in $(sort $(1)); do \
  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
done; \
if [ -n "$$missing" ]; then \
  echo "installing:$$missing"; \
  $(SUDO) apt-get update -qq && \
  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
fi
endef

deps:
	$(call install-missing,$(DEPS))
deps-run:
	$(call install-missing,$(DEPS_RUN))
deps-test:
	$(call install-missing,$(DEPS_RUN) $(DEPS_TEST))
deps-bench:
	$(call install-missing,$(DEPS_RUN) $(DEPS_BENCH))
deps-fuzz:
	$(call install-missing,$(DEPS_RUN) $(DEPS_FUZZ))
deps-package:
	$(call install-missing,$(DEPS_RUN) $(DEPS_PACKAGE))

# Each kind of build is a preset of CMakePresets.json, in a directory of its own: the program
# alone in $(BUILD) (`default`), with its tests and benchmarks and warnings as errors in
# $(CI_BUILD) (`ci`), under the sanitizers in $(ASAN_BUILD) (`sanitize`). Configuring and
# building install nothing; `make run` and `make test` install what they need first, then
# build (each in a make of its own, so that `make -j` keeps that order).
$(BUILD)/build.ninja:
	cmake --preset default -B $(BUILD)

$(CI_BUILD)/build.ninja:
	cmake --preset ci -B $(CI_BUILD)

$(ASAN_BUILD)/build.ninja:
	cmake --preset sanitize -B $(ASAN_BUILD)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-ci: $(CI_BUILD)/build.ninja
	cmake --build $(CI_BUILD) -j $(JOBS)

build-asan: $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: deps-run
	@$(MAKE) --no-print-directory build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it in a desktop session"; \
	else \
	  $(BUILD)/ui/xolvik; \
	fi

# The whole suite twice: under AddressSanitizer and UBSan, then the normal build; then a
# one-minute run of the fuzzer. Every tool the tests use is installed (DEPS_TEST), so none may
# be skipped for want of one (XOLVIK_NO_SKIP, tools/need.sh).
test: deps-test
	@$(MAKE) --no-print-directory build-ci build-asan build-fuzz
	cd $(ASAN_BUILD) && XOLVIK_NO_SKIP=1 ctest --output-on-failure -j $(JOBS)
	cd $(CI_BUILD) && XOLVIK_NO_SKIP=1 ctest --output-on-failure -j $(JOBS)
	cd $(FUZZ_BUILD) && ctest --output-on-failure -R '^fuzz\.'

# The fuzzer: clang with libFuzzer, AddressSanitizer and UBSan, in a build of its own.
# `make fuzz FUZZ_SECONDS=1800` runs it for half an hour; what it finds stays in
# $(FUZZ_BUILD)/fuzz/work (corpus/, and crash-* files for findings).
$(FUZZ_BUILD)/build.ninja:
	cmake --preset fuzz -B $(FUZZ_BUILD)

build-fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target xolvik-fuzz

fuzz: build-fuzz
	UBSAN_OPTIONS=print_stacktrace=1 cmake -DFUZZER=$(FUZZ_BUILD)/fuzz/xolvik-fuzz \
	  -DSECONDS=$(FUZZ_SECONDS) -DSOURCE=$(CURDIR) -DWORK=$(CURDIR)/$(FUZZ_BUILD)/fuzz/work \
	  -P fuzz/run.cmake

# The soak run: 100000 random edits through two boards (the tuned routines and their plain
# forms), from the release build.
endurance: $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target xolvik-endurance
	$(BENCH_BUILD)/tools/xolvik-endurance 100000

# Release build (-O2, link-time optimisation, no sanitizers, trace off as in normal use) of
# the benchmarks; the full results go to $(BENCH_BUILD)/bench.json, a short table to the
# terminal.
# Then the program's start-up and keystrokes in Xvfb beside a bare Qt dialog
# (bench/startup.sh, bench/keystroke.py), and last the targets against them (bench/targets.py),
# which bench.json gets too.
$(BENCH_BUILD)/build.ninja:
	cmake --preset bench -B $(BENCH_BUILD)

bench: $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target xolvik-bench xolvik xolvik-bare-dialog \
	  xolvik-first-paint xolvik-keystroke-probe
	$(BENCH_BUILD)/bench/xolvik-bench --benchmark_repetitions=3 \
	  --benchmark_out=$(BENCH_BUILD)/bench.json --benchmark_out_format=json
	bench/startup.sh $(BENCH_BUILD)/ui/xolvik $(BENCH_BUILD)/bench/xolvik-bare-dialog \
	  $(BENCH_BUILD)/bench/plugins 7 $(BENCH_BUILD)/startup.json
	bench/keystroke.py $(BENCH_BUILD) --out $(BENCH_BUILD)/keystroke.json
	bench/targets.py $(BENCH_BUILD)/bench.json $(BENCH_BUILD)/startup.json \
	  $(BENCH_BUILD)/keystroke.json

# The program (in games/), its launcher, icons, metainfo, manual page, copyright and changelog
# under PREFIX (default /usr/local), below DESTDIR when set. What it put there is noted in
# PREFIX/share/xolvik/install-record.txt, which `make uninstall` reads to take it all away
# again, with the directories it made. The build is brought up to date and read as its
# owner: `sudo make install` over a user's build writes nothing into it (desktop/install.sh).
install:
	@[ -e "$(BUILD)" ] || [ ! -O . ] || $(MAKE) --no-print-directory build
	desktop/install.sh "$(BUILD)" "$(PREFIX)"

uninstall:
	desktop/uninstall.sh "$(PREFIX)"

# The Debian package: $(BUILD)/xolvik_VERSION_ARCH.deb, for apt-get install ./FILE. It needs
# dpkg-shlibdeps (`make deps-package`).
package: build
	cd $(BUILD) && cpack

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(CI_BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
