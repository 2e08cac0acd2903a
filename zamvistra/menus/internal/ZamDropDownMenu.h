// The popup menu that a gadget drops down under itself (the choices of an
// option menu, the labels of a combo box). Until the pointer first enters
// it, a drag outside it shows the owner's arrow pressed while the pointer
// is over that arrow; it is never narrower than its owner allows.
#pragma once

#include "zamvistra/menus/ZamPopupMenu.h"

class ZamDropDownMenu : public ZamPopupMenu {
 public:
  ZamDropDownMenu(ZamGadget* owner, ZamDisplay* display, std::uint16_t count, const char* const* labels,
                  std::uint16_t thickness, ZamPalette* palette);

  // The menu's own size, widened to the least width of its owner.
  void recomputeSize() override;
  ZamGadget* getOwner() const { return owner_; }
  // The time of the press that opened the drop-down.
  void setOpeningTime(std::uint32_t time) { openedAt_ = time; }
  bool hasEntered() const { return entered_; }

 protected:
  virtual std::uint32_t leastWidth() const = 0;
  // Whether a point of the owner's view lies over the owner's arrow.
  virtual bool overArrow(const ZamPoint& point) const = 0;
  virtual void setArrowPressed(bool pressed) = 0;
  // Follows a drag before the pointer first enters the drop-down.
  void trackPointer(const ZamEvent& event);
  // The release of the click that opened the drop-down (within the
  // double-click time of its press) chooses nothing and leaves it open.
  bool isOpeningRelease(const ZamEvent& event) const;
  // Once the drop-down is off the screen: its owner's arrow is released.
  void afterClosing();

 private:
  ZamGadget* owner_;
  bool entered_ = false;
  std::uint32_t openedAt_ = 0;
};
