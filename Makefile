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
# Both are configured, then built, then tested; the skipped tests are counted at the end,
# and the gestures the desktop tests made once more when the first caused nothing.
test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	      -DCMAKE_BUILD_TYPE=Debug -DHLV_SANITIZE=ON
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cmake --build $(BUILD) -j $(JOBS)
	@status=0; \
	for tree in $(TEST_BUILD) $(BUILD); do \
	  echo "== Tests of $$tree"; \
	  (cd $$tree && ctest --output-on-failure -j $(JOBS)) || status=1; \
	done; \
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
