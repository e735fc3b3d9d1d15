# Thin wrapper around CMake: `make run` starts the editor, `make test` runs the tests.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)
EDITOR_BIN := $(BUILD_DIR)/app/tarvoss-weapon-editor

# bash with pipefail, so a failing `git ls-files` fails the format targets too.
SHELL       := bash
.SHELLFLAGS := -eu -o pipefail -c

.DEFAULT_GOAL := build
.PHONY: setup configure build test run clean format format-check

setup:
	@bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# Widget tests run on Qt's offscreen platform, so no display is needed; the build
# gets it too, because GoogleTest's test discovery starts the test programs.
build: configure
	QT_QPA_PLATFORM=offscreen cmake --build $(BUILD_DIR) --parallel $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error

# The display check comes before the build, so a headless session gets one line at once.
run:
	$(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(error make run: no display found (DISPLAY/WAYLAND_DISPLAY unset); the editor needs a desktop session))
	@$(MAKE) --no-print-directory build
	$(EDITOR_BIN)

clean:
	rm -rf $(BUILD_DIR)

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

format-check:
	git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run --Werror
