// Where a text field puts its text, cursor and selection, on texts short and long.
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/gadgets/FieldPanel.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/fields/TextFieldWalk.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A field of a long text, scrolled to its cursor, with a selection, the cursor shown.
struct Showing {
  std::uint32_t alignment;
  int cursor, selectionStart, selectionEnd;
};

void show(ZamTextField& field, std::uint32_t alignment, int cursor, int selectionStart, int selectionEnd) {
  field.setAlignment(alignment);
  field.setFirstVisible(0);
  field.setCursorPosition(cursor);
  field.ensureVisible(cursor);
  field.setSelection(selectionStart, selectionEnd);
  field.setCursorShown(true, false);
}

// The pixels of an area that differ by more than a few levels in one of their colours:
// the coverage of a glyph's edge moves by a level or two with the other glyphs that the
// rasteriser fills in the same path, but a glyph missing or moved changes it by far more.
int unlikePixels(const GadgetBoard& a, const GadgetBoard& b, const ZamRect& r) {
  constexpr int kLevels = 8;
  int count = 0;
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x; x < r.right(); ++x) {
      const plat::ColorRef p = a.at(x, y), q = b.at(x, y);
      for (int shift : {0, 8, 16})
        if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > kLevels) {
          ++count;
          break;
        }
    }
  return count;
}

}  // namespace

TEST(ZamTextFieldLayoutTest, ScrollCursorAndPointerFollowTheStepByStepLayout) {
  GadgetBoard b("win95");
  textfieldwalk::expectTheFieldFollowsTheSteps(&b.display);
}

TEST(ZamTextFieldLayoutTest, AWiderFieldBringsBackTheHiddenCharactersThatFit) {
  GadgetBoard b("win95");
  textfieldwalk::expectAWiderFieldShowsWhatFits(&b.display);
}

