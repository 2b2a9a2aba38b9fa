# Thin wrapper over CMake: make run | make test | make bench | make fuzz | make kills
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test kills bench fuzz bootstrap clean

bootstrap:
	@bash scripts/bootstrap

run: bootstrap
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF
	cmake --build build/release -j$(JOBS) --target skyacre
	./build/release/src/skyacre $(ARGS)

test: bootstrap
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSKYACRE_SANITIZE=ON -DSKYACRE_WERROR=ON
	cmake --build build/test -j$(JOBS)
	cd build/test && ctest --output-on-failure -j$(JOBS)

# The transaction kill harness at its full count (500 kills).
kills: bootstrap
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DSKYACRE_SANITIZE=ON -DSKYACRE_WERROR=ON
	cmake --build build/test -j$(JOBS) --target transaction_kills

bench: bootstrap
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DSKYACRE_TESTS=OFF -DSKYACRE_BENCH=ON
	cmake --build build/bench -j$(JOBS) --target benchmarks
	./build/bench/bench/benchmarks

fuzz: bootstrap
	CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYACRE_TESTS=OFF -DSKYACRE_FUZZ=ON
	cmake --build build/fuzz -j$(JOBS)
	set -e; for f in build/fuzz/tests/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  mkdir -p "build/fuzz/corpus/$$(basename $$f)"; \
	  echo "== $$f"; "$$f" -max_total_time=20 "build/fuzz/corpus/$$(basename $$f)"; \
	done

clean:
	rm -rf build
