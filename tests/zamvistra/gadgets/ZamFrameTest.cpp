#include "zamvistra/gadgets/ZamFrame.h"

#include "GadgetBoard.h"

TEST(ZamFrameTest, OnlyTheBorderAndTheTitleHit) {
  GadgetBoard b;
  ZamFrame frame(&b.display, "Titre", ZamRect{10, 10, 100, 60}, 1, 0, nullptr);
  std::uint32_t w = 0, h = 0;
  frame.titleSize(w, h);
  ASSERT_GT(w, 0u);
  std::int32_t top = 10 + std::int32_t(h / 2);
  std::int32_t titleX = 10 + std::int32_t(frame.titleOffset());
  const struct {
    ZamPoint point;
    bool hit;
  } cases[] = {
      {{60, 40}, false},                            // inside, away from the border
      {{10, 40}, true},                             // left side
      {{109, 40}, true},                            // right side
      {{60, 69}, true},                             // bottom
      {{100, top}, true},                           // top, lowered to the title's middle
      {{100, 10}, false},                           // above the top line, past the title
      {{titleX + 1, 12}, true},                     // in the title
      {{titleX + std::int32_t(w) + 1, 12}, false},  // just after the title
      {{5, 40}, false},                             // outside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    EXPECT_EQ(frame.contains(c.point, c.point, nullptr), c.hit);
  }
  // With a mnemonic only the title hits.
  ZamFrame marked(&b.display, "^Titre", ZamRect{10, 10, 100, 60}, 1, 0, nullptr);
  EXPECT_FALSE(marked.contains(ZamPoint{10, 40}, ZamPoint{10, 40}, nullptr));
  EXPECT_TRUE(marked.contains(ZamPoint{titleX + 1, 12}, ZamPoint{titleX + 1, 12}, nullptr));
}

TEST(ZamFrameTest, BothLooksDrawTheOutlineWithAGapForTheTitle) {
  const char* looks[] = {"windows", "win95"};
  for (const char* name : looks) {
    SCOPED_TRACE(name);
    GadgetBoard b(name);
    ZamFrame frame(&b.display, "Ti", ZamRect{10, 10, 100, 60}, 1, 0, nullptr);
    frame.draw(b.bitmap, nullptr, nullptr);
    std::uint32_t w = 0, h = 0;
    frame.titleSize(w, h);
    int top = 10 + int(h / 2);
    plat::ColorRef shadow = GadgetBoard::inkOf(b.look()->buttonShadow());
    EXPECT_EQ(b.at(10, 40), shadow);
    EXPECT_EQ(b.at(12, top), shadow);
    EXPECT_EQ(b.at(60, 40), plat::rgb(255, 255, 255));
    // The gap: the line stops before the title and goes on after it.
    int titleX = 10 + int(frame.titleOffset());
    EXPECT_NE(b.at(titleX - 1, top), shadow);
    EXPECT_EQ(b.at(titleX + int(w) + 4, top), shadow);
    if (std::string(name) == "win95") {
      EXPECT_EQ(b.at(11, 40), GadgetBoard::inkOf(b.look()->buttonHighlight()));
      EXPECT_EQ(b.at(108, 40), shadow);
    } else {
      EXPECT_EQ(b.at(109, 40), shadow);
    }
  }
}
