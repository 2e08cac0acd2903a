// A one-item menu whose item opens a one-item submenu, in a look, with the look's menu
// renderer that places the submenu: for the tests of where a cascade opens.
#pragma once

#include "zamvistra/menus/MenuBoard.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

struct CascadeBench {
  explicit CascadeBench(const char* look)
      : board(look),
        handler(
            dynamic_cast<ZamWindowsMenuItemLFHandler*>(board.display.getLookFeelHandler(ZamPopupMenu::classInfo()))),
        sub(&board.display, 1, labels),
        menu(&board.display, 1, labels) {
    menu.getItem(0)->setSubMenu(&sub, true);
    child = menu.getItem(0)->getSubMenu();
  }

  static constexpr const char* labels[] = {"Sub"};
  MenuBoard board;
  ZamWindowsMenuItemLFHandler* handler;  // none when the look has no such renderer
  ZamPopupMenu sub;
  ZamPopupMenu menu;
  ZamPopupMenu* child = nullptr;
};
