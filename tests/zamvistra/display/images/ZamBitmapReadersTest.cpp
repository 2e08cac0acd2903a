/*
 * Checks the table that maps file name endings to bitmap reader functions. Registering returns 1
 * for a new extension and 0 when it replaces a reader or is given no extension; a lookup returns
 * the readers whose extension ends the name. Since entries outlive a test, each test uses
 * extensions of its own.
 */
#include "zamvistra/display/images/ZamBitmapReaders.h"

#include <gtest/gtest.h>

namespace {

// The two readers serve only as distinct addresses to compare; the tests never call them.
ZamBitmap* firstReader(ZamDisplay*, std::istream&) { return nullptr; }
ZamBitmap* secondReader(ZamDisplay*, std::istream&) { return nullptr; }

}  // namespace

// The extensions are the tests' own: the registry is process-wide, and the image tests of the
// same program register the real readers.
TEST(ZamBitmapReadersTest, ExtensionsMatchTheEndOfTheNameInAnyCase) {
  ASSERT_EQ(ZamRegisterBitmapReader("gzt", firstReader), 1);
  struct Case {
    const char* name;
    bool found;
  };
  // The bare name "gzt" finds nothing because at least one character must precede the extension.
  const Case cases[] = {
      {"logo.GZT", true}, {"logo.gzt", true},   {"a/b/LOGO.Gzt", true},
      {"gzt", false},     {"logo.gztt", false}, {"logo.bmp", false},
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
  char extension[] = "bzt";
  EXPECT_EQ(ZamRegisterBitmapReader(extension, firstReader), 1);
  extension[0] = 'x';  // the registry keeps its own copy of the extension
  // A result of 0 also proves the copy: had the registry kept the pointer, its entry would now
  // read "xzt" and "bzt" would count as new.
  EXPECT_EQ(ZamRegisterBitmapReader("bzt", secondReader), 0);
  EXPECT_EQ(ZamFindBitmapReaders("go.bzt"), std::vector<ZamBitmapReader>{secondReader});
  EXPECT_TRUE(ZamFindBitmapReaders("go.xzt").empty());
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
  // No dot is required before "xyz", so this name still matches it, but it does not end in
  // "p.xyz".
  EXPECT_EQ(ZamFindBitmapReaders("mapxyz").size(), 1u);
}
