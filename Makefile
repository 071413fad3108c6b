# Quillaby: `make test` builds everything and runs the tests; `make run` starts the program;
# `make install PREFIX=...` installs it; `make package` builds the Debian package.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build deps configure test bench run install package format clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja:
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) >/dev/null

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2

bench: build
	@scripts/run-benchmarks $(BUILD_DIR)

run: build
	@scripts/run $(BUILD_DIR)

# Honours DESTDIR, for staging into another root.
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# build/quillaby_<version>_<architecture>.deb
package: build
	@cmake --build $(BUILD_DIR) --target package

format:
	@find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
