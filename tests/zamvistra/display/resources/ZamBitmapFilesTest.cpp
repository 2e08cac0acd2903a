/*
 * Saves bitmaps and reads them back on true-colour and palette screens, then checks what is
 * reported when a file is missing, malformed, no regular file or not writable. A depth of 1 gives
 * P4, true colour P6 and palette colour P0; the first two are read through the display and P0
 * through the bitmap's own read. Failures return 0 and send one error line that ends in the path
 * or contains it, which ErrorRecorder catches. The last test puts a translation in place of that
 * line's text.
 */
#include "zamvistra/display/resources/ZamBitmap.h"

#include "platform/ScratchDirectory.h"
#include "platform/ScreenFormat.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/EightBitScreen.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::vector<std::uint8_t> allPixels(ZamBitmap& bitmap) {
  return bitmap.getImageData(ZamRect{0, 0, bitmap.width(), bitmap.height()});
}

// Opened in binary, since the file holds raw pixel bytes that must not be altered.
std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ZamBitmapFilesTest, SavedBitmapsReadBackTheSame) {
  SystemDirectory system;
  ScratchDirectory dir;
  struct Case {
    const char* name;
    bool palette;
    std::uint16_t depth;
    const char* magic;
  };
  const Case cases[] = {
      {"mono, true colour", false, 1, "P4"},
      {"colour, true colour", false, 24, "P6"},
      {"mono, palette", true, 1, "P4"},
      {"colour, palette", true, 8, "P0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The depth must be set before the display is created. The inner block ends the display's life
    // before the depth is put back.
    if (c.palette) plat::setScreenDepth(8);
    {
      ZamDisplay display("BitmapFilesTest");
      ZamBitmap bitmap(&display, 9, 2, c.depth);
      // Nine pixels need two bytes per row, the second using only its top bit, so two rows take
      // four bytes.
      const std::uint8_t mono[] = {0xA5, 0x80, 0x01, 0x00};
      std::vector<std::uint8_t> colour;
      for (int i = 0; i < 18; ++i) {
        // True colour takes four bytes per pixel, with green rising from 0 to 153. On the palette
        // screen each pixel is one byte, a colour index from 0 to 2.
        if (c.depth > 8)
          colour.insert(colour.end(), {0, std::uint8_t(i * 9), 0, 255});
        else
          colour.push_back(std::uint8_t(i % 3));
      }
      if (c.depth == 1)
        bitmap.drawDIB(ZamRect{0, 0, 9, 2}, mono, sizeof mono);
      else
        bitmap.drawDIB(ZamRect{0, 0, 9, 2}, colour.data(), std::uint32_t(colour.size()));
      std::string path = dir.path() + "/saved";
      ASSERT_EQ(bitmap.save(path.c_str()), 1);
      std::string file = contentOf(path);
      EXPECT_EQ(file.substr(0, 2), c.magic);
      if (c.depth == 1) {  // rows of two bytes
        // The length is given because the expected bytes end in a zero, which would otherwise cut
        // the string short.
        EXPECT_EQ(file.substr(file.size() - 4), std::string("\xA5\x80\x01\x00", 4));
      }
      ZamBitmap back(&display, 9, 2, c.depth);
      if (c.depth > 8 || c.depth == 1) {
        // Panels read their bitmaps back in the stream form; PBM and PPM go
        // through the display.
        display.setPath(dir.path().c_str());
        // The bitmap returned belongs to the caller.
        std::unique_ptr<ZamBitmap> read(display.readBitmap("saved"));
        ASSERT_TRUE(read);
        EXPECT_EQ(allPixels(*read), allPixels(bitmap));
      } else {
        ErrorRecorder recorder;
        ASSERT_EQ(back.read(path.c_str()), 1);
        // Pixels of the P0 file are compared in the same palette display, so equal bytes mean
        // equal colours.
        EXPECT_EQ(allPixels(back), allPixels(bitmap));
        EXPECT_TRUE(recorder.lines.empty());
      }
    }
    plat::setScreenDepth(0);
  }
}

TEST(ZamBitmapFilesTest, ReadingAndSavingFailuresAreReported) {
  SystemDirectory system;
  ScratchDirectory dir;
  // A P6 file, which readBitmap accepts above, is an unknown format for the bitmap's own read.
  dir.write("p6.pan", "P6\n1 1\n255\nabc");
  dir.write("zero.pan", "P0\n0 1\n");
  ZamDisplay display("BitmapFilesTest");
  ZamBitmap bitmap(&display, 1, 1, 1);
  struct Case {
    const char* name;
    std::string path;
    const char* line;
  };
  const Case cases[] = {
      {"missing", dir.path() + "/none.pan", "E:Couldn't open bitmap file "},
      {"other magic", dir.path() + "/p6.pan", "E:Unknown bitmap format in "},
      {"zero width", dir.path() + "/zero.pan", "E:Bad bitmap format in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorRecorder recorder;
    EXPECT_EQ(bitmap.read(c.path.c_str()), 0);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{c.line + c.path});
  }
  // A fresh recorder for the save, so that lines from the reading cases are not mixed in.
  ErrorRecorder recorder;
  std::string nowhere = dir.path() + "/no/such/dir/file.pan";
  EXPECT_EQ(bitmap.save(nowhere.c_str()), 0);
  EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Couldn't open " + nowhere + " for writing"});
}

// A bitmap file's place that holds a named pipe, a socket, a device or a folder is a file
// that cannot be opened, told at once.
TEST(ZamBitmapFilesTest, WhatIsNoRegularFileCannotBeOpened) {
  SystemDirectory system;
  ScratchDirectory dir;
  ZamDisplay display("BitmapFilesTest");
  ZamBitmap bitmap(&display, 1, 1, 1);
  for (const SpecialKindCase& kind : kSpecialKinds) {
    SCOPED_TRACE(kind.name);
    // Plants the special file where an ordinary bitmap name would be; the test stops if it could
    // not be made, as a missing file gives the same message.
    PlantedSpecialFile planted(kind.kind, dir.file("logo.gif"));
    ASSERT_TRUE(planted.made());
    ErrorRecorder recorder;
    EXPECT_EQ(bitmap.read(planted.path().c_str()), 0);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Couldn't open bitmap file " + planted.path()});
    // Opening a named pipe can block until someone writes to it, so an error alone is not enough:
    // the read must also not have waited.
    EXPECT_FALSE(planted.readerWaited());
  }
}

// A translation is a file's text: conversions beyond the one "%s" the message
// promises are shown as they stand, never taken as a format.
TEST(ZamBitmapFilesTest, ATranslationWithExtraConversionsIsShownAsItStands) {
  ScratchDirectory dir;
  dir.write("msgs/app.dbm",
            "// ZamMessageDatabase 3\n// Language: en_US\n// Encoding: US-ASCII\n"
            "\"&ZamBRCannotOpenError\" \"Pas de %s %s%n %d\"\n");
  setenv("ZAMLANG", "en_US.US-ASCII", 1);
  setenv("ZAMDB", "msgs/app.dbm", 1);
  {
    ZamDisplay display("BitmapFilesTest");
    display.setPath(dir.path().c_str());
    display.initDatabase();
    ZamBitmap bitmap(&display, 1, 1, 1);
    ErrorRecorder recorder;
    const std::string path = dir.path() + "/none.pan";
    EXPECT_EQ(bitmap.read(path.c_str()), 0);
    // The first "%s" takes the path. The second finds no argument and stays, as do "%n" and "%d".
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Pas de " + path + " %s%n %d"});
  }
  unsetenv("ZAMLANG");
  unsetenv("ZAMDB");
  ZamLocale::get().setDatabaseLanguage(nullptr);
}
