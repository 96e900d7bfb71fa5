# The two commands for a fresh machine: `make run` and `make test`.
# Each installs the missing Debian packages first (scripts/install-deps).

# As many jobs as the machine has cores, unless JOBS=N says otherwise.
ifeq ($(origin JOBS), undefined)
JOBS := $(shell nproc 2>/dev/null || echo 2)
endif
GENERATOR := -G Ninja

.PHONY: deps test run bench calc clean format format-check fuzz

deps:
	@bash scripts/install-deps

# Every C++ source and header of the repository, in the house format.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	@clang-format -i $(SOURCES)

# Fails on a file that `make format` would change.
format-check: deps
	@clang-format --dry-run -Werror $(SOURCES) && echo "format-check: every source is in the house format"

# Every test, in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# after the format check.
test: deps format-check
	cmake -S . -B build/test $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_SANITIZE=ON -DORVANTA_BENCHMARKS=OFF -DBUILD_TESTING=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

# The libFuzzer targets (fuzz/), with clang, the whole tree under AddressSanitizer
# and UndefinedBehaviorSanitizer, FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = number_readers case_file batch_line water diagram report drawing

fuzz: deps
	cmake -S . -B build/fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DORVANTA_SANITIZE=ON -DORVANTA_FUZZ=ON \
		-DORVANTA_WINDOW=ON -DBUILD_TESTING=OFF -DORVANTA_BENCHMARKS=OFF
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	bash fuzz/run-all build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

.PHONY: build-release
build-release: deps
	cmake -S . -B build/release $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build/release -j $(JOBS)

# Builds Release and starts the window, from here, where FILE/ is.
run: build-release
	./build/release/app/orvanta

# A short demonstration of the command-line calculator.
calc: build-release
	./build/release/cli/orvanta-calc water ts 0.1
	./build/release/cli/orvanta-calc water h 14 490
	./build/release/cli/orvanta-calc water t 25 2000
	./build/release/cli/orvanta-calc water region 20 370

bench: build-release
	./build/release/bench/water_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./build/release/bench/balance_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./build/release/bench/diagram_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	./build/release/bench/sizing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bash bench/water-instructions build/release/bench/water_instructions
	./build/release/bench/study_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bash bench/batch-throughput build/release/cli/orvanta-calc

clean:
	rm -rf build
