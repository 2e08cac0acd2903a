// Where the toggle's mark and label go in its box, and the calls that the
// toggle leaves to the handler of the display's look.
#include "zamvistra/gadgets/ZamToggle.h"

#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/looks/ZamWindowsToggleLFHandler.h"

#include <algorithm>

// position_ is the label's side, so the mark goes opposite; right-to-left display swaps the two. A
// position other than left or right puts the mark on the right.
bool ZamToggle::markOnLeft() const {
  bool rtl = ZamGetRightToLeft();
  return (!rtl && position_ == kRight) || (rtl && position_ == kLeft);
}

std::uint32_t ZamToggle::drawnAlignment() const {
  // Subtracting from the sum swaps the sides: 3 - 1 = 2 and 3 - 2 = 1. Other alignments pass
  // through unchanged.
  if (ZamGetRightToLeft() && (alignment_ == kLeft || alignment_ == kRight)) return kLeft + kRight - alignment_;
  return alignment_;
}

ZamRect ZamToggle::markRect(const ZamRect& box) const {
  std::int32_t s = std::int32_t(getCheckSize());
  std::int32_t x = markOnLeft() ? box.x : box.x + std::int32_t(box.width) - s;
  // Centres the square: in a box at y 10 of height 20, a 13-pixel mark starts at 10 + 10 - 6 = 14.
  std::int32_t y = box.y + std::int32_t(box.height) / 2 - s / 2;
  return ZamRect{x, y, std::uint32_t(s), std::uint32_t(s)};
}

// A label takes precedence over a bitmap. Both sizes stay 0 when there is no font or nothing to
// show, and labelRect then returns an empty box.
void ZamToggle::labelSize(std::int32_t& width, std::int32_t& height) const {
  width = height = 0;
  if (!label_.empty()) {
    const ZamFont* font = getPalette() ? getPalette()->font() : nullptr;
    if (font == nullptr) return;
    std::string text = shownLabel();
    int w = 0, h = 0, descent = 0;
    font->sizes(text.c_str(), int(text.size()), &w, &h, &descent);
    width = w + 2;
    height = h + 2;
  } else if (bitmap_ != nullptr) {
    width = std::int32_t(bitmap_->width());
    height = std::int32_t(bitmap_->height());
  }
}

ZamRect ZamToggle::labelRect(const ZamRect& box) const {
  std::int32_t lw = 0, lh = 0;
  labelSize(lw, lh);
  if (lw == 0 || lh == 0) return ZamRect{box.x, box.y, 0, 0};
  std::int32_t x = box.x, w = std::int32_t(box.width), s = std::int32_t(getCheckSize());
  bool left = markOnLeft();
  // For a box at 0 of width 100, mark 13 on the left and gap 5, the room is 82. A label 40 wide
  // starts at 18 aligned left, at 60 aligned right and at 18 + 21 = 39 centred. Too wide a label
  // is cut to the room, and the max calls keep it from running over the mark or out of the box's
  // left edge.
  std::int32_t room = w - s - kGap;
  std::int32_t lx = 0, width = 0;
  switch (alignment_) {
    case kLeft:
      lx = left ? x + s + kGap : x;
      width = std::min(room, lw);
      break;
    case kRight:
      lx = left ? std::max(x + s + kGap, x + w - lw) : std::max(x, x + w - s - lw - kGap);
      width = (left ? x + w : x + w - s - kGap) - lx;
      break;
    default:
      lx = left ? std::max(x + s + kGap, x + s + kGap + (room - lw) / 2) : std::max(x, x + (room - lw) / 2);
      width = std::min(lw, room);
      break;
  }
  // A box narrower than mark and gap makes the room negative; returning here keeps that from
  // turning into a huge unsigned width.
  if (width <= 0) return ZamRect{lx, box.y, 0, 0};
  std::int32_t top = box.y + (std::int32_t(box.height) - lh) / 2;
  return ZamRect{lx, top, std::uint32_t(width), std::uint32_t(lh)};
}

void ZamToggle::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  checkLook();
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this))
    handler->draw(this, port, transformer, clip);
}

void ZamToggle::drawHighlight(ZamAbstractPort* port, ZamPalette*, const ZamTransformer* transformer,
                              const ZamRegion* clip) {
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this))
    handler->drawHighlight(this, port, transformer, clip);
}

void ZamToggle::computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) {
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this))
    handler->computeHighlightRegion(this, region, transformer);
}

// Without a handler the region is left untouched, which redrawMark sees as empty and answers by
// redrawing the whole toggle.
void ZamToggle::computeOutlineRegion(ZamRegion& region, const ZamTransformer* transformer) {
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this))
    handler->markRegion(this, region, transformer);
}

bool ZamToggle::handleEvent(ZamEvent& event) {
  ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this);
  // Without a handler the event is reported as not handled.
  return handler != nullptr && handler->handleEvent(this, event);
}

void ZamToggle::setAttribute(std::int32_t word) {
  // The gadget takes the new word first, so the handler is called on a toggle that already has it;
  // setMode keeps the same order.
  ZamGadget::setAttribute(word);
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this)) handler->setAttribute(this, word);
}

void ZamToggle::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsToggleLFHandler* handler = ZamWindowsToggleLFHandler::of(this)) handler->setMode(this, mode);
}
