#include "zamvistra/display/images/ZamBitmapReaders.h"

#include <gtest/gtest.h>

namespace {

ZamBitmap* firstReader(ZamDisplay*, std::istream&) { return nullptr; }
ZamBitmap* secondReader(ZamDisplay*, std::istream&) { return nullptr; }

}  // namespace

TEST(ZamBitmapReadersTest, ExtensionsMatchTheEndOfTheNameInAnyCase) {
  ASSERT_EQ(ZamRegisterBitmapReader("gif", firstReader), 1);
  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"logo.GIF", true}, {"logo.gif", true},   {"a/b/LOGO.Gif", true},
      {"gif", false},     {"logo.giff", false}, {"logo.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ZamBitmapReader> found = ZamFindBitmapReaders(c.name);
    EXPECT_EQ(found.size(), c.found ? 1u : 0u);
    if (c.found && !found.empty()) {
      EXPECT_EQ(found[0], firstReader);
    }
  }
}

TEST(ZamBitmapReadersTest, ASecondReaderOfAnExtensionReplacesTheFirst) {
  char extension[] = "bmp";
  EXPECT_EQ(ZamRegisterBitmapReader(extension, firstReader), 1);
  extension[0] = 'x';  // the registry keeps its own copy of the extension
  EXPECT_EQ(ZamRegisterBitmapReader("bmp", secondReader), 0);
  EXPECT_EQ(ZamFindBitmapReaders("go.bmp"), std::vector<ZamBitmapReader>{secondReader});
  EXPECT_TRUE(ZamFindBitmapReaders("go.xmp").empty());
}

TEST(ZamBitmapReadersTest, NoExtensionRegistersNothing) {
  EXPECT_EQ(ZamRegisterBitmapReader("", firstReader), 0);
  EXPECT_EQ(ZamRegisterBitmapReader(nullptr, firstReader), 0);
  EXPECT_TRUE(ZamFindBitmapReaders("x").empty());
  EXPECT_TRUE(ZamFindBitmapReaders(nullptr).empty());
}

TEST(ZamBitmapReadersTest, EveryMatchingExtensionIsOffered) {
  ZamRegisterBitmapReader("p.xyz", firstReader);
  ZamRegisterBitmapReader("xyz", secondReader);
  EXPECT_EQ(ZamFindBitmapReaders("map.xyz").size(), 2u);
  EXPECT_EQ(ZamFindBitmapReaders("mapxyz").size(), 1u);
}
