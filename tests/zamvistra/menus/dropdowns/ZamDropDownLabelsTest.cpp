/*
 * Checks the label handling that combo boxes and option menus have in common. One test reads label
 * lists from text and looks at the size and the warnings; the other puts both gadgets through the
 * same property calls and expects the same answers.
 */
#include "zamvistra/menus/internal/ZamDropDownLabels.h"

#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/menus/MenuBoard.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

TEST(ZamDropDownLabelsTest, AListIsReadUpToTheMostAPanelHolds) {
  MenuBoard b;
  // The count decides the size, not the text: 4096 with one quoted label still gives 4096 entries.
  // One more, 4097, is over the limit and gives an empty list and a warning.
  struct Case {
    std::uint32_t count;
    const char* text;
    std::size_t read;
    bool warned;
  } cases[] = {{2, "\"Nord\" \"Sud\"", 2, false}, {4096, "\"Nord\"", 4096, false}, {4097, "\"Nord\"", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // The board gathers errors over all the cases, so each case compares with the number it
    // started from.
    std::size_t warnings = b.errors.lines.size();
    std::istringstream in(c.text);
    ZamInputFile input(&b.display, in, nullptr);
    std::vector<std::string> labels = ZamDropDownLabels::read(input, c.count, "Liste");
    ASSERT_EQ(labels.size(), c.read);
    // The refused list is empty and has no first entry to look at.
    if (c.read != 0) {
      EXPECT_EQ(labels[0], "Nord");
    }
    EXPECT_EQ(b.errors.lines.size() > warnings, c.warned);
  }
}

TEST(ZamDropDownLabelsTest, ComboBoxesAndOptionMenusAnswerTheListAccessorsAlike) {
  MenuBoard b;
  const char* const bands[] = {"3 MHz", "7 MHz"};
  std::unique_ptr<ZamGraphic> gadgets[] = {
      std::make_unique<ZamComboBox>(&b.display, ZamRect{0, 0, 80, 22}, "", bands, 2),
      std::make_unique<ZamOptionMenu>(&b.display, ZamRect{0, 0, 80, 22}, 2, bands)};
  for (auto& gadget : gadgets) {
    SCOPED_TRACE(gadget->getClassInfo()->getName());
    ZamValue labels(ZamGetSymbol("labels", 1));
    const char* const three[] = {"10 MHz", "14 MHz", "21 MHz"};
    labels.setStringArray(3, three);
    EXPECT_TRUE(gadget->applyValue(labels));
    ZamValue count(ZamGetSymbol("count", 1));
    gadget->queryValue(count);
    EXPECT_EQ(count.toUInt(), 3u);
    // The count follows the labels, so even the value just read from the gadget is refused when it
    // is set.
    EXPECT_FALSE(gadget->applyValue(count));
    ZamValue read(ZamGetSymbol("labels", 1));
    gadget->queryValue(read);
    std::uint16_t n = 0;
    char** texts = read.toStringArray(&n);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(texts[2], "21 MHz");
    // The array belongs to the caller and is freed with the count it came with.
    ZamFreeStringArray(texts, n);
    ZamValue menu(ZamGetSymbol("subMenu", 1));
    gadget->queryValue(menu);
    EXPECT_NE(menu.getObject(), nullptr);
    EXPECT_FALSE(gadget->applyValue(menu));
  }
}
