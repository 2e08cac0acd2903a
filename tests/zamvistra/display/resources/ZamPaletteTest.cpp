/*
 * Checks that palettes are shared by their attributes and keep the colours and patterns they use
 * alive. getPalette fills in defaults, then finds or makes the palette for that set of values;
 * setters on a shared palette must keep that lookup right. Each palette holds one lock on a
 * resource however often it is locked itself, and gives it back when the attribute is replaced or
 * the palette goes. Palettes made with new stand outside the sharing and belong to their maker.
 */
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include "zamvistra/display/DrawingDisplay.h"
#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamHashTablePalette.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamPaletteTest, EqualAttributesShareOnePalette) {
  DrawingDisplay d;
  ZamDisplay& display = d.display;
  ZamColor* red = display.getColor("red");
  ZamLineStyle* dash = display.getLineStyle("dash");
  ZamPalette* a = display.getPalette(nullptr, red, nullptr, nullptr, nullptr, dash, 2, 0, 1, 0);
  ZamPalette* b = display.getPalette(nullptr, red, nullptr, nullptr, nullptr, dash, 2, 0, 1, 0);
  // One differing number, 3 against 2, is enough for another palette.
  ZamPalette* c = display.getPalette(nullptr, red, nullptr, nullptr, nullptr, dash, 3, 0, 1, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a->foreground(), red);
  EXPECT_EQ(a->background(), display.getDefaultBackground());
  EXPECT_EQ(a->pattern(), display.getPattern("solid"));
  EXPECT_EQ(a->font(), display.getDefaultFont());
  EXPECT_EQ(a->mask(), 65535);
}

