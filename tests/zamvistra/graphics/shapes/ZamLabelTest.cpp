#include "zamvistra/graphics/shapes/ZamLabel.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelTextFixture.h"
#include "zamvistra/graphics/internal/ZamFilledLabel.h"

#include <sstream>
#include <string>

namespace {

TEST(ZamLabelTest, TheBoxIsCentredOnThePoint) {
  GraphicsBoard b;
  ZamLabel label(&b.display, ZamPoint{60, 40}, "Azimut", b.red);
  ZamFont* font = b.red->font();
  ZamRect box;
  label.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, std::uint32_t(font->stringWidth("Azimut")));
  EXPECT_EQ(box.height, std::uint32_t(font->ascent() + font->descent()));
  EXPECT_EQ(box.x, 60 - std::int32_t(box.width / 2));
  EXPECT_EQ(box.y, 40 - std::int32_t(box.height / 2));
  EXPECT_GT(box.width, 10u);
}

TEST(ZamLabelTest, InkLandsInsideTheBox) {
  GraphicsBoard b;
  ZamLabel label(&b.display, ZamPoint{60, 40}, "HHHH", b.red);
  label.draw(b.bitmap, nullptr, nullptr);
  ZamRect box, ink = b.ink();
  label.boundingBox(box, nullptr);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.x, box.x);
  EXPECT_LE(ink.right(), box.right());
  EXPECT_GE(ink.y, box.y);
  EXPECT_LE(ink.bottom(), box.bottom());
  EXPECT_GT(ink.width, box.width / 2);
}

TEST(ZamLabelTest, EmptyAndNullTexts) {
  GraphicsBoard b;
  ZamLabel none(&b.display, ZamPoint{5, 6}, nullptr, b.red);
  ZamRect box;
  none.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{5, 6, 1, 1}));
  none.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.ink().isEmpty());
  none.setLabel(nullptr);
  ASSERT_NE(none.getLabel(), nullptr);
  EXPECT_STREQ(none.getLabel(), "");
  none.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, 0u);
  EXPECT_EQ(box.height, std::uint32_t(b.red->font()->ascent() + b.red->font()->descent()));
}

TEST(ZamLabelTest, ZoomMovesTheLabelButKeepsItsSize) {
  GraphicsBoard b;
  ZamLabel label(&b.display, ZamPoint{20, 20}, "Nord", b.red);
  EXPECT_FALSE(label.zoomable());
  ZamTransformer zoom(3, 0, 0, 3, 0, 0);
  ZamRect plain, zoomed;
  label.boundingBox(plain, nullptr);
  label.boundingBox(zoomed, &zoom);
  EXPECT_EQ(zoomed.width, plain.width);
  EXPECT_EQ(zoomed.x + std::int32_t(zoomed.width / 2), 60);
  label.scale(5, 5);  // about the box's corner: the centre moves, the size stays
  ZamRect scaled;
  label.boundingBox(scaled, nullptr);
  EXPECT_EQ(scaled.width, plain.width);
}

TEST(ZamLabelTest, TheLabelAccessorChangesTheTextAndSize) {
  GraphicsBoard b;
  ZamLabel label(&b.display, ZamPoint{20, 20}, "a", b.red);
  ZamValue text("label");
  text = "much longer text";
  EXPECT_TRUE(label.changeValue(text));
  EXPECT_STREQ(label.getLabel(), "much longer text");
  ZamValue read("label");
  label.queryValue(read);
  EXPECT_STREQ(read.toString(), "much longer text");
  label.setLabel("short");  // the buffer is reused
  EXPECT_STREQ(label.getLabel(), "short");
  ZamRect box;
  label.boundingBox(box, nullptr);
  EXPECT_EQ(box.width, std::uint32_t(b.red->font()->stringWidth("short")));
}

TEST(ZamLabelTest, PropertiesReadSetAndReadAgain) {
  PanelBoard p;
  auto* label = new ZamLabel(p.display.get(), ZamPoint{40, 30}, "a", p.red);
  expectAccessorsInOrder(*label, {"label"});
  expectPropertiesRoundTrip(*label, p.display.get(), {{"label", "loose"}});
  // Set through its holder, the label is drawn again at its new size: the
  // longer text inks the panel to the left of the shorter one's box.
  p.container->addObject("caption", label, true);
  ZamDispatchPending();
  ZamRect shorter, longer;
  label->boundingBox(shorter, nullptr);
  expectPropertiesRoundTrip(*label, p.display.get(), {{"label", "much longer text"}});
  ZamDispatchPending();
  label->boundingBox(longer, nullptr);
  EXPECT_EQ(longer.width, std::uint32_t(p.red->font()->stringWidth("much longer text")));
  auto inkedLeftOfShorter = [&] {
    for (int x = longer.x; x < shorter.x; ++x)
      for (int y = longer.y; y < longer.bottom(); ++y)
        if (p.inked(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(inkedLeftOfShorter());
  // Applied outside a change of values, the setting still goes through the
  // holder, which erases the longer text.
  ZamValue shortText("label");
  shortText = "loose";
  EXPECT_TRUE(label->applyValue(shortText));
  ZamDispatchPending();
  EXPECT_FALSE(inkedLeftOfShorter());
  // Every value converts to a text, so no type is refused; a name that is
  // none of the label's is.
  expectUnknownNameRefused(*label);
  // The palette's properties still answer below the label's.
  EXPECT_EQ(queriedText(*label, "lineWidth"), "0");
}

TEST(ZamLabelTest, FilledLabelsPaintTheirBackground) {
  GraphicsBoard b;
  ZamPalette* onBlue = b.palette("blue", "white");
  ZamFilledLabel label(&b.display, ZamPoint{60, 40}, "    ", onBlue);  // blanks: no glyph ink
  label.draw(b.bitmap, nullptr, nullptr);
  ZamRect box;
  label.boundingBox(box, nullptr);
  int blue = 0;
  for (int y = box.y; y < box.bottom(); ++y)
    for (int x = box.x; x < box.right(); ++x) blue += b.at(x, y) == DrawingDisplay::rgbOf("blue");
  EXPECT_GT(box.width, 4u);
  EXPECT_GE(blue, int(box.width * (box.height - 1)));  // the port paints the text cell
  EXPECT_FALSE(b.inked(box.x - 2, box.y));
  onBlue->unLock();
}

const char* const kNoPalettePanelHead =
    "// Zam Version: 3.0\n// File generated: Wed Mar 04 09:19:17 1998\n"
    "// Creator class: ZamContainerOutput\nPalettes 0\n";

std::string labelEntry(std::size_t length) { return "{ 0 0 ZamLabel 10 20 \"" + std::string(length, 'x') + "\" } 0\n"; }

// A label is read up to its longest text; one character more refuses the entry.
TEST(ZamLabelTest, APanelLabelIsBoundedWhenRead) {
  {
    PanelBoard b;  // one board at a time: the refused entry below makes its own
    std::istringstream in(std::string(kNoPalettePanelHead) + "ZamObjects 1\n" + labelEntry(ZamLabel::kLongestLabel));
    ASSERT_TRUE(b.container->read(in));
    auto* label = dynamic_cast<ZamLabel*>(b.container->getObjects().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getLabel()).size(), ZamLabel::kLongestLabel);
  }
  EXPECT_EQ(firstRefusedEntryReport(kNoPalettePanelHead, labelEntry(ZamLabel::kLongestLabel + 1).c_str()),
            "E:ZamInput::readObjectBlock: No Object.");
}

}  // namespace
