/*
 * Checks that a resource's file name is mangled into the name its block is stored under, that the
 * block is found in the table in force, and that its bytes come back as a stream. TestResources
 * puts a small hand-made table in force while it lives, so the lookups must happen inside its
 * scope. A block shorter than its own header claims has to be refused with an error, not read.
 */
#include "zamvistra/display/resources/ZamResourceStream.h"

#include "platform/Resources.h"
#include "zamvistra/display/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The text starts after four header bytes. Of the 17 characters there, the reading test expects
// 16, so the closing x shows that the read ends at the stated length and not at the array's end.
const unsigned char kPanel[] = {0x00, 0x00, 0x10, 0x00, '0', '1', '2', '3', '4', '5', '6',
                                '7',  '8',  '9',  'a',  'b', 'c', 'd', 'e', 'f', 'x'};
// The z after the NUL is counted in the entry's size, so reading "hi" shows that the NUL ends a
// text block.
const unsigned char kText[] = {'h', 'i', 0, 'z'};
const unsigned char kShort[] = {0x00, 0x00, 0x09, 0x00, 'a'};
const plat::ResourceEntry kEntries[] = {
    {"GEDITNAME_1_ZAM", "ORZOVistraDataBlock", kPanel, sizeof kPanel},
    {"notes_txt", "ORZOVistraResource", kText, sizeof kText},
    {"broken", "ORZOVistraDataBlock", kShort, sizeof kShort},
};

// Installs the table above for one test.
class TestResources {
 public:
  // The call hands back the table it replaces, which the destructor needs to undo the change for
  // later tests.
  TestResources() : previous_(plat::setResourceTable({kEntries, std::size(kEntries)})) {}
  ~TestResources() { plat::setResourceTable(previous_); }

 private:
  plat::ResourceTable previous_;
};

std::string readAll(std::istream& in) {
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ZamResourceStreamTest, MangledNamesFindTheirBlocks) {
  EXPECT_EQ(ZamMangleResourceName("GEditName.zam"), "GEditName_1_zam");
  EXPECT_EQ(ZamMangleResourceName("a/b\\c-d~e%f,g$h&i^j"), "a_2_b_3_c_4_d_5_e_6_f_7_g_8_h_9_i_10_j");
  EXPECT_EQ(ZamSimplyMangleResourceName("dir/notes.txt"), "dir_notes_txt");
  TestResources resources;
  ZamResourceStream* stream = nullptr;
  // The table spells this name in capitals, so the lookup has to ignore case.
  EXPECT_NE(ZamGetWindowsResourceData("GEditName.zam", &stream, "test", nullptr), nullptr);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(readAll(*stream), "0123456789abcdef");  // 16 bytes, the extra one ignored
  delete stream;
  EXPECT_TRUE(ZamHasWindowsResource("notes.txt"));
  ZamGetWindowsResourceData("notes.txt", &stream, "test", nullptr);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(readAll(*stream), "hi");  // a text block ends at its NUL
  delete stream;
  EXPECT_FALSE(ZamHasWindowsResource("missing.zam"));
  // The pointer still holds the stream deleted above. Null afterwards shows that a failed lookup
  // clears it.
  EXPECT_EQ(ZamGetWindowsResourceData("missing.zam", &stream, "test", nullptr), nullptr);
  EXPECT_EQ(stream, nullptr);
}

TEST(ZamResourceStreamTest, ALengthBeyondTheBlockIsAnError) {
  TestResources resources;
  ErrorRecorder recorder;
  ZamResourceStream* stream = nullptr;
  EXPECT_EQ(ZamGetWindowsResourceData("broken", &stream, "ZamDisplay::createStreamInPath", nullptr), nullptr);
  EXPECT_EQ(stream, nullptr);
  // This call adds no second line to the recorder, so asking whether a block exists reports
  // nothing.
  EXPECT_FALSE(ZamHasWindowsResource("broken"));
  EXPECT_EQ(recorder.lines,
            std::vector<std::string>{"E:ZamDisplay::createStreamInPath: couldn't read data block broken."});
}

TEST(ZamResourceStreamTest, TheProgramTableIsSearchedByDefault) {
  // The table in force when no test installed one is the program's own (it may be empty:
  // the program embeds only what its data directory holds), and every block of it is found.
  plat::ResourceTable table = plat::embeddedResources();
  const plat::ResourceTable inForce = plat::setResourceTable({kEntries, std::size(kEntries)});
  EXPECT_TRUE(ZamHasWindowsResource("notes.txt"));
  plat::setResourceTable(inForce);
  EXPECT_EQ(inForce.entries, table.entries);
  EXPECT_EQ(inForce.count, table.count);
  EXPECT_FALSE(ZamHasWindowsResource("notes.txt"));  // the test's table is gone again
  for (std::size_t i = 0; i < table.count; ++i) {
    SCOPED_TRACE(table.entries[i].name);
    EXPECT_TRUE(ZamHasWindowsResource(table.entries[i].name));
  }
}

}  // namespace
