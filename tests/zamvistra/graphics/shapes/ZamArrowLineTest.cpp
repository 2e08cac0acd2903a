/*
 * Checks that the place of an arrow line's head survives two routes: the named property and the
 * panel file. The first test goes through changeValue with a fraction, a whole number and values
 * of the wrong type, and looks at the state left behind. The second writes the line and reads it
 * back under a locale with a decimal comma, where locale-dependent number formatting would show.
 */
#include "zamvistra/graphics/internal/ZamArrowLine.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ZamArrowLineTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamArrowLine arrow(&b.display, ZamPoint{10, 40}, ZamPoint{90, 40}, 0.5f);
  expectAccessorsInOrder(arrow, {"arrowPosition"});
  expectPropertiesRoundTrip(arrow, &b.display, {{"arrowPosition", "0.25"}});
  EXPECT_FLOAT_EQ(arrow.arrowPosition(), 0.25f);
  // A whole number is taken as the fraction it stands for.
  ZamValue whole(ZamGetSymbol("arrowPosition", 1));
  whole = std::int32_t(1);
  EXPECT_TRUE(arrow.changeValue(whole));
  EXPECT_FLOAT_EQ(arrow.arrowPosition(), 1.0f);
  expectUnknownNameRefused(arrow);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(arrow, "arrowPosition", point);
  // Given the property's own name, the point can be refused for its type alone, and the position
  // must stay at the 1.0 set above.
  point.setName(ZamGetSymbol("arrowPosition", 1));
  EXPECT_FALSE(arrow.changeValue(point));
  EXPECT_FLOAT_EQ(arrow.arrowPosition(), 1.0f);
  // The line's end points still answer below the arrow's position.
  ZamValue from(ZamGetSymbol("from", 1));
  arrow.queryValue(from);
  auto* end = dynamic_cast<ZamPointValue*>(from.getObject());
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->point(), (ZamPoint{10, 40}));
}

// A panel file holds the arrow's place with a point and reads it back so, whatever the
// process's locale writes.
TEST(ZamArrowLineTest, ThePanelFileHoldsThePlaceWithAPointInAnyLocale) {
  // The name is copied into a string because a later setlocale call may overwrite the buffer
  // behind the returned pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr) << "the build generates fr_FR.UTF-8";
  GraphicsBoard b;
  ZamArrowLine arrow(&b.display, ZamPoint{10, 40}, ZamPoint{90, 40}, 0.25f);
  std::ostringstream out;
  ZamOutputFile writer(out, nullptr);
  writer.write({&arrow});
  EXPECT_NE(out.str().find(" 0.25 }"), std::string::npos) << out.str();
  std::istringstream in(out.str());
  ZamInputFile reader(&b.display, in, nullptr);
  std::vector<ZamGraphic*> objects = reader.readAll();
  // Writing and reading have both run under the French locale by now. It is put back before the
  // ASSERTs, which return early on failure and would otherwise leave it set for later tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(objects.size(), 1u);
  auto* back = dynamic_cast<ZamArrowLine*>(objects[0]);
  ASSERT_NE(back, nullptr);
  EXPECT_FLOAT_EQ(back->arrowPosition(), 0.25f);
  for (ZamGraphic* object : objects) delete object;
  EXPECT_TRUE(b.errors.lines.empty());
}

}  // namespace
