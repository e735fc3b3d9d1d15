# Thin wrapper around CMake: `make run` starts the editor, `make test` runs the tests,
# `make install` installs it, `make package` and `make windows-zip` pack it,
# `make translations` refreshes the translations from the sources,
# `make bench` times it, `make screenshots` makes the guides' pictures again.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
BENCH_DIR  ?= build-bench
WINDOWS_DIR ?= build-windows
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
EDITOR_BIN := $(BUILD_DIR)/app/tarvoss-weapon-editor

# bash with pipefail, so a failing `git ls-files` fails the format targets too.
SHELL       := bash
.SHELLFLAGS := -eu -o pipefail -c

.DEFAULT_GOAL := build
.PHONY: setup configure build test run install package windows-zip bench screenshots screenshots-windows clean format format-check translations

setup:
	@bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# Widget tests run on Qt's offscreen platform, so no display is needed; the build
# gets it too, because GoogleTest's test discovery starts the test programs.
build: configure
	QT_QPA_PLATFORM=offscreen cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Brings translations/*.ts up to date with the window's texts (ui/, app/ and
# the item-file core's texts marked TARVOSS_SHOWN): new texts come in
# unfinished, texts gone stay as vanished, so that a text moved to another
# class keeps its translation to review. The build never writes the .ts files.
LUPDATE ?= $(firstword $(wildcard /usr/lib/qt6/bin/lupdate) lupdate)
translations: setup
	$(LUPDATE) -silent -locations none -extensions cpp,h,ui \
	  -tr-function-alias QT_TRANSLATE_NOOP+=TARVOSS_SHOWN \
	  -I . os ui app itemfile -ts translations/tarvoss-weapon-editor_{cs,pl,ru,de}.ts
	$(LUPDATE) -silent -locations none -extensions cpp,h,ui -pluralonly \
	  -tr-function-alias QT_TRANSLATE_NOOP+=TARVOSS_SHOWN \
	  -I . os ui app itemfile -ts translations/tarvoss-weapon-editor_en.ts

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error

# The display check comes before the build, so a headless session gets one line at once.
run:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error make run: no display found (DISPLAY/WAYLAND_DISPLAY unset); the editor needs a desktop session))
	@$(MAKE) --no-print-directory build
	$(EDITOR_BIN)

# DESTDIR stages the files under another root, as packaging does; cmake --install
# reads it from the environment.
install: build
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD_DIR) --prefix '$(PREFIX)'

# The Debian packages, build/tarvoss-weapons_<version>_<arch>.deb (the tool) and
# build/tarvoss-weapon-editor_<version>_<arch>.deb (the editor), and their debug
# symbols, build/*-dbgsym_<version>_<arch>.ddeb (CPack's DEB generator;
# dpkg-shlibdeps computes the libraries they depend on).
package: build
	@bash scripts/setup.sh package
	QT_QPA_PLATFORM=offscreen cmake --build $(BUILD_DIR) --target package

# The zip of both programs for 64-bit Windows, cross-built with mingw-w64 against
# Qt for mingw-w64 (built from Debian's source once per machine, some 9 minutes on
# two cores, by scripts/windows-qt.sh) in a tree of its own, the one CI tests under wine:
# build-windows/tarvoss-weapon-editor-<version>-windows-x64.zip.
windows-zip:
	@bash scripts/setup.sh windows
	qt=$$(bash scripts/windows-qt.sh) && \
	  cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	    -DCMAKE_PREFIX_PATH="$$qt"
	cmake --build $(WINDOWS_DIR) --parallel $(JOBS) --target windows_zip

# A build of its own, optimised, with Google Benchmark; not part of `make test`.
# Each program fails when a figure is over its bound: the timings of the work,
# then the editor's start-up against its own form shown bare.
bench:
	@bash scripts/setup.sh bench
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DTARVOSS_BENCH=ON
	cmake --build $(BENCH_DIR) --parallel $(JOBS) --target tarvoss_bench startup_runner
	$(BENCH_DIR)/bench/tarvoss_bench
	$(BENCH_DIR)/bench/startup_runner

# Every picture in docs/ but the Windows one, from the program itself on an X
# display of its own (scripts/screenshots.sh); screenshots-windows makes the
# Windows one too, from the zip under wine.
screenshots: build
	@bash scripts/setup.sh screenshots
	bash scripts/screenshots.sh $(BUILD_DIR) docs

screenshots-windows: build windows-zip
	@bash scripts/setup.sh screenshots windows
	bash scripts/screenshots.sh $(BUILD_DIR) docs \
	  "$$(ls -t $(WINDOWS_DIR)/tarvoss-weapon-editor-*-windows-x64.zip | head -n 1)"

clean:
	rm -rf $(BUILD_DIR)

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

format-check:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run --Werror
