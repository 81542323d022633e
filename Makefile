# make run   builds and starts the game in a window
# make test  builds and runs every test
BUILD ?= build
# One compile job per core, but no more than one per 2 GiB of memory: the heavier units need
# about a gigabyte each, and the compiler is killed when memory runs out.
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemTotal/ {print int($$2/2097152)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$c ] && c=$$m; echo $$c)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-tsan test-asan test-fuzz fuzz monkey kill-test bench clean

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

test: build
	@scripts/run-tests.sh $(BUILD)
	@$(MAKE) --no-print-directory test-tsan
	@$(MAKE) --no-print-directory test-fuzz

# The threaded network client and its rings, and the crypto helpers' shared keys, again under
# ThreadSanitizer, in a small second build.
TSAN_TESTS = ^(SafeQueue|NetAsyncTCPClient|NetManager|CryptoKeys)\.
test-tsan: deps
	@cmake -S . -B $(BUILD)-tsan -G Ninja -DVESTRO_TSAN=ON -DVESTRO_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS) --target baselib_tests
	@scripts/run-tests.sh $(BUILD)-tsan '$(TSAN_TESTS)'

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
# the options and the few suppressions for system libraries are in scripts/sanitizers.sh.
test-asan: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DVESTRO_ASAN=ON -DVESTRO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@scripts/run-tests.sh $(BUILD)-asan

# The fuzz targets (fuzz/, clang's libFuzzer): the saved crash inputs replayed, then a short run
# each; `make fuzz FUZZ_SECONDS=3600` runs them for as long as asked.
FUZZ_SECONDS ?= 600
test-fuzz: deps
	@JOBS=$(JOBS) scripts/fuzz.sh 20

fuzz: deps
	@JOBS=$(JOBS) scripts/fuzz.sh $(FUZZ_SECONDS)

# Longer reliability runs (docs/reliability.md): `make monkey MONKEY_SECONDS=1800 SEED=7`,
# `make kill-test KILLS=20000`; BUILD=build-asan runs them on the sanitized build.
MONKEY_SECONDS ?= 600
KILLS ?= 10000
monkey: build
	SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy $(BUILD)/app/vestro --headless --size 540x960 \
	  --monkey $(MONKEY_SECONDS) $(if $(SEED),--seed $(SEED))

kill-test: build
	$(BUILD)/tests/kill_test --kills $(KILLS) --seconds 3600 $(if $(SEED),--seed $(SEED))

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-tsan $(BUILD)-asan build-fuzz
