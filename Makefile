# The two set-up commands:
#   make run    install what is missing, build (Release), start the editor on the demo board
#   make test   install what is missing, build, run every test through ctest
BUILD ?= build
JOBS ?= $(shell nproc)
# The command tail of `make run`: the demo board.
ARGS ?= DEMO.PCB

.PHONY: run test build deps clean

deps:
	@./tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD)/workspace && ../pcbedit $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)
