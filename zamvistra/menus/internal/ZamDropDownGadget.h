// What the gadgets with a drop-down list share, over the gadget each extends (a text
// field for the combo box, a plain gadget for the option menu): the list takes the
// colours, the font, the palette and the thickness the gadget is given, and the
// gadget shows pressed while its list is being opened. The gadget makes the list and
// deletes it.
#pragma once

#include "zamvistra/menus/internal/ZamDropDownMenu.h"

#include <cstdint>

template <class Base>
class ZamDropDownGadget : public Base {
 public:
  using Base::Base;

  void setBackground(ZamColor* color) override {
    Base::setBackground(color);
    if (dropDown_ != nullptr) dropDown_->setBackground(color);
  }
  void setForeground(ZamColor* color) override {
    Base::setForeground(color);
    if (dropDown_ != nullptr) dropDown_->setForeground(color);
  }
  // The list's items take the font's size.
  void setFont(ZamFont* font) override {
    Base::setFont(font);
    if (dropDown_ == nullptr) return;
    dropDown_->setFont(font);
    dropDown_->recomputeSize();
  }
  void setPalette(ZamPalette* palette) override {
    Base::setPalette(palette);
    if (dropDown_ == nullptr) return;
    dropDown_->setPalette(palette);
    dropDown_->recomputeSize();
  }
  void setThickness(std::uint16_t thickness) override {
    Base::setThickness(thickness);
    if (dropDown_ != nullptr) dropDown_->setThickness(thickness);
  }

  ZamPopupMenu* getDropDown() const { return dropDown_; }
  bool isPressed() const { return pressed_; }
  void setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    this->reDraw();
  }

 protected:
  // A copy makes a list of its own.
  ZamDropDownGadget(const ZamDropDownGadget& other) : Base(other) {}

  ZamDropDownMenu* dropDown_ = nullptr;
  bool pressed_ = false;
};
