/*
 * Checks how a drawing visual is picked from a server's list and how a 24-bit colour word becomes
 * a pixel of it. The constants at the top are sample visuals that both tables draw on. The first
 * test passes lists of them to choose with a default id and compares the id found at the returned
 * index. The second builds an X11Visual from three masks alone, so class, depth and id play no
 * part there.
 */
#include "platform/x11/X11Visual.h"

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros clash with its names.
#include <X11/X.h>

#include <optional>
#include <vector>

namespace {

using plat::X11Visual;

// Visuals as X servers offer them: the ids are the rows' own.
const X11Visual::Offered kTrue24{0x21, TrueColor, 24, 0xFF0000, 0xFF00, 0xFF};
const X11Visual::Offered kTrue16{0x22, TrueColor, 16, 0xF800, 0x7E0, 0x1F};
const X11Visual::Offered kTrue30Bgr{0x23, TrueColor, 30, 0x3FF, 0xFFC00, 0x3FF00000};
// Red sits in the lowest three bits and blue has only two, so neither mask order nor equal widths
// can be assumed.
const X11Visual::Offered kTrue8{0x24, TrueColor, 8, 0x7, 0x38, 0xC0};
// The masks equal those of kTrue24; only the depth of 32 shows the eight bits that no mask covers.
const X11Visual::Offered kArgb32{0x25, TrueColor, 32, 0xFF0000, 0xFF00, 0xFF};
const X11Visual::Offered kPseudo8{0x26, PseudoColor, 8, 0, 0, 0};
const X11Visual::Offered kStaticGray8{0x27, StaticGray, 8, 0, 0, 0};
const X11Visual::Offered kGrayScale8{0x28, GrayScale, 8, 0, 0, 0};
const X11Visual::Offered kStaticColor8{0x29, StaticColor, 8, 0x7, 0x38, 0xC0};
// Has the depth and masks of kTrue24, so only the class can rule it out.
const X11Visual::Offered kDirect24{0x2A, DirectColor, 24, 0xFF0000, 0xFF00, 0xFF};

TEST(X11VisualTest, TheDefaultTrueColorVisualElseTheDeepestElseNone) {
  struct Case {
    const char* name;
    std::vector<X11Visual::Offered> offered;
    unsigned long defaultId;
    // Empty when no offered visual is acceptable.
    std::optional<unsigned long> chosen;
  };
  const Case cases[] = {
      {"a 24-bit screen", {kTrue24, kDirect24, kArgb32}, kTrue24.id, kTrue24.id},
      {"a 16-bit screen", {kTrue16, kArgb32}, kTrue16.id, kTrue16.id},
      {"a 30-bit screen, blue in the high bits", {kTrue30Bgr, kArgb32}, kTrue30Bgr.id, kTrue30Bgr.id},
      {"a 24-bit default beside a deeper TrueColor visual", {kTrue30Bgr, kTrue24}, kTrue24.id, kTrue24.id},
      {"a 16-bit default beside a deeper TrueColor visual", {kTrue24, kTrue16, kArgb32}, kTrue16.id, kTrue16.id},
      {"a palette default beside TrueColor visuals", {kPseudo8, kTrue8, kTrue24}, kPseudo8.id, kTrue24.id},
      {"a palette default beside a small TrueColor visual", {kPseudo8, kStaticGray8, kTrue8}, kPseudo8.id, kTrue8.id},
      {"a DirectColor default beside a TrueColor visual", {kDirect24, kTrue16}, kDirect24.id, kTrue16.id},
      {"no TrueColor visual", {kPseudo8, kStaticGray8, kGrayScale8, kStaticColor8, kDirect24}, kPseudo8.id, {}},
      {"only a visual with an alpha channel", {kPseudo8, kArgb32}, kPseudo8.id, {}},
      {"no visual at all", {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::size_t> chosen = X11Visual::choose(c.offered, c.defaultId);
    // ASSERT rather than EXPECT: a mismatch leaves the test here, before an empty c.chosen could
    // be dereferenced below.
    ASSERT_EQ(chosen.has_value(), c.chosen.has_value());
    if (chosen) {
      EXPECT_EQ(c.offered[*chosen].id, *c.chosen);
    }
  }
}

// Each colour rounded to the nearest value its bits hold; a word of the store is its own
// pixel only on a visual of the store's layout.
TEST(X11VisualTest, APixelHoldsEachColourInItsOwnBits) {
  struct Case {
    const char* name;
    X11Visual::Offered visual;
    std::uint32_t word;
    unsigned long pixel;
  };
  // Grey 0x80 is 128: 128 * 31 / 255 = 15.6 gives 16 in five bits, 128 * 63 / 255 = 31.6 gives 32
  // in six, and 128 * 1023 / 255 = 513.5 gives 514 in ten. Green 3 gives 3 * 63 / 255 = 0.74, so
  // 1, where dropping the low two bits would give 0.
  const Case cases[] = {
      {"24 bits, white", kTrue24, 0xFFFFFF, 0xFFFFFF},
      {"24 bits, a mixed colour", kTrue24, 0x12C863, 0x12C863},
      {"16 bits, white", kTrue16, 0xFFFFFF, 0xFFFF},
      {"16 bits, red", kTrue16, 0xFF0000, 0xF800},
      {"16 bits, grey", kTrue16, 0x808080, (16ul << 11) | (32ul << 5) | 16ul},
      {"16 bits, a low green rounded up", kTrue16, 0x000300, 1ul << 5},
      {"15 bits, red", X11Visual::Offered{0, TrueColor, 15, 0x7C00, 0x3E0, 0x1F}, 0xFF0000, 0x7C00},
      {"30 bits, blue high, red", kTrue30Bgr, 0xFF0000, 0x3FF},
      {"30 bits, blue high, blue", kTrue30Bgr, 0x0000FF, 0x3FF00000},
      {"30 bits, blue high, grey", kTrue30Bgr, 0x808080, (514ul << 20) | (514ul << 10) | 514ul},
      {"8 bits, red low, green", kTrue8, 0x00FF00, 0x38},
      {"8 bits, red low, black", kTrue8, 0x000000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const X11Visual visual(c.visual.redMask, c.visual.greenMask, c.visual.blueMask);
    EXPECT_EQ(visual.pixelOf(c.word), c.pixel);
    // True just for the kTrue24 rows, whose expected pixel equals the word.
    EXPECT_EQ(visual.holdsStoreWords(), c.visual.redMask == 0xFF0000 && c.visual.blueMask == 0xFF);
  }
}

}  // namespace
