// A panel on a fresh headless window system with the menu classes
// registered: menu bars read from their panel-file form, input injected
// through the window system (so that the pointer grab routes it), and the
// items chosen recorded.
#pragma once

#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Chooses the look of the displays made while it lives.
struct LookSetting {
  explicit LookSetting(const char* look) {
    if (look != nullptr) setenv("ZAMLOOK", look, 1);
  }
  ~LookSetting() { unsetenv("ZAMLOOK"); }
};

// Virtual keys of the window system.
enum : int { kVkReturn = 0x0D, kVkAlt = 0x12, kVkEscape = 0x1B, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27 };
enum : int { kVkSpace = 0x20, kVkDown = 0x28, kVkF10 = 0x79 };

struct MenuPanel : LookSetting, GadgetPanel {
  // Wide enough for five titles.
  static constexpr int kBarWidth = 400;

  explicit MenuPanel(const char* look = nullptr) : LookSetting(look) {
    ZamMenuModuleInit();
    panel->resize(kBarWidth, kHeight);
    ZamDispatchPending();
  }

  struct Title {
    const char* label;
    std::vector<const char*> items;  // none: a title without drop-down
  };

  // The fields of a bar in the menu item form (flags bit 1 set).
  std::string barFields(const std::vector<Title>& titles, std::uint32_t flags = ZamAbstractMenu::kItemsRead) {
    std::ostringstream out;
    ZamOutputFile output(out, nullptr);
    out << "0 0 " << kBarWidth << " 20 F" << flags << " 0 " << titles.size();
    for (const Title& title : titles) {
      ZamMenuItem item;
      item.setLabel(title.label, true);
      if (!title.items.empty())
        item.setSubMenu(new ZamPopupMenu(display.get(), std::uint16_t(title.items.size()), title.items.data()), false);
      item.write(output);
    }
    return out.str();
  }
  ZamMenuBar* readBar(const std::string& fields) {
    std::istringstream in(fields);
    ZamInputFile input(display.get(), in, nullptr);
    return new ZamMenuBar(input, display->getDefaultPalette());
  }
  // Reads the bar into the panel and records what its drop-downs choose.
  ZamMenuBar* addBar(const std::vector<Title>& titles) {
    ZamMenuBar* bar = readBar(barFields(titles));
    panel->addObject("MenuBar", bar, false);
    for (std::uint16_t i = 0; i < bar->getItemsCount(); ++i)
      if (ZamPopupMenu* menu = bar->getItem(i)->getSubMenu()) record(menu);
    return bar;
  }
  // Every item of the menu and of its submenus reports its label when chosen.
  void record(ZamPopupMenu* menu) {
    for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
      ZamMenuItem* item = menu->getItem(i);
      item->setCallback(chose, ZamToWord(&chosen));
      if (ZamPopupMenu* sub = item->getSubMenu()) record(sub);
    }
  }
  static void chose(ZamGraphic* graphic, ZamWord data) {
    auto* menu = static_cast<ZamAbstractMenu*>(graphic);
    ZamMenuItem* item = menu->getItem(menu->getSelectedItemIndex());
    ZamFromWord<std::vector<std::string>>(data)->push_back(item && item->getLabel() ? item->getLabel() : "?");
  }

  // Input through the window system, on the screen.
  void inject(plat::InputEvent::Kind kind, int x, int y, int key = 0) {
    plat::InputEvent event;
    event.kind = kind;
    event.screen = {x, y};
    event.key = key;
    plat::windowSystem().postInput(event);
    ZamDispatchPending();
  }
  void press(int x, int y) { inject(plat::InputEvent::kButtonDown, x, y); }
  void release(int x, int y) { inject(plat::InputEvent::kButtonUp, x, y); }
  void drag(int x, int y) { inject(plat::InputEvent::kMouseMove, x, y); }
  void click(int x, int y) {
    press(x, y);
    release(x, y);
  }
  void type(int key) {
    inject(plat::InputEvent::kKeyDown, 0, 0, key);
    inject(plat::InputEvent::kKeyUp, 0, 0, key);
  }
  void altType(int key) {
    inject(plat::InputEvent::kKeyDown, 0, 0, kVkAlt);
    type(key);
    inject(plat::InputEvent::kKeyUp, 0, 0, kVkAlt);
  }
  bool warned(const std::string& text) const {
    for (const std::string& line : errors.lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static bool grabbed() { return plat::windowSystem().capture() != 0; }
  // The centre of an item of a shown menu, on the screen.
  static ZamPoint itemCentre(ZamAbstractMenu* menu, std::uint16_t index) {
    ZamRect rect;
    menu->itemBBox(index, rect, nullptr);
    ZamRect view{0, 0, 0, 0};
    if (menu->getHolder() != nullptr) menu->getHolder()->getGlobalBBox(view);
    return ZamPoint{view.x + rect.x + std::int32_t(rect.width / 2), view.y + rect.y + std::int32_t(rect.height / 2)};
  }

  std::vector<std::string> chosen;
};

// A gadget with a drop-down list hands the colours, the font, the palette and the
// thickness it is given on to the list.
template <class Gadget>
void expectTheDropDownFollowsTheGadget(Gadget& gadget, ZamDisplay& display) {
  ZamPopupMenu* list = gadget.getDropDown();
  ASSERT_NE(list, nullptr);
  ZamColor* blue = display.getColor("blue");
  ZamColor* yellow = display.getColor("yellow");
  gadget.setForeground(blue);
  EXPECT_EQ(list->getPalette()->foreground(), blue);
  gadget.setBackground(yellow);
  EXPECT_EQ(list->getPalette()->background(), yellow);
  ZamFont* font = display.getFont("courier", 14, 0);
  gadget.setFont(font);
  EXPECT_EQ(list->getPalette()->font(), font);
  ZamColor* red = display.getColor("red");
  ZamPalette* palette = display.getPalette(red, blue, nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  gadget.setPalette(palette);
  EXPECT_EQ(list->getPalette()->background(), red);
  EXPECT_EQ(list->getPalette()->foreground(), blue);
  std::uint16_t thicker = std::uint16_t(gadget.getThickness() + 2);
  gadget.setThickness(thicker);
  EXPECT_EQ(list->getThickness(), thicker);
}
