// The two windows looks: system colours, fifteen shared palettes, a menu
// height and the indicator frames of check boxes and radio buttons.
#pragma once

#include "zamvistra/display/looks/ZamLookFeel.h"

class ZamWindowsLook : public ZamLookFeel {
 public:
  explicit ZamWindowsLook(ZamDisplay* display) : ZamWindowsLook(display, kWindows) {}
  ~ZamWindowsLook() override;

  const char* getName() const override { return "windows"; }
  void setScrollBarMetrics() override;
  void makePalettes() override;
  ZamColor* getSystemColor(int index, const char* defaultName) override;

  // Frames of an indicator in a rectangle: the inside filled with the fill
  // palette, then the frame; with the flag, the second form draws one
  // outline in the outline palette (none: the frame palette).
  virtual void drawIndicator(ZamPort* port, ZamPalette* fill, ZamPalette* outline, const ZamRect& rect, int flag,
                             const ZamRegion* clip);
  virtual void drawDoubleIndicator(ZamPort* port, ZamPalette* fill, ZamPalette* outline, const ZamRect& rect, int flag,
                                   const ZamRegion* clip);

  std::uint16_t menuHeight() const { return menuHeight_; }
  ZamPalette* focus() const { return focus_; }
  ZamPalette* highlightXor() const { return highlightXor_; }
  ZamPalette* inverseText() const { return inverseText_; }
  ZamPalette* text() const { return text_; }
  ZamPalette* frame() const { return frame_; }
  ZamPalette* grayed() const { return grayed_; }
  ZamPalette* inverseButton() const { return inverseButton_; }
  ZamPalette* button() const { return button_; }
  ZamPalette* buttonHighlight() const { return buttonHighlight_; }
  ZamPalette* buttonShadow() const { return buttonShadow_; }
  ZamPalette* inverseSelection() const { return inverseSelection_; }
  ZamPalette* selection() const { return selection_; }
  ZamPalette* scrollBar() const { return scrollBar_; }
  ZamPalette* inverseMenu() const { return inverseMenu_; }
  ZamPalette* menu() const { return menu_; }

 protected:
  ZamWindowsLook(ZamDisplay* display, int look) : ZamLookFeel(display, look) {}
  virtual const char* menuDefault() const { return "white"; }
  void framePieces(ZamPort* port, const ZamRect& rect, bool twoLines);

  ZamPalette* focus_ = nullptr;
  ZamPalette* highlightXor_ = nullptr;
  ZamPalette* inverseText_ = nullptr;
  ZamPalette* text_ = nullptr;
  ZamPalette* frame_ = nullptr;
  ZamPalette* grayed_ = nullptr;
  ZamPalette* inverseButton_ = nullptr;
  ZamPalette* button_ = nullptr;
  ZamPalette* buttonHighlight_ = nullptr;
  ZamPalette* buttonShadow_ = nullptr;
  ZamPalette* inverseSelection_ = nullptr;
  ZamPalette* selection_ = nullptr;
  ZamPalette* scrollBar_ = nullptr;
  ZamPalette* inverseMenu_ = nullptr;
  ZamPalette* menu_ = nullptr;
  std::uint16_t menuHeight_ = 0;
};
