#include "zamvistra/graphics/internal/ZamArrowLine.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/graphics/GraphicsBoard.h"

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

}  // namespace