// The widths the field keeps follow every change of its text and of its font.
TEST(ZamTextFieldLayoutTest, TheLayoutFollowsEditsAndAnotherFont) {
  FieldPanel p;
  auto* field = p.place(new ZamTextField(p.display.get(), "", ZamRect{10, 10, 150, 24}, 2));
  ZamFont* large = p.display->getFont("%Arial-20-B");
  ASSERT_NE(large, nullptr);
  ASSERT_NE(large, field->getPalette()->font());
  const std::string pasted = textfieldwalk::mixedText(90);
  p.display->putClipboard(pasted.c_str(), pasted.size());
  struct Step {
    const char* name;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"typed", [&] { p.typeText("WiW iWi"); }},
      {"pasted in the middle", [&] { p.key(ZamKeyLeftArrow), p.key(ZamKeyLeftArrow), p.key(22); }},
      {"typed at the start", [&] { p.key(ZamKeyHome), p.typeText("mmm"); }},
      {"deleted", [&] { p.key(ZamKeyRightArrow), p.key(ZamKeyDelete), p.key(ZamKeyBackSpace); }},
      {"a selection typed over", [&] { p.key(ZamKeyEnd, ZamShiftMask), p.typeText("@"); }},
      {"set", [&] { field->setLabel("iiii WWWW iiii WWWW iiii WWWW iiii WWWW"); }},
      {"set with the same start", [&] { field->setLabel("iiii WWWW iiii W.i"); }},
      {"in another font", [&] { field->setFont(large); }},
      {"read-only", [&] { field->setEditable(false); }},
      {"typed in the other font", [&] { field->setEditable(true), p.key(ZamKeyEnd), p.typeText("Wi"); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    field->ensureVisible(field->getCursorPosition());
    const ZamRect area = field->textArea(nullptr);
    for (int i = 0; i <= field->getLength(); ++i)
      ASSERT_EQ(field->cursorX(i, area), textfieldwalk::cursorX(*field, field->getFirstVisible(), i, area)) << i;
  }
}

// Of a long text only the characters in view are drawn: the area shows what a field
// wide enough to hold these characters, and some on each side, whole shows there.
TEST(ZamTextFieldLayoutTest, ALongTextShowsAsItsVisibleCharactersDrawnWhole) {
  const std::string text = textfieldwalk::mixedText(3000);
  const Showing cases[] = {
      {ZamTextField::kLeft, 3000, 2990, 3000},   {ZamTextField::kLeft, 1500, 1400, 1503},
      {ZamTextField::kLeft, 1500, 1497, 1600},   {ZamTextField::kRight, 0, 0, 7},
      {ZamTextField::kRight, 1500, 1490, 2000},  {ZamTextField::kCentre, 2000, 1000, 2997},
      {ZamTextField::kCentre, 3000, 2999, 3000},
  };
  for (const Showing& c : cases) {
    SCOPED_TRACE("alignment " + std::to_string(c.alignment) + ", cursor at " + std::to_string(c.cursor));
    GadgetBoard b("win95");
    ZamTextField field(&b.display, text.c_str(), ZamRect{10, 10, 100, 24}, 2);
    show(field, c.alignment, c.cursor, c.selectionStart, c.selectionEnd);
    field.draw(b.bitmap, nullptr, nullptr);
    const ZamRect area = field.textArea(nullptr);
    int first = 0, count = 0;
    field.visibleRange(first, count);
    const int kept = 40;  // more than the area holds
    const int from = field.isRightAnchored() ? std::max(first + count - kept, 0) : first;
    const int to = std::min(from + kept, first + count);
    const int x = field.cursorX(from, area);
    // Frameless, the other field's area starts 3 pixels into its box, and its baseline
    // is that of the first.
    GadgetBoard other("win95");
    ZamTextField whole(&other.display, text.substr(std::size_t(from), std::size_t(to - from)).c_str(),
                       ZamRect{x - 3, 10, 2000, 24}, 0);
    auto moved = [&](int index) { return index < 0 ? index : std::clamp(index - from, 0, to - from); };
    show(whole, ZamTextField::kLeft, moved(c.cursor), moved(c.selectionStart), moved(c.selectionEnd));
    ASSERT_EQ(whole.getFirstVisible(), 0);
    whole.draw(other.bitmap, nullptr, nullptr);
    // The other field fills its box from 2 pixels in.
    const int left = std::max(area.x, x - 1);
    const ZamRect compared{left, area.y, std::uint32_t(area.right() - left), area.height};
    EXPECT_EQ(unlikePixels(b, other, compared), 0);
  }
}

// A count kept in 16 bits would cut such a text or wrap its indexes round.
TEST(ZamTextFieldLayoutTest, ATextPastSixteenBitsIsKeptEditedAndWrittenWhole) {
  FieldPanel p;
  const std::string text = textfieldwalk::mixedText(40000);
  auto* field = p.place(new ZamTextField(p.display.get(), "", ZamRect{10, 10, 150, 24}, 2));
  field->setLabel(text.c_str());
  ASSERT_EQ(field->getLength(), 40000);
  const ZamRect area = field->textArea(nullptr);
  p.key(ZamKeyEnd);
  EXPECT_EQ(field->getCursorPosition(), 40000);
  EXPECT_GT(field->getFirstVisible(), 39900);
  EXPECT_LE(field->cursorX(40000, area), area.x + int(area.width));
  p.key(ZamKeyLeftArrow, ZamShiftMask);
  EXPECT_EQ(field->getSelectionStart(), 39999);
  EXPECT_EQ(field->getSelectionEnd(), 40000);
  p.typeText("Z");
  EXPECT_EQ(field->getLabel(), text.substr(0, 39999) + "Z");
  p.key(ZamKeyHome, ZamShiftMask);
  EXPECT_EQ(field->getSelectionStart(), 0);
  EXPECT_EQ(field->getSelectionEnd(), 40000);
  EXPECT_EQ(field->getFirstVisible(), 0);
  // The last word, chosen with the pointer: the click lands at the end of the text.
  p.key(ZamKeyEnd);
  p.send(ZamButtonDown, 1, field->cursorX(40000, area), 20);
  EXPECT_EQ(field->getCursorPosition(), 40000);
  p.send(ZamButtonUp, 1, field->cursorX(40000, area), 20, ZamLeftButtonMask);
  field->setFirstVisible(39000);
  const std::string form = written(*field);
  auto* read = readGadgetEntry<ZamTextField>(p, "ZamTextField", form.c_str(), "T");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getLabel(), text.substr(0, 39999) + "Z");
  EXPECT_EQ(read->getFirstVisible(), 39000);
}
