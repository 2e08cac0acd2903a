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

namespace plat {
namespace {

constexpr bool kSanitizedAllocator = HLV_ADDRESS_SANITIZER;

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

// Run in a child process: the allocator's settings changed here must not reach the other tests.
void blocksLandOnTheAdvisedHeapAndStayUsable() {
  if (!startHeapOnHugePages()) std::exit(2);
  std::vector<char*> blocks;
  for (std::size_t size : {24u, 4000u, 300000u, 5000000u, 40000000u}) {
    char* block = static_cast<char*>(std::malloc(size));
    if (block == nullptr) std::exit(3);
    std::memset(block, 0x5A, size);
    blocks.push_back(block);
  }
  // A block larger than any free piece of the heap is taken from its top: the advised range.
  if (mappingFlags(blocks[3]).find(" hg") == std::string::npos) std::exit(4);
  for (char* block : blocks) std::free(block);
  std::exit(0);
}

TEST(HugePagesTest, TheHeapAfterTheStartIsAdvisedForHugePages) {
  if (kSanitizedAllocator) GTEST_SKIP() << "the sanitizer's allocator does not take its memory from the break";
  if (!systemHasHugePages()) GTEST_SKIP() << "this system has no transparent huge pages";
  // 2: not advised; 3: an allocation failed; 4: a block outside the advised mapping.
  EXPECT_EXIT(blocksLandOnTheAdvisedHeapAndStayUsable(), testing::ExitedWithCode(0), "");
}

TEST(HugePagesTest, ZeroedPagesStartOnABoundaryAndComeZeroed) {
  constexpr std::size_t kSize = 566168;  // not a whole number of pages
  auto* pages = static_cast<unsigned char*>(mapZeroedHugePages(kSize));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pages) % (std::uintptr_t(2) << 20), 0u);
  EXPECT_EQ(std::count(pages, pages + kSize, 0), static_cast<std::ptrdiff_t>(kSize));
  if (systemHasHugePages()) {
    EXPECT_NE(mappingFlags(pages).find(" hg"), std::string::npos);
  }
  pages[kSize - 1] = 1;
  unmapZeroedHugePages(pages, kSize);
  EXPECT_EQ(mappingFlags(pages), "");  // given back
}

}  // namespace
}  // namespace plat
