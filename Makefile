# Wraps the CMake build. `make run` plays the demo, `make test` runs every test,
# `make check` runs every test again under the address and undefined-behaviour
# sanitizers (in build-check/), `make check-arm64` cross-builds for 64-bit ARM
# and runs the suite under qemu's user-mode emulator (in build-arm64/).
BUILD ?= build
CHECK_BUILD ?= build-check
ARM64_BUILD ?= build-arm64
LUAJIT_BUILD ?= build-luajit
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-luajit check check-arm64 bench clean

# tools/install-deps.sh installs a set of packages for each command: build
# (the runner), test (the test programs and the suite), bench (the
# benchmarks); `make deps` installs all three.
deps:
	@bash tools/install-deps.sh build test bench

configure:
	@bash tools/install-deps.sh build test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_BUILD_TESTS=ON -DQN_BUILD_BENCH=ON > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds only the runner (a first configure leaves the tests and benchmarks
# out; a build folder made by `make build` keeps them) and plays the demo.
run:
	@bash tools/install-deps.sh build
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DQN_BUILD_TESTS=OFF -DQN_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target qnrun
	@bash tools/play-demo.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check:
	@bash tools/install-deps.sh build test
	@cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON -DQN_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(CHECK_BUILD) -j $(JOBS)
	@cd $(CHECK_BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite again with the runtime built against LuaJIT (in
# build-luajit/); a test that holds under Lua 5.1 only is listed there as not run.
# make bench configures the same folder the same way and builds only the
# runner there, so a later make test-luajit builds the rest on top of it.
LUAJIT_CONFIGURE = cmake -S . -B $(LUAJIT_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_LUA=luajit -DQN_BUILD_BENCH=OFF

test-luajit:
	@QN_LUA=luajit bash tools/install-deps.sh build test
	@$(LUAJIT_CONFIGURE) > /dev/null
	@cmake --build $(LUAJIT_BUILD) -j $(JOBS)
	@cd $(LUAJIT_BUILD) && ctest --output-on-failure -j $(JOBS)

# Tests that cannot run under the emulator, by name:
#   window.*  a real window on the virtual display: the arm64 sysroot holds no
#             GL drivers (Mesa's need LLVM); the window tests run natively
#   FilesDeathTest.AnAllocationFailureIsCaught  qemu-user does not apply the
#             address-space limit (RLIMIT_AS) the test sets to the program
# The JNI tests are not made at all: there is no arm64 JVM to load the library.
# Emulated games run several times slower, so a scenario may take longer.
ARM64_EXCLUDE = ^window\.|^FilesDeathTest\.AnAllocationFailureIsCaught$$

check-arm64:
	@bash tools/install-arm64-deps.sh
	@cmake -S . -B $(ARM64_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQN_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(ARM64_BUILD) -j $(JOBS)
	@cd $(ARM64_BUILD) && QN_SCENARIO_TIMEOUT=900 ctest --output-on-failure -j $(JOBS) -E '$(ARM64_EXCLUDE)'

# Rewrites docs/api.md and docs/qn_api.lua from the registration tables.
.PHONY: api-docs
api-docs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target api-docs

# Bunnymark's GPU path also plays a runner built against LuaJIT: only qnrun,
# in $(LUAJIT_BUILD); without LuaJIT's headers the bench notes it and skips
# those rows.
bench: build
	@bash tools/install-deps.sh bench
	@if pkg-config --exists luajit; then \
		$(LUAJIT_CONFIGURE) > /dev/null && cmake --build $(LUAJIT_BUILD) -j $(JOBS) --target qnrun && \
		bash tools/run-bench.sh $(BUILD) $(LUAJIT_BUILD); \
	else bash tools/run-bench.sh $(BUILD); fi

# Rewrites the C++ sources to .clang-format (the format test checks them).
.PHONY: format
format:
	@git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' 'tools/*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(CHECK_BUILD) $(ARM64_BUILD) $(LUAJIT_BUILD)
