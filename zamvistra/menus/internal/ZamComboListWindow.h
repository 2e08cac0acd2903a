// The borderless window that shows a scrolled combo box's list: a press
// outside it or Escape closes it, a release on a label chooses it, and
// until the pointer first enters the list a drag outside shows the combo's
// arrow pressed while over it.
#pragma once

#include "zamvistra/graphics/ZamContainer.h"

class ZamComboList;
class ZamScrolledComboBox;

class ZamComboListWindow : public ZamContainer {
 public:
  ZamComboListWindow(ZamScrolledComboBox* combo, ZamComboList* list, plat::WindowHandle owner);
  // The list stays with the combo box.
  ~ZamComboListWindow() override;

  void handleInput(ZamEvent& event) override;

 private:
  bool inside(const ZamEvent& event);
  void trackPointer(const ZamEvent& event);

  ZamScrolledComboBox* combo_;
  ZamComboList* list_;
  bool entered_ = false;
};
