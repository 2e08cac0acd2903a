// The list of a scrolled combo box: a scrolled string list of exclusive
// single selection in a borderless window of its own; a label chosen in it
// goes into the combo box.
#pragma once

#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

class ZamScrolledComboBox;

class ZamComboList : public ZamScrolledStringList {
 public:
  ZamComboList(ZamScrolledComboBox* combo, const ZamRect& rect, const char* const* labels, std::uint16_t count);

  void itemSelected(std::uint16_t index) override;
  // Return or a double click: the selected label is chosen.
  void itemActivated() override;
  bool isPicked() const { return picked_; }
  void setPicked(bool flag) { picked_ = flag; }

 private:
  ZamScrolledComboBox* combo_;
  bool picked_ = false;
};
