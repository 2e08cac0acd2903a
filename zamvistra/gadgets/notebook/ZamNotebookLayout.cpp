// Where the notebook's strip of tabs, its arrows, its page frame and its
// page area lie, which tabs fit, and the scrolling of the strip.
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include <algorithm>

namespace {

// Works out the notebook's geometry from its box, the tab sizes of its pages and the first visible
// tab. layout cuts the box into strip, arrows, frame and page area; tabRectangle and
// lastVisibleIndex take the strip from that result to place the tabs and find how far they show.
// These areas are computed anew on each call, while the arrow gadgets keep the shape and
// sensitivity last given to them. A change of the box or of firstVisible_ therefore has to be
// followed by layoutArrows, as ensureVisible and applyTransform do.
std::uint32_t atLeastZero(std::int64_t value) { return value > 0 ? std::uint32_t(value) : 0; }

std::int32_t right(const ZamRect& r) { return r.x + std::int32_t(r.width); }
std::int32_t bottom(const ZamRect& r) { return r.y + std::int32_t(r.height); }

}  // namespace

std::uint32_t ZamNotebook::effectiveSide() const {
  // kLeft is 1 and kRight is 2, so taking the side from their sum swaps them: 3 - 1 gives 2. Top
  // and bottom are not mirrored here.
  if (ZamGetRightToLeft() && (tabsPosition_ == kLeft || tabsPosition_ == kRight)) return kLeft + kRight - tabsPosition_;
  return tabsPosition_;
}

bool ZamNotebook::tabsAtSide() const { return tabsPosition_ == kLeft || tabsPosition_ == kRight; }

void ZamNotebook::tabsSize(std::uint32_t& width, std::uint32_t& height, const ZamRect& box) const {
  std::uint32_t largest = 0;
  // Every page counts, even one scrolled out of the strip, so the strip keeps its depth while it
  // scrolls.
  for (const auto& page : pages_) {
    std::uint32_t w = 0, h = 0;
    page->tabSize(w, h);
    largest = std::max(largest, tabsAtSide() ? w : h);
  }
  width = tabsAtSide() ? largest : box.width;
  height = tabsAtSide() ? box.height : largest;
}

std::uint32_t ZamNotebook::arrowSize(const ZamRect& box) const {
  std::uint32_t tw = 0, th = 0;
  tabsSize(tw, th, box);
  // The strip is 6 deeper than the largest tab, so an arrow never sticks out of it: tabs 5 deep
  // give 11, tabs 20 deep give the limit of 16.
  return std::min<std::uint32_t>(16, (tabsAtSide() ? tw : th) + 6);
}

ZamNotebook::Layout ZamNotebook::layout(const ZamTransformer* transformer) const {
  ZamRect box;
  boundingBox(box, transformer);
  std::uint32_t tw = 0, th = 0;
  tabsSize(tw, th, box);
  std::uint32_t a = arrowSize(box);
  std::int32_t x = box.x, y = box.y;
  Layout l;
  switch (effectiveSide()) {
    case kLeft:
    case kRight: {
      // The subtraction is done in signed 64 bits, so a box narrower than the strip leaves a frame
      // of width 0 instead of a huge unsigned one.
      std::uint32_t strip = tw + 6, fw = atLeastZero(std::int64_t(box.width) - strip);
      bool left = effectiveSide() == kLeft;
      l.tabs = ZamRect{left ? x : x + std::int32_t(fw), y, strip, box.height};
      l.frame = ZamRect{left ? x + std::int32_t(strip) : x, y, fw, box.height};
      l.arrows = ZamRect{left ? x + std::int32_t(strip) - std::int32_t(a) : x + std::int32_t(fw),
                         y + std::int32_t(box.height) - 2 * std::int32_t(a), a, 2 * a};
      break;
    }
    default: {
      // With a box of 200 by 100 at 0,0 and tabs 20 high on top, left to right, the strip is 26
      // high and the frame starts at y 26 with height 74. The arrows take 32 by 16 at 168,10, in
      // the strip's corner against the frame.
      std::uint32_t strip = th + 6, fh = atLeastZero(std::int64_t(box.height) - strip);
      bool top = effectiveSide() != kBottom;
      l.tabs = ZamRect{x, top ? y : y + std::int32_t(fh), box.width, strip};
      l.frame = ZamRect{x, top ? y + std::int32_t(strip) : y, box.width, fh};
      std::int32_t ax = ZamGetRightToLeft() ? l.frame.x : right(l.frame) - 2 * std::int32_t(a);
      l.arrows = ZamRect{ax, top ? l.frame.y - std::int32_t(a) : bottom(l.frame), 2 * a, a};
      break;
    }
  }
  // The page lies 2 inside the frame on each side and then inside the margins: a frame of 200 by
  // 74 at 0,26 with margins of 10 gives 176 by 50 at 12,38.
  ZamRect page{l.frame.x + 2, l.frame.y + 2, atLeastZero(std::int64_t(l.frame.width) - 4),
               atLeastZero(std::int64_t(l.frame.height) - 4)};
  std::uint32_t across = pageMargins_[2] + pageMargins_[3], down = pageMargins_[0] + pageMargins_[1];
  page.x += std::int32_t(pageMargins_[2]);
  page.width = page.width > across ? page.width - across : 0;
  page.y += std::int32_t(pageMargins_[0]);
  page.height = page.height > down ? page.height - down : 0;
  l.page = page;
  return l;
}

