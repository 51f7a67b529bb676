# The two commands of the README; everything else is a step they share.
.PHONY: deps build test play sanitize-test bench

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
