/*
 * Checks which key presses open the list of a combo box that can only be picked from, what the
 * opening key does next, and that the class survives writing, reading and copying. Most tests hand
 * a ZamEvent straight to the box through ComboPanel, so no window or keyboard focus is involved.
 * The last test shows the window and types through the keyboard instead, because it is about a
 * letter that a button of the same window also answers to.
 */
#include "GUI/common/ComboBox.h"

#include "GUI/GuiDisplay.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

// The tests count on this order: "Eau de mer" is entry 1 and the first with an E, "Sol humide" is
// entry 3, and no label begins with V.
const char* const kGrounds[] = {"Autres", "Eau de mer", "Eau douce", "Sol humide", "Sol moyen", "Sol sec"};

// A pick-only combo box of six ground types in a window of its own.
struct ComboPanel {
  explicit ComboPanel(bool editable = false) {
    host = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 300, 200}, 0, true, 0);
    combo = new ComboBox(d.display.get(), ZamRect{20, 20, 160, 22}, "Autres", kGrounds, 6);
    combo->setEditable(editable);
    host->addObject("GroundType", combo, false);
  }
  bool key(std::uint16_t code, std::uint16_t modifiers = 0, std::uint32_t type = ZamKeyDown) {
    ZamEvent event;
    event.type = type;
    event.detail = code;
    event.modifiers = modifiers;
    return combo->handleEvent(event);
  }
  // Declared before host, so the display is destroyed after the container that was built on it.
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> host;
  ComboBox* combo = nullptr;
};

}  // namespace