ZamRect ZamNotebook::tabRectangle(std::uint16_t index, const ZamRect& area) const {
  // A tab before the first visible one, or past the end, gets an empty rectangle, which no point
  // can hit.
  if (index >= pages_.size() || index < firstVisible_) return ZamRect{area.x, area.y, 0, 0};
  // Tabs at a side are mirrored by the strip changing sides; inside it they stand as
  // they do left to right, off the frame's edge.
  bool side = tabsAtSide(), rtl = ZamGetRightToLeft() && !side;
  std::uint32_t common = 0;
  for (const auto& page : pages_) {
    std::uint32_t w = 0, h = 0;
    page->tabSize(w, h);
    common = std::max(common, side ? w : h);
  }
  // Tabs share their size across the strip and keep their own size along it, so they line up
  // whatever their labels and bitmaps.
  auto sizeOf = [&](std::size_t i) {
    std::uint32_t w = 0, h = 0;
    pages_[i]->tabSize(w, h);
    return side ? ZamRect{0, 0, common, h} : ZamRect{0, 0, w, common};
  };
  ZamRect r = sizeOf(firstVisible_);
  r.x = side ? area.x + 3 : area.x + 4;
  r.y = area.y + 4;
  if (rtl) r.x = right(area) - std::int32_t(r.width) - 6;
  // A tab's place depends on those before it, so the walk starts at the first visible tab and
  // leaves gaps of 7. With the strip at x 0 and tabs 40 and 30 wide, left to right, they start at
  // 4 and at 4 + 40 + 7 = 51.
  for (std::size_t i = firstVisible_ + 1u; i <= index; ++i) {
    ZamRect next = sizeOf(i);
    if (side) {
      next.x = r.x;
      next.y = bottom(r) + 7;
    } else {
      next.y = r.y;
      next.x = rtl ? r.x - 7 - std::int32_t(next.width) : right(r) + 7;
    }
    r = next;
  }
  return r;
}

ZamNotebook::Visible ZamNotebook::lastVisibleIndex(const Layout& areas) const {
  Visible v;
  if (pages_.empty()) return v;
  v.arrowsNeeded = v.backUsable = firstVisible_ > 0;
  bool side = tabsAtSide(), rtl = ZamGetRightToLeft() && !side;
  const ZamRect& area = areas.tabs;
  auto farEdge = [&](const ZamRect& r) { return side ? bottom(r) : right(r); };
  std::int32_t areaEnd = side ? bottom(area) : right(area);
  std::uint16_t lastIndex = std::uint16_t(pages_.size() - 1);
  // Only an unscrolled strip can do without arrows, so the last tab is first measured against the
  // full length, with no room kept for them.
  if (firstVisible_ == 0) {
    ZamRect last = tabRectangle(lastIndex, area);
    bool fits = rtl ? last.x - 5 >= area.x : farEdge(last) + 6 <= areaEnd;
    if (fits) {
      v.last = lastIndex;
      return v;
    }
  }
  v.arrowsNeeded = true;
  // Once arrows are needed, their two lengths and 10 more are kept free. With arrows of 16 that is
  // 42, so in a strip ending at 200 a tab ending at 154 counts as cut and one ending at 153 does
  // not.
  std::int32_t room = 2 * std::int32_t(arrowSize(getRect())) + 10;
  for (std::uint16_t i = firstVisible_; i < pages_.size(); ++i) {
    ZamRect r = tabRectangle(i, area);
    bool reaches = rtl ? r.x - 4 <= area.x + room : farEdge(r) + 4 >= areaEnd - room;
    if (!reaches) continue;
    v.last = i;
    v.lastCut = true;
    v.forwardUsable = side || !(i == lastIndex && i == firstVisible_);
    return v;
  }
  v.last = lastIndex;
  return v;
}

