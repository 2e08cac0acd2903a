/*
 * Checks that a graphic's palette settings can be read and changed by name, as text or as typed
 * values. One filled rectangle starts on the board's red palette, has its settings changed through
 * the shared property helpers, and is then compared with the palette objects themselves. The order
 * matters: the palette checks rely on the settings made before them.
 */
#include "zamvistra/graphics/shapes/ZamSimpleGraphic.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

namespace {

TEST(ZamSimpleGraphicTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamBitmap tile(&b.display, 2, 1, 24);
  new ZamColorPattern(&tile, "tiles");  // listed by the display, held by whatever uses it
  ZamFilledRectangle r(&b.display, ZamRect{0, 0, 4, 4}, b.red);
  expectAccessorsInOrder(r, {"foreground", "background", "font", "pattern", "colorPattern", "lineStyle", "fillStyle",
                             "fillRule", "lineWidth", "arcMode"});
  // Only the font row carries a third text beside its name and value.
  expectPropertiesRoundTrip(r, &b.display,
                            {{"foreground", "blue"},
                             {"background", "green"},
                             {"font", "bold", "%MS Sans Serif-8-B"},
                             {"pattern", "gray"},
                             {"colorPattern", "tiles"},
                             {"lineStyle", "alternate"},
                             {"fillStyle", "FillColorPattern"},
                             {"fillRule", "WindingRule"},
                             {"lineWidth", "3"},
                             {"arcMode", "ArcChord"}});
  // Each setting takes another shared palette and leaves the first one as it was.
  EXPECT_NE(r.getPalette(), b.red);
  // The rectangle was given blue, so red here shows that the palette it started with was not
  // edited in place.
  EXPECT_EQ(b.red->foreground(), b.display.getColor("red"));
  EXPECT_EQ(r.getPalette()->lineWidth(), 3);
  EXPECT_EQ(r.getPalette()->font(), b.display.getFont("bold"));
  expectUnknownNameRefused(r);
  ZamValue point;
  point = ZamPoint{1, 2};
  // A point suits neither a colour, a font, a number nor a fill style.
  for (const char* name : {"foreground", "font", "lineWidth", "fillStyle"}) expectWrongTypeRefused(r, name, point);
  // The graphic's own properties still answer below the palette's.
  EXPECT_EQ(queriedText(r, "width"), "4");
}

}  // namespace
