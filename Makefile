# Wraps the CMake build. `make run` plays the demo, `make test` runs every test,
# `make check` runs every test again under the address and undefined-behaviour
# sanitizers (in build-check/).
BUILD ?= build
CHECK_BUILD ?= build-check
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test check bench clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash tools/play-demo.sh $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check: deps
	@cmake -S . -B $(CHECK_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON -DQN_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(CHECK_BUILD) -j $(JOBS)
	@cd $(CHECK_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bash tools/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(CHECK_BUILD)
