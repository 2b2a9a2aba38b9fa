# Thin wrapper over CMake: make run | make test | make bench | make fuzz | make format | make kills
#   | make web | make web-serve | make web-test
JOBS ?= $(shell nproc)
ARGS ?=
# ON makes warnings errors in the Release builds too (make test always does).
WERROR ?= OFF

.PHONY: run test kills bench bench-window bench-memory fuzz format clean web web-serve web-test

run:
	@bash scripts/bootstrap run
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF -DSKYACRE_WERROR=$(WERROR)
	cmake --build build/release -j$(JOBS) --target skyacre
	./build/release/src/skyacre $(ARGS)

test:
	@bash scripts/bootstrap test
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSKYACRE_SANITIZE=ON -DSKYACRE_WERROR=ON
	cmake --build build/test -j$(JOBS)
	cd build/test && ctest --output-on-failure -j$(JOBS)

# The transaction kill harness at its full count (500 kills at random instants, one at each file
# operation of every action kind).
kills:
	@bash scripts/bootstrap test
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSKYACRE_SANITIZE=ON -DSKYACRE_WERROR=ON
	cmake --build build/test -j$(JOBS) --target transaction_kills

bench:
	@bash scripts/bootstrap bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF -DSKYACRE_BENCH=ON \
	  -DSKYACRE_WERROR=$(WERROR)
	cmake --build build/bench -j$(JOBS) --target benchmarks
	./build/bench/bench/benchmarks

# The game in a window against plain SDL drawing the same frame, on $$DISPLAY or a Xvfb of its own.
bench-window:
	@bash scripts/bootstrap bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF -DSKYACRE_BENCH=ON
	cmake --build build/bench -j$(JOBS) --target skyacre window_baseline present_log make_heavy_farm
	python3 bench/window/window_bench.py build/bench $(ARGS)

# Peak memory headless and in a window, with the save key's derivation and without it.
bench-memory:
	@bash scripts/bootstrap bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF -DSKYACRE_BENCH=ON
	cmake --build build/bench -j$(JOBS) --target skyacre window_baseline present_log peak_log make_heavy_farm
	python3 bench/memory/memory_bench.py build/bench $(ARGS)

fuzz:
	@bash scripts/bootstrap fuzz
	CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYACRE_TESTS=OFF -DSKYACRE_FUZZ=ON
	cmake --build build/fuzz -j$(JOBS)
	@# The first sanitizer report stops a target; the input that caused it is kept as
	@# build/fuzz/artifacts/<target>-crash-<hash>.
	set -e; mkdir -p build/fuzz/artifacts; for f in build/fuzz/tests/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  mkdir -p "build/fuzz/corpus/$$(basename $$f)"; \
	  echo "== $$f"; \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=halt_on_error=1 \
	    "$$f" -max_total_time=20 -artifact_prefix="build/fuzz/artifacts/$$(basename $$f)-" \
	    "build/fuzz/corpus/$$(basename $$f)"; \
	done

# Applies .clang-format to the sources; the test build checks it (ctest format_check).
format:
	@bash scripts/format

# The game in the browser, into build/web: libraries from Debian's sources (scripts/web-deps, built
# once into a cache outside the checkout), the game through emscripten's CMake.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web:
	@bash scripts/bootstrap web
	@set -e; prefix=$$(JOBS=$(JOBS) bash scripts/web-deps); \
	  $(WEB_ENV) PKG_CONFIG_LIBDIR=$$prefix/lib/pkgconfig:$$prefix/share/pkgconfig \
	  emcmake cmake -S . -B build/web-obj -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF \
	    -DCMAKE_FIND_ROOT_PATH=$$prefix -DCMAKE_PREFIX_PATH=$$prefix \
	    -DSKYACRE_WEB_DIR=$(CURDIR)/build/web >/dev/null
	$(WEB_ENV) cmake --build build/web-obj -j$(JOBS) --target skyacre

# Serves build/web on localhost with the headers its threads need; PORT=8080 by default.
PORT ?= 8080
web-serve: web
	python3 scripts/web-serve --port $(PORT) build/web

# The browser test: Debian's Chromium through playwright-core, a phone's screen, taps.
web-test: web
	@cd tests/web && npm ci --no-audit --no-fund --silent
	node tests/web/farm.test.mjs build/web

clean:
	rm -rf build
