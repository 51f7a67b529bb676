# The two commands of the README; everything else is a step they share.
.PHONY: deps build test play sanitize-test bench

deps:
	@./tools/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

test: build
	ctest --preset release

play: build
	./build/release/lanethrow

sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: build
	./build/release/lanethrow_bench
