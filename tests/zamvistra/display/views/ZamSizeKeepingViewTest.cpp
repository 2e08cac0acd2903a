/*
 * A recording subclass shows which areas a size-keeping view repaints on exposes and resizes, and
 * a last test checks how a scrolled parent adapts to its child's size. Each draw call becomes one
 * rectangle in a list, which the tests empty between steps. Resizes are checked before any
 * messages are dispatched, as the repaint happens inside resize() itself.
 */
#include "zamvistra/display/views/ZamSizeKeepingView.h"

#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Recorder : public ZamSizeKeepingView {
 public:
  using ZamSizeKeepingView::ZamSizeKeepingView;
  // A null region asks for the whole view and is recorded as an empty rectangle, so width 0 in the
  // list means a full redraw.
  void draw(const ZamRegion* region) override { draws.push_back(region ? region->boundingBox() : ZamRect{0, 0, 0, 0}); }
  std::vector<ZamRect> draws;
};

class ZamSizeKeepingViewTest : public DisplayFixture {};

TEST_F(ZamSizeKeepingViewTest, ExposeRedrawsTheAreaOrTheWholeView) {
  Recorder view(display.get(), "keep", nullptr, ZamRect{0, 0, 100, 100}, ZamViewPopup, true, 0);
  ZamEvent event;
  event.type = ZamExpose;
  view.handleExpose(event);
  ASSERT_EQ(view.draws.size(), 1u);
  EXPECT_EQ(view.draws[0].width, 0u);  // none: the whole view
  // Once the event carries a size, its rectangle is passed to draw() as the region instead of
  // null.
  event.x = 5;
  event.y = 6;
  event.width = 10;
  event.height = 12;
  view.handleExpose(event);
  ASSERT_EQ(view.draws.size(), 2u);
  EXPECT_EQ(view.draws[1], (ZamRect{5, 6, 10, 12}));
}

TEST_F(ZamSizeKeepingViewTest, ResizeRepaintsWhatTheNewSizeRequires) {
  Recorder view(display.get(), "keep", nullptr, ZamRect{0, 0, 100, 100}, ZamViewPopup, true, 0);
  ZamView::showPendingViews();
  ZamDispatchPending();
  // Forgets the paints of the first showing, so that an empty list proves the resize to the same
  // size drew nothing.
  view.draws.clear();
  view.resize(100, 100);  // the same size: nothing
  ZamDispatchPending();
  EXPECT_TRUE(view.draws.empty());
  view.resize(150, 80);  // one side grew: the old 100 x 100 area
  ASSERT_FALSE(view.draws.empty());
  EXPECT_EQ(view.draws[0], (ZamRect{0, 0, 150, 80}));  // painted at once, clipped to the view
  // The view remembers the size it last had, which the next resize is compared with: 120 x 60 is
  // smaller than 150 x 80 on both sides.
  EXPECT_EQ(view.lastWidth(), 150u);
  EXPECT_EQ(view.lastHeight(), 80u);
  view.draws.clear();
  view.resize(120, 60);  // both shrank: the new area
  ASSERT_FALSE(view.draws.empty());
  EXPECT_EQ(view.draws[0], (ZamRect{0, 0, 120, 60}));
}

TEST_F(ZamSizeKeepingViewTest, ScrolledParentsFollowTheirChildsSize) {
  ZamView* top = new ZamView(display.get(), "scroll", nullptr, ZamRect{0, 0, 200, 200}, ZamViewPopup, true, 0);
  top->setScrolled(true);
  ZamView* child = new ZamView(top, ZamRect{0, 0, 100, 100}, true);
  child->resize(150, 150);
  ZamDispatchPending();
  // The scroll bar takes 16 of the 200 pixels, which leaves 184 visible.
  EXPECT_EQ(top->visibleWidth(), 200 - 16);
  EXPECT_EQ(top->scrollState()->rangeX, 0);  // smaller than the visible area
  EXPECT_EQ(top->scrollState()->offsetX, 0);
  child->resize(400, 300);
  ZamDispatchPending();
  // The range is the part of the child that does not fit: 400 - 184 = 216 across and 300 - 184 =
  // 116 down. A child of 150 would give a negative number, so the range stops at 0.
  EXPECT_EQ(top->scrollState()->rangeX, 400 - 184);
  EXPECT_EQ(top->scrollState()->rangeY, 300 - 184);
  EXPECT_EQ(child->visibleBBox(), (ZamRect{0, 0, 184, 184}));
  delete top;
}

}  // namespace
