# make run   builds and starts the game in a window
# make test  builds and runs every test
BUILD ?= build
# One compile job per core, but no more than one per 2 GiB of memory: the heavier units need
# about a gigabyte each, and the compiler is killed when memory runs out.
JOBS ?= $(shell c=$$(nproc); m=$$(awk '/MemTotal/ {print int($$2/2097152)}' /proc/meminfo); [ $$m -lt 1 ] && m=1; [ $$m -lt $$c ] && c=$$m; echo $$c)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test test-tsan test-asan fuzz bench clean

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
	@$(MAKE) --no-print-directory test-asan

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

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-tsan $(BUILD)-asan
