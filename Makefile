# Quillaby: `make test` builds everything and runs the tests; `make run` starts the program;
# `make install PREFIX=...` installs it; `make package` builds the Debian package.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
CMAKE_FLAGS ?=
PREFIX ?= /usr/local

.PHONY: all build deps configure test sanitize bench run install package format clean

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

# The whole test suite under the address and undefined-behaviour sanitizers (gcc), in its own build folder.
# No strict string checks: the X keyboard library hands strndup bounded buffers without a final NUL, as it may.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_CXX_COMPILER=g++ -DQUILLABY_SANITIZE=ON \
		-DQUILLABY_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_DIR)
	@cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j 2 --timeout 1800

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
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
