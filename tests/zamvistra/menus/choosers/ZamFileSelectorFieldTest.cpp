/*
 * Checks a text field that carries a browse button inside its right end: where text and button
 * lie, and what a mouse press on either one does. A press on the button arms it, and the release
 * runs the file browser at once, so a scripted answer must be queued between the two events.
 */
#include "zamvistra/menus/internal/ZamFileSelectorField.h"

#include "platform/ScratchDirectory.h"
#include "zamvistra/display/ScriptedAnswers.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/menus/MenuPanel.h"

#include <string>

namespace {

struct FieldPanel : GadgetPanel {
  FieldPanel() {
    // Comes before the field is built, as the module's set-up has to be in place for it.
    ZamMenuModuleInit();
    field = new ZamFileSelectorField(display.get(), "", ZamRect{10, 10, 150, 24}, 2);
    // The callback gets the counter's address as its data and adds one for each activation. The
    // panel must therefore stay where it was built for as long as the field can call back.
    field->addCallback(
        ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord data) { ++*reinterpret_cast<int*>(data); },
        ZamWord(&activations));
    panel->addObject("field", field, true);
    ZamDispatchPending();
  }
  ZamFileSelectorField* field = nullptr;
  int activations = 0;
};

}  // namespace

TEST(ZamFileSelectorFieldTest, TheTextKeepsClearOfTheButtonAtTheRightEnd) {
  FieldPanel p;
  ZamRect text;
  p.field->textBox(text);
  // The field spans x from 10 to 160. The button takes the last 17, starting at 143, and one
  // column stays free before it, which leaves 150 - 17 - 1 = 132 for the text.
  EXPECT_EQ(text, (ZamRect{10, 10, 132, 24}));
  EXPECT_EQ(p.field->buttonZone(), (ZamRect{143, 10, 17, 24}));
  // With 18, the button and the free column would leave a text width of 0.
  ZamFileSelectorField narrow(p.display.get(), "", ZamRect{0, 0, 18, 20}, 2);
  narrow.textBox(text);
  EXPECT_EQ(text.width, 18u) << "a field too narrow keeps its whole box";
  ZamBitmap* picture = ZamFileSelectorField::buttonBitmap(p.display.get());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(p.display->getBitmap(ZamFileSelectorField::kBitmapName), picture);
}

TEST(ZamFileSelectorFieldTest, APressOnTheButtonReleasedAnywhereOpensTheBrowserAndTakesThePath) {
  FieldPanel p;
  ScriptedAnswers answers;
  ScratchDirectory scratch;
  std::string link = scratch.write("paris.lsn", "x");
  // The button's edges belong to it.
  EXPECT_TRUE(p.send(ZamButtonDown, 1, 160, 34));
  // The press was at (160, 34), which is 10 + 150 and 10 + 24, the far corner of the box.
  EXPECT_TRUE(p.field->isPressed());
  ZamModalScript::pushFileName(link);
  EXPECT_TRUE(p.send(ZamButtonUp, 1, 100, 100));
  EXPECT_FALSE(p.field->isPressed());
  ASSERT_NE(p.field->getBrowser(), nullptr);
  EXPECT_EQ(std::string(p.field->getLabel()), link);
  // The cursor goes behind the last character of the new path.
  EXPECT_EQ(p.field->getCursorPosition(), p.field->getLength());
  EXPECT_EQ(p.activations, 1);
  // Cancelled: the text stays, nobody is told.
  p.send(ZamButtonDown, 1, 150, 20);
  ZamModalScript::pushCancel();
  p.send(ZamButtonUp, 1, 150, 20);
  EXPECT_EQ(std::string(p.field->getLabel()), link);
  EXPECT_EQ(p.activations, 1);
}

TEST(ZamFileSelectorFieldTest, AClickInTheTextEditsWithoutOpeningTheBrowser) {
  FieldPanel p;
  ScriptedAnswers answers;
  // 142 is the free column just left of the button, which starts at 143.
  p.send(ZamButtonDown, 1, 142, 20);
  p.send(ZamButtonUp, 1, 142, 20);
  EXPECT_FALSE(p.field->isPressed());
  EXPECT_EQ(p.field->getBrowser(), nullptr);
}
