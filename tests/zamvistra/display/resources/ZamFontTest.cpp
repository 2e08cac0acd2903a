/*
 * Checks how font names, aliases and logical font records lead to fonts registered with the
 * display. A name is first brought to one normal spelling, under which the font is shared; dupFont
 * then adds an alias, on the font itself or on a copy. Text measuring is compared with the
 * advances of the platform font behind the handle, and the last test deals with the process-wide
 * character set.
 */
#include "zamvistra/display/resources/ZamFont.h"

#include "platform/Font.h"
#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamFontTest, NamesWithStarsAndLowerCaseStylesMeetInOneFont) {
  DrawingDisplay d;
  // Names read %family-size-style-further. Stars count as blanks, and style letters become upper
  // case in the order B, I, U, so both spellings arrive at the same registered name.
  ZamFont* a = d.display.getFont("%MS*Sans*Serif-8-B");
  ZamFont* b = d.display.getFont("%MS Sans Serif-8-b");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_STREQ(a->getName(), "%MS Sans Serif-8-B");
  EXPECT_EQ(a->size(), 8);
  EXPECT_EQ(a->style(), ZamFont::kBold);
  EXPECT_EQ(a->family(), "MS Sans Serif");
  EXPECT_TRUE(a->hasHandle());
  EXPECT_EQ(a->handle()->metrics().weight, 700);
  ZamFont* styled = d.display.getFont("%times-12-uib-extra");
  EXPECT_STREQ(styled->getName(), "%times-12-BIU-extra");
  EXPECT_EQ(styled->further(), "extra");
}

TEST(ZamFontTest, SizesOutsideOneToTwoHundredAreSystemFonts) {
  DrawingDisplay d;
  for (const char* name : {"%Arial-0-", "%Arial-201-"}) {
    SCOPED_TRACE(name);
    // Sizes 0 and 201 do not fail: a system font of size 12 comes back, so the caller gets a font
    // but not the size it named.
    ZamFont* font = d.display.getFont(name);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->style(), ZamFont::kSystem);
    EXPECT_EQ(font->size(), 12);
  }
}

TEST(ZamFontTest, AliasesAreTakenOnce) {
  DrawingDisplay d;
  MessageBoxRecorder boxes;
  // The environment belongs to the whole process, so the variable is taken out again at the end.
  setenv("ZamTestWarnings", "", 1);
  ZamFont* font = d.display.getFont("%Arial-14-");
  ZamFont* first = d.display.dupFont(font, "title");
  EXPECT_EQ(first, font);  // unlocked and without alias: registered itself
  EXPECT_STREQ(font->alias(), "title");
  EXPECT_EQ(d.display.getFont("title"), font);
  ZamFont* other = d.display.getFont("%Arial-15-");
  // An alias already in use is refused and stays with its first font.
  EXPECT_EQ(d.display.dupFont(other, "title"), nullptr);
  EXPECT_EQ(d.display.getFont("title"), font);
  // A locked font is copied for the alias.
  other->lock();
  ZamFont* copy = d.display.dupFont(other, "heading");
  EXPECT_NE(copy, other);
  EXPECT_EQ(d.display.getFont("heading"), copy);
  EXPECT_EQ(d.display.getFont("%Arial-15-"), other);
  other->unLock();
  unsetenv("ZamTestWarnings");
}

TEST(ZamFontTest, DefaultFontsAreRegisteredUnderTheirAliases) {
  // The setting replaces the bold font; large still has its size of 18.
  DrawingDisplay d("[DrawTest]\nboldfont=%Times New Roman-20-B\n");
  for (const char* alias : {"default", "normal", "bold", "italic", "large", "monospace"}) {
    SCOPED_TRACE(alias);
    ZamFont* font = d.display.getFont(alias);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->hasHandle());
  }
  EXPECT_EQ(d.display.getFont("bold")->size(), 20);
  EXPECT_EQ(d.display.getFont("large")->size(), 18);
  EXPECT_EQ(d.display.getDefaultFont(), d.display.getFont("default"));
}

TEST(ZamFontTest, LogicalFontsAreBoldAboveWeight550) {
  DrawingDisplay d;
  // Height -14 gives size 14, and times is turned into Times New Roman.
  ZamLogicalFont record{"times", -14, 551, false, false, 0};
  ZamFont* bold = d.display.getFont(record);
  EXPECT_EQ(bold->style(), ZamFont::kBold);
  EXPECT_EQ(bold->family(), "Times New Roman");
  EXPECT_EQ(bold->size(), 14);
  record.weight = 550;
  EXPECT_EQ(d.display.getFont(record)->style(), 0);
}

TEST(ZamFontTest, MeasuringAgreesWithTheAdvances) {
  DrawingDisplay d;
  ZamFont* font = d.display.getFont("%Courier New-12-");
  int w, h, descent;
  // Length -1 measures up to the terminator, so abc counts and def does not. The pitch is fixed,
  // so the advance of one letter stands for all three.
  font->sizes("abc\0def", -1, &w, &h, &descent);
  EXPECT_EQ(w, 3 * font->handle()->advance('a'));
  EXPECT_EQ(h, font->handle()->metrics().height);
  EXPECT_GT(descent, 0);
  font->sizes("", -1, &w, &h, &descent);
  // Empty text has no height, yet the descent is still the font's.
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(descent, font->descent());
  const std::uint16_t wide[] = {'a', 0x20AC, 0};
  EXPECT_EQ(font->wideStringWidth(wide), font->handle()->advance('a') + font->handle()->advance(0x20AC));
  EXPECT_EQ(font->stringWidth(nullptr), 0);
}

TEST(ZamFontTest, CharacterSetIsSetOnce) {
  int before = ZamGetFontCharset();
  // Setting the present value leaves the character set as it was for other tests, yet counts as
  // set; a default given later is ignored.
  ZamSetFontCharset(before);
  EXPECT_TRUE(ZamFontCharsetWasSet());
  EXPECT_EQ(ZamSetDefaultFontCharset(before + 1), before);
  EXPECT_EQ(ZamGetFontCharset(), before);
}

}  // namespace
