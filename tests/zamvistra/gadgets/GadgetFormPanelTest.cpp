// A form read from a panel file (fields, a bounded number field, a toggle
// and a notebook of two pages read from their own files) filled in with the
// keyboard alone.
#include "../../platform/ScratchDirectory.h"
#include "FieldPanel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include <sstream>

namespace {

// Builds a form whose notebook takes its pages from files in a scratch directory, then walks it by
// keys alone, from the name through the distance and the toggle into the second page. Each step
// relies on the focus left by the one before, so the order of the keys matters. The values are
// checked at the end, once all the typing is done.
const char* const kHeader = "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n";

std::string pageFile(const char* name, const char* text) {
  return std::string(kHeader) + "ZamObjects 1\n{ 0 0 ZamTextField 5 5 120 22 F6 2 1 -1 0 \"" + text + "\" } 32 \"" +
         name + "\"\nEOF\n";
}

}  // namespace

TEST(GadgetFormPanelTest, AFormIsFilledInWithTheKeyboardAlone) {
  ScratchDirectory dir;
  // The page files are written before the form is put together, because the form's notebook entry
  // holds the paths that write returns.
  std::string first = dir.write("emetteur.zam", pageFile("puissance", ""));
  std::string second = dir.write("recepteur.zam", pageFile("bruit", ""));
  std::string form =
      std::string(kHeader) + "ZamObjects 4\n" + "{ 0 0 ZamTextField 10 2 150 22 F6 2 1 20 0 \"\" } 32 \"nom\"\n" +
      "{ 1 0 ZamNumberField 10 26 150 22 F6 2 1 -1 0 \"0\" . , 6 0 0 20000 } 32 \"distance\"\n" +
      "{ 2 0 ZamToggle 10 50 150 20 F1 0 1 2 0 0 0 Y \"^Nuit\" } 32 \"nuit\"\n" +
      "{ 3 0 ZamNotebook 10 72 180 46 2 2\n\"^Emetteur\" \"\" 1 48830 48830 48830 \"" + first +
      "\"\n\"^Recepteur\" \"\" 1 48830 48830 48830 \"" + second + "\"\n0 0 4 0 0 4 1 2 2 2 2 } 32 \"pages\"\nEOF\n";
  FieldPanel p;
  std::istringstream in(form);
  ASSERT_TRUE(p.panel->read(in));
  auto* name = dynamic_cast<ZamTextField*>(p.panel->getObject("nom"));
  auto* distance = dynamic_cast<ZamNumberField*>(p.panel->getObject("distance"));
  auto* night = dynamic_cast<ZamToggle*>(p.panel->getObject("nuit"));
  auto* notebook = dynamic_cast<ZamNotebook*>(p.panel->getObject("pages"));
  ASSERT_TRUE(name && distance && night && notebook);
  p.panel->setFocus(name);
  p.typeText("Brest");
  p.key(ZamKeyTab);
  ASSERT_EQ(p.panel->getFocus(), distance);
  // Out of bounds: refused with the bell, the focus stays.
  int bells = p.beeps();
  p.typeText("25000");
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.beeps(), bells + 1);
  EXPECT_EQ(p.panel->getFocus(), distance);
  // These two keys have to clear the refused 25000 before the new digits are typed, otherwise the
  // 12500 checked at the end could not come out.
  p.key(1);
  p.key(11);
  p.typeText("12500");
  // 12500 lies within the 0 to 20000 of the distance entry, so the same key that was refused for
  // 25000 now moves the focus on.
  p.key(ZamKeyReturn);
  EXPECT_EQ(p.panel->getFocus(), night);
  p.key(' ');
  EXPECT_TRUE(night->getState());
  p.key(ZamKeyTab);
  ASSERT_EQ(p.panel->getFocus(), notebook);
  p.key(ZamKeyRightArrow);
  EXPECT_EQ(notebook->getSelectedPageIndex(), 1);
  // The selected page's view is a container with its own objects and focus, so bruit is looked up
  // there and not in the panel.
  auto* page = dynamic_cast<ZamGadgetContainer*>(notebook->getSelectedPage()->peekView());
  ASSERT_NE(page, nullptr);
  auto* noise = dynamic_cast<ZamTextField*>(page->getObject("bruit"));
  ASSERT_NE(noise, nullptr);
  p.key(ZamKeyTab);
  EXPECT_EQ(page->getFocus(), noise);
  // The page's view has the keyboard now: keys reach it through its own input.
  for (const char* c = "-140"; *c; ++c) {
    ZamEvent key;
    key.type = ZamKeyDown;
    key.detail = std::uint16_t(*c);
    page->takeInput(key);
    key.type = ZamKeyUp;
    page->takeInput(key);
  }
  EXPECT_STREQ(name->getLabel(), "Brest");
  // Starts as true so that the check below proves getIntValue cleared it.
  bool error = true;
  EXPECT_EQ(distance->getIntValue(error), 12500);
  EXPECT_FALSE(error);
  EXPECT_STREQ(noise->getLabel(), "-140");
}
