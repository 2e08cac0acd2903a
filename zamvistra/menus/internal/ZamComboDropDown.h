// The list of labels of a combo box: the label chosen goes into the field.
#pragma once

#include "zamvistra/menus/internal/ZamDropDownMenu.h"

class ZamComboBox;

class ZamComboDropDown : public ZamDropDownMenu {
 public:
  ZamComboDropDown(ZamComboBox* owner, const char* const* labels, std::uint16_t count);

  bool handleEvent(ZamEvent& event) override;
  void activateItem(std::int32_t index) override;

 protected:
  std::uint32_t leastWidth() const override;
  bool overArrow(const ZamPoint& point) const override;
  void setArrowPressed(bool pressed) override;

 private:
  ZamComboBox* combo() const;

  bool activated_ = false;
};
