/*
 * Checks label texts: their size in a palette's font, the mnemonic marked by a caret, and who owns
 * the characters. The third constructor argument decides whether the text is copied or taken over.
 */
#include "zamvistra/display/resources/ZamLabelString.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class ZamLabelStringTest : public DisplayFixture {};

TEST_F(ZamLabelStringTest, SizeCountsLinesAndLeavesOutMarkers) {
  ZamPalette* palette = display->getDefaultPalette();
  ASSERT_NE(palette, nullptr);
  ZamFont* font = palette->font();
  ASSERT_NE(font, nullptr);
  int lineHeight = font->ascent() + font->descent();
  ASSERT_GT(lineHeight, 0);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  ZamLabelString one("^File", 0, true);
  one.getSize(palette, &width, &height);
  EXPECT_EQ(width, std::uint32_t(font->stringWidth("File")));
  // The 3 is added once for the whole text, not per line, and the caret takes no width.
  EXPECT_EQ(height, std::uint32_t(lineHeight + 3));
  ZamLabelString two("Open\nthe longer line", 0, true);
  two.getSize(palette, &width, &height);
  EXPECT_EQ(width, std::uint32_t(font->stringWidth("the longer line")));
  EXPECT_EQ(height, std::uint32_t(2 * lineHeight + 3));
}

TEST_F(ZamLabelStringTest, MnemonicFollowsTheFirstUnescapedCaret) {
  struct Case {
    const char* text;
    char mnemonic;
  } cases[] = {{"^File", 'F'}, {"Save ^as", 'a'}, {"No caret", 0}, {"", 0}, {"a^^b^c", 'c'}, {"end^", 0}};
  // A doubled caret is an escaped one, so in a^^b^c the mnemonic is c. A caret at the end marks
  // nothing and gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZamLabelString(c.text, 0, true).getMnemonic(display.get()), c.mnemonic);
  }
}

TEST_F(ZamLabelStringTest, TextsAreCopiedOrTakenOver) {
  ZamLabelString none(nullptr, 7, true);
  EXPECT_STREQ(none.getText(), "");
  char* owned = new char[4];
  std::strcpy(owned, "abc");
  // With false the label takes the array over, so the test must not delete it. Copying the label
  // makes a text of its own; otherwise both would hold one array.
  ZamLabelString taken(owned, 0, false);
  EXPECT_EQ(taken.getText(), owned);
  ZamLabelString copy(taken);
  EXPECT_NE(copy.getText(), owned);
  EXPECT_STREQ(copy.getText(), "abc");
  char* field = nullptr;
  ZamSetString(field, "x", true);
  // Null text is stored as an allocated empty string, which the caller still has to delete.
  ZamSetString(field, nullptr, true);
  EXPECT_STREQ(field, "");
  delete[] field;
  EXPECT_EQ(ZamGetMbCurMax(), 1);
}

}  // namespace
