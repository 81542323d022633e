# make run   builds and starts the game in a window
# make test  builds and runs every test
BUILD ?= build
# One compile job per core, but no more than one per 1.5 GiB of memory: the heavier units need up
# to 0.9 GB each with line tables, and the compiler is killed when memory runs out.
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemTotal/ {print int($$2/1572864)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$c ] && c=$$m; echo $$c)
CMAKE_FLAGS ?=

.PHONY: deps configure build run check test test-tsan asan-build test-asan test-fuzz fuzz monkey kill-test bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game and what it needs: the tests and benchmarks wait for `make test`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vestro
	$(BUILD)/app/vestro $(ARGS)

# The first stage of `make test`, which fails fast: the format and layer checks, then the
# libraries and the data checker built and the checker run on the shipped resources.
check: configure
	@scripts/check-format.sh
	@scripts/check-layers.sh && tests/check-layers-cases.sh scripts/check-layers.sh >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target checkdata
	@$(BUILD)/tools/checkdata --resources resources --text-ids tools/text-ids.txt

# Everything: the first stage, then the plain, ThreadSanitizer and sanitized trees' builds and
# runs side by side and clang-tidy on the changed files (scripts/ci.sh says in what order).
test: deps
	@JOBS=$(JOBS) MAKE="$(MAKE)" scripts/ci.sh $(BUILD)

# The threaded network clients (TCP and HTTP) and their rings, and the crypto helpers' shared
# keys, again under ThreadSanitizer, in a small second build.
TSAN_TESTS = ^(SafeQueue|NetAsyncTCPClient|NetManager|NetHttpClient|CryptoKeys)\.
test-tsan: deps
	@cmake -S . -B $(BUILD)-tsan -G Ninja -DVESTRO_TSAN=ON -DVESTRO_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS) --target baselib_tests
	@scripts/run-tests.sh $(BUILD)-tsan '$(TSAN_TESTS)'

# The sanitized tree: clang with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
# the whole suite and the fuzz targets (libFuzzer) in one build. The run-time options and the
# few suppressions for system libraries are in scripts/sanitizers.sh.
ASAN = $(BUILD)-asan
asan-build: deps
	@cmake -S . -B $(ASAN) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVESTRO_ASAN=ON \
	  -DVESTRO_FUZZ=ON -DVESTRO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)

# The whole suite under the sanitizers, and beside it two minutes of random play; the seed is
# fixed so a red run replays (MONKEY_SEED=N plays another; `make monkey` takes a new one each time).
MONKEY_SEED ?= 1
test-asan: asan-build
	@log=$$(mktemp); scripts/monkey.sh $(ASAN) 120 $(MONKEY_SEED) >$$log 2>&1 & monkey=$$!; \
	  scripts/run-tests.sh $(ASAN); tests=$$?; wait $$monkey; played=$$?; cat $$log; rm -f $$log; \
	  [ $$tests -eq 0 ] && [ $$played -eq 0 ]

# The fuzz targets: the saved crash inputs replayed, then a short run of each, side by side;
# `make fuzz FUZZ_SECONDS=3600` runs them for as long as asked.
FUZZ_SECONDS ?= 600
test-fuzz: asan-build
	@FUZZ_BUILD=$(ASAN) JOBS=$(JOBS) scripts/fuzz.sh 20

fuzz: asan-build
	@FUZZ_BUILD=$(ASAN) JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS) $(TARGETS)

# Longer reliability runs (docs/reliability.md): `make monkey MONKEY_SECONDS=1800 SEED=7`,
# `make kill-test KILLS=20000 GAME_KILLS=1000`; BUILD=build-asan runs them on an already built
# sanitized tree.
MONKEY_SECONDS ?= 600
KILLS ?= 10000
GAME_KILLS ?= 300
monkey: $(if $(findstring -asan,$(BUILD)),,build)
	@scripts/monkey.sh $(BUILD) $(MONKEY_SECONDS) $(SEED)

kill-test: $(if $(findstring -asan,$(BUILD)),,build)
	@. scripts/sanitizers.sh && $(BUILD)/tests/kill_test --kills $(KILLS) --seconds 3600 $(if $(SEED),--seed $(SEED)) && \
	  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  $(BUILD)/tests/kill_test --game --kills $(GAME_KILLS) --seconds 3600 $(if $(SEED),--seed $(SEED))

# The benchmarks, then the resident size of the playthroughs and of RESIDENT_SECONDS of monkey play.
RESIDENT_SECONDS ?= 600
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@echo "== scripts/resident.sh"; scripts/resident.sh $(BUILD) $(RESIDENT_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-tsan $(BUILD)-asan
