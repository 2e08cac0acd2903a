// The list of an option menu. A quick click on the option menu leaves it
// open (a release within the double-click time of the opening press is
// no choice); the label chosen becomes the option menu's selection.
#pragma once

#include "zamvistra/menus/internal/ZamDropDownMenu.h"

class ZamOptionMenu;

class ZamOptionDropDown : public ZamDropDownMenu {
 public:
  ZamOptionDropDown(ZamOptionMenu* owner, std::uint16_t count, const char* const* labels);

  bool handleEvent(ZamEvent& event) override;
  void activateItem(std::int32_t index) override;

 protected:
  std::uint32_t leastWidth() const override;
  bool overArrow(const ZamPoint& point) const override;
  void setArrowPressed(bool pressed) override;

 private:
  ZamOptionMenu* option() const;
};