TEST(ZamPaletteTest, NothingGivenIsTheDefaultPalette) {
  DrawingDisplay d;
  ZamPalette* p = d.display.getPalette(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(p, d.display.getDefaultPalette());
  EXPECT_STREQ(p->getName(), "default");
  EXPECT_EQ(p->mask(), 16777215);
  // The name is found whatever its case.
  EXPECT_EQ(d.display.findPaletteEntry("DEFAULT"), p);
  EXPECT_EQ(d.display.findPaletteEntry("other"), nullptr);
}

TEST(ZamPaletteTest, ChangingAKeyedAttributeMovesThePalette) {
  DrawingDisplay d;
  ZamDisplay& display = d.display;
  ZamColor* red = display.getColor("red");
  ZamColor* blue = display.getColor("blue");
  red->lock();  // held here: the palette lets go of it
  ZamPalette* p = d.palette("white", "red");
  // A shared palette is found by its attributes, so the setter must file it anew. If it stayed
  // under red, the next lookup would hand out a palette that draws in blue.
  p->setForeground(blue);
  EXPECT_EQ(p->foreground(), blue);
  ZamPalette* old = display.getPalette(display.getColor("white"), red, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_NE(old, p);
  ZamPalette* now = display.getPalette(display.getColor("white"), blue, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  EXPECT_EQ(now, p);
  p->unLock();
  red->unLock();
}

TEST(ZamPaletteTest, LocksFollowHolders) {
  DrawingDisplay d;
  ZamColor* teal = d.display.getColorByRGB(0x1000, 0x8000, 0x8000);
  teal->lock();
  ZamPalette* p = d.display.getPalette(nullptr, teal, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // One lock is the test's and one the palette's; locking the palette again adds none to the
  // colour.
  EXPECT_EQ(teal->getLockCount(), 2);
  p->lock();
  p->lock();
  p->unLock();
  EXPECT_EQ(teal->getLockCount(), 2);
  p->unLock();  // the last holder: the palette goes and lets go of the colour
  EXPECT_EQ(teal->getLockCount(), 1);
  teal->unLock();
  // The stand-alone palette is not shared and survives its count reaching 0.
  auto* alone = new ZamPalette(&d.display);
  EXPECT_FALSE(alone->isShared());
  alone->lock();
  alone->unLock();
  // At 0 a shared palette would be gone; this one is still there and has to be deleted by the
  // test.
  EXPECT_EQ(alone->getLockCount(), 0);
  delete alone;
}

TEST(ZamPaletteTest, GenericTableOperationsAreRefused) {
  DrawingDisplay d;
  MessageBoxRecorder boxes;
  ZamHashTablePalette* table = d.display.resources()->palettes();
  table->insert(1, 2);
  EXPECT_EQ(table->find(1), 0u);
  EXPECT_FALSE(table->remove(1));
  // Each refused call raises one box and gives 0 or false where it has a result.
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(boxes.boxes[0].text, "Not Implemented Insert for ZamHashTablePalette");
  EXPECT_EQ(boxes.boxes[2].text, "Not Implemented Remove for ZamHashTablePalette");
}

TEST(ZamPaletteTest, ClipIsCopiedIntoThePalette) {
  DrawingDisplay d;
  ZamPalette* p = d.palette("white", "black");
  ZamRect r{1, 2, 3, 4};
  p->setClip(&r);
  ASSERT_EQ(p->clip().count(), 1);
  EXPECT_EQ(p->clip().member(0), r);
  // The cast picks the overload. Null leaves the clip as it was; resetClip is what empties it.
  p->setClip(static_cast<const ZamRect*>(nullptr));
  EXPECT_EQ(p->clip().count(), 1);
  p->resetClip();
  EXPECT_EQ(p->clip().count(), 0);
  p->unLock();
}

// How a palette comes to use a pattern, and how it lets go of it again.
struct HeldPatternCase {
  const char* how;
  // Returns a palette that holds one lock on the pattern.
  ZamPalette* (*give)(ZamDisplay& display, ZamColorPattern* pattern);
  // Gives up that lock and disposes of the palette, which must not be used afterwards.
  void (*letGo)(ZamPalette* palette);
};

ZamPalette* lockedShared(ZamDisplay& display, ZamColorPattern* colorPattern) {
  ZamPalette* p =
      display.getPalette(nullptr, nullptr, nullptr, colorPattern, nullptr, nullptr, 0, ZamFillColorPattern, 0, 0);
  // Makes the caller the one holder, so that a single unLock later lets the palette go.
  p->lock();
  return p;
}

TEST(ZamPaletteTest, APatternLivesWhilePalettesUseIt) {
  const HeldPatternCase cases[] = {
      {"colour pattern of a shared palette", [](ZamDisplay& d, ZamColorPattern* t) { return lockedShared(d, t); },
       [](ZamPalette* p) { p->unLock(); }},
      {"pattern set on a shared palette",
       [](ZamDisplay& d, ZamColorPattern* t) {
         ZamPalette* p = lockedShared(d, nullptr);
         p->setPattern(t);
         return p;
       },
       [](ZamPalette* p) {
         // Replacing the pattern is what lets go of it here, before the palette itself goes.
         p->setPattern(p->getDisplay()->getPattern("solid"));
         p->unLock();
       }},
      {"pattern set on a stand-alone palette",
       [](ZamDisplay& d, ZamColorPattern* t) {
         auto* p = new ZamPalette(&d);
         // No fill style is given in this case, so setting the pattern has to be enough to draw
         // with it.
         p->setPattern(t);
         return p;
       },
       [](ZamPalette* p) {
         p->setPattern(p->getDisplay()->getPattern("solid"));
         delete p;
       }},
  };
  for (const HeldPatternCase& c : cases) {
    SCOPED_TRACE(c.how);
    // A new display for each case, so that neither the name tiles nor a shared palette carries
    // over.
    DrawingDisplay d;
    ZamBitmap tile(&d.display, 2, 1, 24);
    const std::uint8_t pixels[8] = {0, 0, 0, 255, 0, 0, 255, 0};  // blue, green
    tile.drawDIB(ZamRect{0, 0, 2, 1}, pixels, 8);
    auto* tiles = new ZamColorPattern(&tile, "tiles");
    tiles->lock();  // another holder, say a value that named it
    ZamPalette* p = c.give(d.display, tiles);
    EXPECT_EQ(tiles->getLockCount(), 2);
    tiles->unLock();  // the other holder lets go: the palette still draws with it
    EXPECT_EQ(d.display.getColorPattern("tiles"), tiles);
    ZamBitmap target(&d.display, 4, 2, 24);
    target.fillRectangle(p, ZamRect{0, 0, 4, 2});
    // The 2x1 tile repeats both ways: column 1 is green in the second row too, and column 2 is 2
    // mod 2 = 0, blue.
    EXPECT_EQ(target.image()->getPixel(1, 1), plat::rgb(0, 255, 0));
    EXPECT_EQ(target.image()->getPixel(2, 0), plat::rgb(0, 0, 255));
    c.letGo(p);  // the last user gone, the pattern goes too
    EXPECT_EQ(d.display.getColorPattern("tiles"), nullptr);
  }
}

}  // namespace
