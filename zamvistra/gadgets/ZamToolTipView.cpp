/*
 * Gives a shown tip its own window, which draws through the tip and hides itself when a one-shot
 * timer started by show expires.
 */
#include "zamvistra/gadgets/internal/ZamToolTipView.h"

#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamToolTip.h"

ZamToolTipView::ZamToolTipView(ZamDisplay* display, ZamToolTip* tip, plat::WindowHandle owner)
    : ZamView(display, "ToolTip", "", ZamRect{0, 0, 10, 10}, kWindowFlags, false, owner),
      tip_(tip),
      hideTimer_(new ZamTimer(display, 0, kHideDelay, hideExpired, this)) {
  hideTimer_->setName("_zamTTHide");
  hideTimer_->setOneShot(true);
}

ZamToolTipView::~ZamToolTipView() { delete hideTimer_; }

void ZamToolTipView::show() {
  ZamView::show();
  hideTimer_->run();
}

void ZamToolTipView::hide() {
  hideTimer_->suspend();
  ZamView::hide();
}

// Only hides the window; the object stays until ZamToolTip::takeDown deletes it.
void ZamToolTipView::hideExpired(ZamTimer*, void* argument) { static_cast<ZamToolTipView*>(argument)->hide(); }

void ZamToolTipView::expose(ZamEvent&) { tip_->draw(this, boundingBox(), nullptr, getDisplay()); }