TEST(ComboBoxTest, InAPickOnlyBoxCharactersAndMovingKeysOpenTheListAndTheOthersKeepTheirMeaning) {
  struct Case {
    const char* what;
    std::uint16_t key;
    std::uint16_t modifiers;
    bool opens;
  };
  // The bare codes test both edges of the ranges that leave the list closed: 0x1FF and 0x214 open
  // it while 0x200 and 0x213 do not, and 0x242 does not while 0x243 does. For the modifiers,
  // Control alone keeps the list closed, but Control with Shift opens it.
  const Case cases[] = {
      {"letter", 's', 0, true},
      {"Shift letter", 'S', ZamShiftMask, true},
      {"Control Shift letter", 'S', ZamControlMask | ZamShiftMask, true},
      {"Control letter", 's', ZamControlMask, false},
      {"Alt letter", 's', ZamAltMask, false},
      {"modifier 0x400", 's', 0x400, false},
      {"modifier 0x4000", 's', 0x4000, false},
      {"Space", ' ', 0, true},
      {"Up", ZamKeyUpArrow, 0, true},
      {"Down", ZamKeyDownArrow, 0, true},
      {"Home", ZamKeyHome, 0, true},
      {"End", ZamKeyEnd, 0, true},
      {"Page Up", ZamKeyPageUp, 0, true},
      {"Page Down", ZamKeyPageDown, 0, true},
      {"Left", ZamKeyLeftArrow, 0, false},
      {"Right", ZamKeyRightArrow, 0, false},
      {"Delete", ZamKeyDelete, 0, false},
      {"below the function keys", 0x1FF, 0, true},
      {"first of the function range", 0x200, 0, false},
      {"F1", ZamKeyF1, 0, false},
      {"F19", 0x213, 0, false},
      {"past the function keys", 0x214, 0, true},
      {"Insert", ZamKeyInsert, 0, false},
      {"Help", ZamKeyHelp, 0, false},
      {"Caps Lock", ZamKeyCapsLock, 0, false},
      {"last of the lock range", 0x242, 0, false},
      {"past the lock range", 0x243, 0, true},
      {"BackSpace", ZamKeyBackSpace, 0, false},
      {"Tab", ZamKeyTab, 0, false},
      {"Clear", ZamKeyClear, 0, false},
      {"Return", ZamKeyReturn, 0, false},
      {"Pause", ZamKeyPause, 0, false},
      {"Scroll Lock", ZamKeyScrollLock, 0, false},
      {"Escape", ZamKeyEscape, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComboPanel p;
    ZamEvent event;
    event.type = ZamKeyDown;
    event.detail = c.key;
    event.modifiers = c.modifiers;
    // Asked before the key is handled, since the answer depends on the list still being closed:
    // once it is open, the same Down key gets false.
    EXPECT_EQ(p.combo->opensListOn(event), c.opens);
    p.key(c.key, c.modifiers);
    // Space opens the list of a pick-only box through the base as well.
    if (c.key != ' ') {
      EXPECT_EQ(p.combo->isListShown(), c.opens);
    }
    p.combo->hideList();
  }
}

TEST(ComboBoxTest, TheOpeningKeyActsInTheListAndADownKeyOfAnOpenListIsTheBasesAgain) {
  ComboPanel p;
  EXPECT_TRUE(p.key(ZamKeyDownArrow));
  // A key that only opened the list would leave entry 0, "Autres", selected; entry 1 shows that
  // the same press was also acted on by the list.
  ASSERT_TRUE(p.combo->isListShown());
  // The list opened on "Autres" and the key moved its selection on to the next label.
  EXPECT_EQ(p.combo->getList()->getFirstSelectedItem(), 1);
  ZamEvent down;
  down.type = ZamKeyDown;
  down.detail = ZamKeyDownArrow;
  EXPECT_FALSE(p.combo->opensListOn(down));
}

TEST(ComboBoxTest, AnEditableBoxOrAKeyUpOpensNothingThroughTheClass) {
  {
    // An editable box is tried with a letter and with Down, which both open the list of a
    // pick-only box.
    ComboPanel editable(true);
    editable.key('s');
    EXPECT_FALSE(editable.combo->isListShown());
    editable.key(ZamKeyDownArrow);
    EXPECT_FALSE(editable.combo->isListShown());
  }
  ComboPanel pick;
  // The same letter opens this box when pressed, so only the event type can keep the list closed
  // here.
  pick.key('s', 0, ZamKeyUp);
  EXPECT_FALSE(pick.combo->isListShown());
}

TEST(ComboBoxTest, TheClassIsRegisteredByNameAndReadBackFromItsPanelForm) {
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find("ComboBox");
  ASSERT_NE(record, nullptr);
  // The lookup by name and the class itself must give one and the same record, whose superclass
  // link leads to the toolkit's scrolled combo box.
  EXPECT_EQ(record, ComboBox::classInfo());
  EXPECT_EQ(record->getSuperclass(), ZamScrolledComboBox::classInfo());
  ComboPanel p;
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  p.combo->write(output);
  std::istringstream in(out.str());
  ZamInputFile input(p.d.display.get(), in, nullptr);
  // The factory returns a plain ZamGraphic, so the cast below is what proves that a ComboBox was
  // built and not its base class. The count and label 3 then show that the entries came through
  // the text form.
  std::unique_ptr<ZamGraphic> read(record->getReadFactory()(input, p.d.display->getDefaultPalette()));
  auto* again = dynamic_cast<ComboBox*>(read.get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getCount(), 6);
  EXPECT_STREQ(again->getLabel(3), "Sol humide");
  // A copy made by the base class alone would lose the derived type and fail this cast.
  std::unique_ptr<ZamGraphic> twin(p.combo->copy());
  EXPECT_NE(dynamic_cast<ComboBox*>(twin.get()), nullptr);
}

// A letter typed in a pick-only box stays with its list when no label begins with it:
// it never presses the window's button whose underlined letter it is, whether the list
// was closed (the letter opens it) or already open.
TEST(ComboBoxTest, ALetterNoLabelBeginsWithNeverPressesAButtonOfTheWindow) {
  for (bool openFirst : {false, true}) {
    SCOPED_TRACE(openFirst ? "list already open" : "list closed");
    ComboPanel p;
    auto* validate = new ZamButton(p.d.display.get(), "^Valider", ZamRect{20, 120, 80, 24}, 2);
    p.host->addObject("Validate", validate, false);
    int pressed = 0;
    // The callback data is the address of pressed, which the callback turns back into a pointer to
    // count each press.
    validate->setCallback(
        ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord count) { ++*reinterpret_cast<int*>(count); },
        ZamWord(&pressed));
    // The window is put up and its pending events are handled before the box takes the focus, so
    // that the typed letters reach a live window.
    p.host->show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    p.host->setFocus(p.combo);
    if (openFirst) {
      // E selects "Eau de mer", entry 1, which proves that the open list is taking the letters
      // before V is typed.
      typed::type('E');
      ASSERT_TRUE(p.combo->isListShown());
      EXPECT_EQ(p.combo->getList()->getFirstSelectedItem(), 1);
    }
    typed::type('V');
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(p.combo->isListShown());
    p.combo->hideList();
  }
}
