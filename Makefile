# `make test` installs what is missing, builds the sanitizer preset and runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps test build bench clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

test: build
	ctest --preset debug -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

clean:
	rm -rf build
