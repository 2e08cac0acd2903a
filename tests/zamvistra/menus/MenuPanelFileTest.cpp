// A panel with a menu bar, combo boxes and an option menu written to its
// file form, read back into a new panel and driven with keys and the pointer.
#include "MenuPanel.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/menus/internal/ZamComboBox.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include <map>
#include <sstream>

namespace {

const std::vector<MenuPanel::Title> kTitles = {
    {"^Fichier", {"^Ouvrir", "^Quitter"}},
    {"^Liaison", {"^Calculer"}},
    {"^Donn\xE9"
     "es",
     {"^Stations"}},
    {"^Param\xE8tres", {"^Options"}},
    {"^Aide", {"\xC0 ^propos"}},
};
const char* const kModes[] = {"CW", "SSB", "AM"};
const char* const kBands[] = {"7 MHz", "14 MHz"};

std::map<std::string, std::vector<std::string>> calls;

void onCall(ZamGraphic* graphic, ZamWord) {
  std::string what;
  if (auto* menu = dynamic_cast<ZamAbstractMenu*>(graphic)) {
    ZamMenuItem* item = menu->getItem(menu->getSelectedItemIndex());
    calls["menu"].push_back(item && item->getLabel() ? item->getLabel() : "?");
    return;
  } else if (auto* combo = dynamic_cast<ZamComboBox*>(graphic)) {
    what = combo->getLabel();
  } else if (auto* option = dynamic_cast<ZamOptionMenu*>(graphic)) {
    what = std::to_string(option->getSelected());
  }
  calls[graphic->getName() ? graphic->getName() : "?"].push_back(what);
}

// The panel's file text, made once from objects built here.
std::string panelText() {
  MenuPanel source("windows");
  ZamMenuBar* bar = source.readBar(source.barFields(kTitles));
  for (std::uint16_t i = 0; i < bar->getItemsCount(); ++i)
    if (ZamPopupMenu* menu = bar->getItem(i)->getSubMenu())
      for (std::uint16_t j = 0; j < menu->getItemsCount(); ++j)
        menu->getItem(j)->setCallbackName(ZamGetSymbol("onMenu", 1));
  source.panel->addObject("MenuBar", bar, false);
  ZamSymbol* generic = ZamGraphicSymbols::get().genericCallback;
  auto* mode = new ZamComboBox(source.display.get(), ZamRect{10, 40, 120, 24}, "CW", kModes, 3, 1);
  mode->setCallback(generic, ZamGetSymbol("onMode", 1), nullptr);
  source.panel->addObject("Mode", mode, false);
  auto* pick = new ZamComboBox(source.display.get(), ZamRect{10, 80, 120, 24}, "AM", kModes, 3, 1);
  pick->setEditable(false);
  pick->setCallback(generic, ZamGetSymbol("onPick", 1), nullptr);
  source.panel->addObject("Pick", pick, false);
  auto* band = new ZamOptionMenu(source.display.get(), ZamRect{200, 40, 120, 24}, 2, kBands, 2);
  band->setCallback(generic, ZamGetSymbol("onBand", 1), nullptr);
  source.panel->addObject("Band", band, false);
  std::ostringstream out;
  source.panel->write(out, "Sun Dec 13 05:00:00 2026");
  return out.str();
}

// The file text is made before the panel: making it opens a window system of its own.
struct PanelText {
  std::string text = panelText();
};

struct FilePanel : PanelText, MenuPanel {
  FilePanel() : MenuPanel("windows") {
    calls.clear();
    for (const char* name : {"onMenu", "onMode", "onPick", "onBand"})
      panel->getHolder()->registerCallback(name, onCall);
    std::istringstream in(text);
    read = panel->read(in);
    bar = dynamic_cast<ZamMenuBar*>(panel->getObject("MenuBar"));
    mode = dynamic_cast<ZamComboBox*>(panel->getObject("Mode"));
    pick = dynamic_cast<ZamComboBox*>(panel->getObject("Pick"));
    band = dynamic_cast<ZamOptionMenu*>(panel->getObject("Band"));
  }
  bool read = false;
  ZamMenuBar* bar = nullptr;
  ZamComboBox* mode = nullptr;
  ZamComboBox* pick = nullptr;
  ZamOptionMenu* band = nullptr;
};

}  // namespace

TEST(MenuPanelFileTest, ThePanelComesBackFromItsFileUnchanged) {
  FilePanel p;
  ASSERT_TRUE(p.read);
  ASSERT_NE(p.bar, nullptr);
  ASSERT_NE(p.mode, nullptr);
  ASSERT_NE(p.pick, nullptr);
  ASSERT_NE(p.band, nullptr);
  EXPECT_EQ(p.bar->getItemsCount(), 5);
  EXPECT_TRUE(p.mode->isEditable());
  EXPECT_FALSE(p.pick->isEditable());
  std::ostringstream out;
  p.panel->write(out, "Sun Dec 13 05:00:00 2026");
  EXPECT_EQ(out.str(), p.text);
}

TEST(MenuPanelFileTest, TheReadPanelIsDrivenWithKeysAndThePointer) {
  FilePanel p;
  ASSERT_TRUE(p.read && p.bar && p.mode && p.pick && p.band);
  // The menu bar from the keyboard, the item's callback found by name.
  p.type(kVkF10);
  p.type(kVkDown);
  p.type(kVkDown);
  p.type(kVkReturn);
  EXPECT_EQ(calls["menu"], (std::vector<std::string>{"^Quitter"}));
  EXPECT_FALSE(p.grabbed());
  // The editable combo box from its arrow, then a label.
  ZamRect arrow = p.mode->arrowBox();
  p.click(arrow.x + 3, arrow.y + 3);
  ASSERT_TRUE(p.mode->getDropDown()->isMapped());
  p.wait(1000);
  ZamPoint am = MenuPanel::itemCentre(p.mode->getDropDown(), 2);
  p.click(am.x, am.y);
  EXPECT_STREQ(p.mode->getLabel(), "AM");
  // The read-only one from the keyboard: Space opens, Escape keeps the text.
  p.panel->setFocus(p.pick, false);
  p.type(' ');
  ASSERT_TRUE(p.pick->getDropDown()->isMapped());
  p.type(kVkDown);
  p.type(kVkEscape);
  EXPECT_FALSE(p.pick->getDropDown()->isMapped());
  EXPECT_STREQ(p.pick->getLabel(), "AM");
  // The option menu with a press, a drag and a release.
  p.press(230, 50);
  p.wait(1000);
  ZamPoint second = MenuPanel::itemCentre(p.band->getDropDown(), 1);
  p.drag(second.x, second.y);
  p.release(second.x, second.y);
  EXPECT_EQ(p.band->getSelected(), 1);
  EXPECT_EQ(calls["Mode"], (std::vector<std::string>{"AM"}));
  EXPECT_TRUE(calls["Pick"].empty());
  EXPECT_EQ(calls["Band"], (std::vector<std::string>{"1"}));
  EXPECT_FALSE(p.grabbed());
}
