// The borderless top-level window that shows one tool tip: it never takes
// the activation, draws the tip over its whole area, and hides itself five
// seconds after it was shown.
#pragma once

#include "zamvistra/display/views/ZamView.h"

class ZamTimer;
class ZamToolTip;

class ZamToolTipView : public ZamView {
 public:
  static constexpr std::uint32_t kHideDelay = 5000;
  static constexpr std::uint32_t kWindowFlags = ZamViewPopup | ZamViewNoActivate;

  ZamToolTipView(ZamDisplay* display, ZamToolTip* tip, plat::WindowHandle owner);
  ~ZamToolTipView() override;

  void show() override;
  void hide() override;
  void expose(ZamEvent& event) override;
  ZamToolTip* getToolTip() const { return tip_; }
  ZamTimer* getHideTimer() const { return hideTimer_; }

 private:
  static void hideExpired(ZamTimer* timer, void* argument);

  ZamToolTip* tip_;
  ZamTimer* hideTimer_;
};
