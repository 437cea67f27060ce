# The two everyday commands: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	$(BUILD)/dorvanta

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

bench: build
	$(BUILD)/dorvanta_bench
	@if [ -x $(BUILD)/dorvanta_gui_bench ]; then $(BUILD)/dorvanta_gui_bench; fi

clean:
	rm -rf $(BUILD)
