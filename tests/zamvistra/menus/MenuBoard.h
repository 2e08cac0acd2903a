// A display with a drawing bitmap for menus, the menu classes registered,
// and helpers to write and read items and menus as panel files hold them.
#pragma once

#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <memory>
#include <sstream>
#include <string>

struct MenuBoard : GadgetBoard {
  // more: further lines of the display's settings.
  explicit MenuBoard(const std::string& look = "", const std::string& more = "") : GadgetBoard(look, more) {
    ZamMenuModuleInit();
  }

  // The item's form in a panel file.
  static std::string writtenItem(const ZamMenuItem& item) {
    std::ostringstream out;
    ZamOutputFile output(out, nullptr);
    item.write(output);
    return out.str();
  }
  // One item read from its form; ok tells whether the stream held.
  std::unique_ptr<ZamMenuItem> readItem(const std::string& text, bool* ok = nullptr) {
    std::istringstream in(text);
    ZamInputFile input(&display, in, nullptr);
    auto item = std::make_unique<ZamMenuItem>(input, display.getDefaultPalette());
    if (ok) *ok = bool(in);
    return item;
  }
  // A popup menu read from its class fields.
  std::unique_ptr<ZamPopupMenu> readMenu(const std::string& fields, std::string* rest = nullptr) {
    std::istringstream in(fields);
    ZamInputFile input(&display, in, nullptr);
    auto menu = std::make_unique<ZamPopupMenu>(input, display.getDefaultPalette());
    if (rest) {
      in.clear();
      std::getline(in, *rest, '\0');
    }
    return menu;
  }
  bool warned(const std::string& text) const {
    for (const std::string& line : errors.lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
};
