# The two commands of the README. Both install what is missing, configure and build.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_AT_ONCE ?= 1
FUZZ_HARNESSES ?=

.PHONY: run test fuzz deps clean

deps:
	@tools/install-deps.sh

# Build everything, run the kernel on the bundled example link, then open hlv when an X
# display is named.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	@tools/run-example.sh $(BUILD)
	@if [ -n "$$HLV_DISPLAY$$DISPLAY" ]; then $(BUILD)/GUI/hlv; else echo "No X display named: hlv not opened."; fi

# Run every test in two trees: built with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (TEST_BUILD), and the optimized tree of "run" (BUILD, shared with it), where freed memory is
# reused as in the program users run, so faults the sanitizer's allocator hides show there.
# Both are configured and the sanitized tree built; its tests then run while the optimized
# tree builds beside them, at a lower priority so that the tests keep their pace and the build
# takes the time they leave (the desktop sessions mostly wait on the screen); the build's
# output follows the tests', and its priority comes back (where the user may raise it) once
# they end. The optimized tree's tests run last; the skipped tests are counted at the end,
# and the gestures the desktop tests made once more when the first caused nothing.
test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	      -DCMAKE_BUILD_TYPE=Debug -DHLV_SANITIZE=ON
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TEST_BUILD) -j $(JOBS)
	@status=0; \
	echo "== Building $(BUILD) beside the tests of $(TEST_BUILD): cmake --build $(BUILD) -j $(JOBS)"; \
	setsid -w nice -n 10 cmake --build $(BUILD) -j $(JOBS) >$(BUILD)/build.log 2>&1 & builder=$$!; \
	trap 'kill -TERM -$$builder 2>/dev/null; exit 130' INT TERM; \
	echo "== Tests of $(TEST_BUILD)"; \
	(cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	renice -n 0 -g $$builder >/dev/null 2>&1 || true; \
	built=0; wait $$builder && built=1; trap - INT TERM; \
	echo "== Build of $(BUILD)"; cat $(BUILD)/build.log; \
	if [ $$built = 1 ]; then \
	  echo "== Tests of $(BUILD)"; \
	  (cd $(BUILD) && ctest --output-on-failure -j $(JOBS)) || status=1; \
	else \
	  echo "The build of $(BUILD) failed: its tests are not run."; status=1; \
	fi; \
	for tree in $(TEST_BUILD) $(BUILD); do tools/count-skips.sh $$tree; done; \
	for tree in $(TEST_BUILD) $(BUILD); do tools/count-retries.sh $$tree; done; \
	exit $$status

# Build the libFuzzer harnesses with clang and run each for FUZZ_SECONDS (FUZZ_AT_ONCE side
# by side; FUZZ_HARNESSES names a few, default all); stops at the first crash, leak or timeout.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHLV_FUZZ=ON
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	tools/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_AT_ONCE) $(FUZZ_HARNESSES)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(FUZZ_BUILD)