void ZamNotebook::ensureVisible(std::uint16_t index, bool redraw) {
  if (index >= pages_.size()) return;
  std::uint16_t before = firstVisible_;
  Layout areas = layout(nullptr);
  Visible v = lastVisibleIndex(areas);
  if (index < firstVisible_) {
    firstVisible_ = index;
  } else if (index < v.last || index == firstVisible_ || (index == v.last && !v.lastCut)) {
    // Already shown whole.
  } else if (index == v.last && v.lastCut && v.last != firstVisible_ && firstVisible_ > 0) {
    ++firstVisible_;
  } else {
    // The areas can be reused while scrolling, because layout takes nothing from firstVisible_.
    // The index check above guarantees at least one page, so size() - 1 cannot wrap.
    while (firstVisible_ < pages_.size() - 1) {
      ++firstVisible_;
      v = lastVisibleIndex(areas);
      if (index < v.last || (index == v.last && !v.lastCut)) break;
    }
  }
  if (firstVisible_ != before) {
    layoutArrows();
    if (redraw) reDraw();
  }
}

void ZamNotebook::layoutArrows() {
  if (!back_ || !forward_) return;
  Layout areas = layout(nullptr);
  std::uint32_t a = arrowSize(getRect());
  ZamRect first{areas.arrows.x, areas.arrows.y, a, a}, second = first;
  if (tabsAtSide())
    second.y += std::int32_t(a);
  else
    second.x += std::int32_t(a);
  // The back arrow comes first in reading order: left or upper normally, on the right when a top
  // or bottom strip runs right to left.
  if (ZamGetRightToLeft() && !tabsAtSide()) std::swap(first, second);
  back_->reshape(first);
  forward_->reshape(second);
  Visible v = lastVisibleIndex(areas);
  back_->setSensitive(v.backUsable);
  forward_->setSensitive(v.forwardUsable);
}

void ZamNotebook::applyTransform(const ZamTransformer& transformer) {
  ZamRect before = getRect();
  ZamGadget::applyTransform(transformer);
  ZamRect after = getRect();
  // Growth is measured along the strip only, since more depth makes no room for further tabs.
  bool grew = tabsAtSide() ? after.height > before.height : after.width > before.width;
  if (grew && !pages_.empty()) {
    Layout areas = layout(nullptr);
    std::uint16_t last = lastVisibleIndex(areas).last;
    // Freed room shows earlier tabs.
    while (firstVisible_ > 0) {
      // Steps back one tab at a time for as long as the last visible tab stays the same, and
      // undoes the step that pushes it out.
      --firstVisible_;
      if (lastVisibleIndex(areas).last != last) {
        ++firstVisible_;
        break;
      }
    }
  }
  // The selected tab is brought into view after the scrolling above, which may have moved the
  // strip. The arrows come last so that they match the final first tab.
  ensureVisible(selected_, false);
  resizeAllPages();
  layoutArrows();
}

bool ZamNotebook::contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) {
  if (!ZamGadget::contains(point, transformed, transformer)) return false;
  auto in = [&transformed](const ZamRect& r) {
    return transformed.x >= r.x && transformed.x < r.right() && transformed.y >= r.y && transformed.y < r.bottom();
  };
  Layout areas = layout(transformer);
  if (in(areas.frame)) return true;
  // The arrows count only while they are needed; otherwise their area belongs to the strip and
  // only a tab there can take the point.
  Visible visible = lastVisibleIndex(areas);
  if (visible.arrowsNeeded && in(areas.arrows)) return true;
  for (std::size_t i = firstVisible_; i <= visible.last && i < pages_.size(); ++i)
    if (in(tabRectangle(std::uint16_t(i), areas.tabs))) return true;
  return false;
}
