#include "platform/HugePages.h"

#include "platform/AddressSanitizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The sanitizer's allocator takes no memory from the break, so the check is the optimized
// tree's: built where it cannot be made, it would only ever skip.
#if !HLV_ADDRESS_SANITIZER
namespace plat {
namespace {

// The flags the system keeps for the mapping holding address ("hg": advised for huge pages).
std::string mappingFlags(const void* address) {
  const auto a = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    unsigned long start = 0;
    unsigned long end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find('-') < 17) {
      inside = start <= a && a < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line;
    }
  }
  return {};
}

bool systemHasHugePages() { return std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled").good(); }

constexpr std::size_t kZeroed = 566168;  // not a whole number of pages

// Run in a child process: the allocator's settings changed here must not reach the other tests.
void theZeroedBlockAndTheHeapShareTheAdvisedPages() {
  auto* zeroed = static_cast<unsigned char*>(startHeapOnHugePages(kZeroed));
  if (zeroed == nullptr) std::exit(2);
  if (reinterpret_cast<std::uintptr_t>(zeroed) % (std::uintptr_t(2) << 20) != 0) std::exit(3);
  if (std::count(zeroed, zeroed + kZeroed, 0) != static_cast<std::ptrdiff_t>(kZeroed)) std::exit(4);
  std::memset(zeroed, 0xA5, kZeroed);
  std::vector<unsigned char*> blocks;
  for (std::size_t size : {24u, 4000u, 300000u, 5000000u, 40000000u}) {
    auto* block = static_cast<unsigned char*>(std::malloc(size));
    if (block == nullptr) std::exit(5);
    std::memset(block, 0x5A, size);
    blocks.push_back(block);
  }
  // The heap's blocks lie outside the zeroed block, which keeps what was written into it.
  if (std::count(zeroed, zeroed + kZeroed, 0xA5) != static_cast<std::ptrdiff_t>(kZeroed)) std::exit(6);
  // The zeroed block and a block taken from the top of the heap lie in the advised range.
  if (mappingFlags(zeroed).find(" hg") == std::string::npos) std::exit(7);
  if (mappingFlags(blocks[3]).find(" hg") == std::string::npos) std::exit(7);
  for (unsigned char* block : blocks) std::free(block);
  std::exit(0);
}

TEST(HugePagesTest, TheZeroedBlockAndTheHeapAfterItAreAdvisedForHugePages) {
  if (!systemHasHugePages()) GTEST_SKIP() << "this system has no transparent huge pages";
  // The program calls it at its start, on a heap nothing has used yet. A child forked from
  // this process would inherit a heap the tests before it have used and freed, whose free
  // room malloc may hand out instead of the fresh break; a child started afresh runs only
  // this test.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 2: no block; 3: not on a boundary; 4: not zero; 5: an allocation failed; 6: a heap block
  // over the zeroed block; 7: outside the advised range.
  EXPECT_EXIT(theZeroedBlockAndTheHeapShareTheAdvisedPages(), testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
}  // namespace plat
#endif
