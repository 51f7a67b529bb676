# The two commands of the README; everything else is a step they share.
.PHONY: deps build test play sanitize-test bench perf-report test-arm64 arm64-check

deps:
	@./tools/install-deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release

test: build
	ctest --preset release

# A machine without a display (neither DISPLAY nor WAYLAND_DISPLAY set) plays headless instead.
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./build/release/lanethrow; \
	else \
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): playing headless with the autoplay instead."; \
		./build/release/lanethrow --headless --autoplay --levels 3; \
	fi

# The benchmarks are left out: nothing runs them under the sanitizers.
sanitize-test: deps
	cmake --preset sanitize
	cmake --build --preset sanitize --target lanethrow lanethrow_tests lanethrow_render_tests
	ctest --preset sanitize

bench: build
	./build/release/lanethrow_bench

# docs/performance.md from the benchmarks of this machine.
perf-report: build
	./tools/perf-report.sh

# The engine, the game and the tests cross-built for 64-bit ARM Linux and run under qemu, then the
# emulated autoplay checked against the native one, play for play.
test-arm64: build
	@./tools/install-deps.sh arm64
	cmake --preset arm64
	cmake --build --preset arm64
	ctest --preset arm64
	./tools/arm64-determinism.sh

# CI's arm64 leg: the game cross-built and its plays checked against the native build's. The
# emulated test suite (make test-arm64) would take CI past its time on two cores.
arm64-check: build
	@./tools/install-deps.sh arm64
	cmake --preset arm64
	cmake --build --preset arm64 --target lanethrow
	./tools/arm64-determinism.sh
	@echo "Skipped under emulation here: the test suite (make test-arm64 runs it)."
