// The station editor's sheet on a desktop with a window manager, scrolled as a user
// scrolls it: its scroll bar's lower arrow clicked again and again. What the screen
// shows of the sheet is what a fresh paint of the whole editor shows.
#include "GUI/catalogues/EditStationDlg.h"

#include "GUI/common/Matrix.h"
#include "TypingDesktop.h"
#include "model/Settings.h"
#include "model/StationList.h"

#include <memory>
#include <string>

namespace {

class StationSheetDesktopTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 30; ++i) {
      const std::string name = "Station " + std::to_string(100 + i);
      stations_.add(std::make_unique<StationListNode>(name.c_str(), "Pays", 10.0 + i, 20.0, 0));
    }
  }
  void TearDown() override {
    editor_.reset();
    theSettings() = saved_;
    TypingDesktop::TearDown();
  }
  // The editor shown and framed by the window manager.
  bool shown() {
    editor_ = std::make_unique<EditStationDlg>(stations_, display_.get(), "stEditor", "Editeur de stations");
    editor_->show();
    ZamView::showPendingViews();
    plat::WindowHandle top = plat::windowSystem().root(editor_->getSystemView());
    return pump([&] { return settled(top, "Editeur de stations"); });
  }
  // The sheet's box on the screen.
  plat::Box sheetOnScreen() const {
    ZamRect box;
    editor_->sheet()->boundingBox(box, editor_->getTransformer());
    plat::Point corner = plat::windowSystem().clientToScreen(editor_->getSystemView(), {box.x, box.y});
    return plat::Box{corner.x, corner.y, corner.x + int(box.width), corner.y + int(box.height)};
  }
  // The screen's pixels of the box once the program has drawn all it had to draw.
  plat::Image settledCapture(const plat::Box& box) {
    catchUp();
    return desktop().capture(box);
  }
  static bool same(const plat::Image& a, const plat::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
    return true;
  }

  StationList stations_;
  Settings saved_ = theSettings();
  std::unique_ptr<EditStationDlg> editor_;
};

TEST_F(StationSheetDesktopTest, ArrowClicksInARowShowEveryRowMoved) {
  ASSERT_TRUE(shown()) << "the station editor never showed in its frame";
  const plat::Box sheet = sheetOnScreen();
  // The lower arrow of the bar, inside the sheet's right edge.
  const plat::Point arrow{sheet.right - 8, sheet.bottom - 8};
  // Each click moves the sheet a row, whether or not it comes soon enough after the one
  // before to make a double click.
  for (std::uint16_t click = 0; click < 3; ++click) {
    ASSERT_TRUE(desktop().click(arrow.x, arrow.y)) << "the server held back click " << click + 1;
    ASSERT_TRUE(pump([&] { return editor_->sheet()->getFirstRow() == 2 + click; }))
        << "the arrow did not scroll the sheet row by row: first row " << editor_->sheet()->getFirstRow()
        << " after click " << click + 1;
  }
  const plat::Image scrolled = settledCapture(sheet);
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "station-sheet-scrolled");
  plat::windowSystem().invalidateTree(editor_->getSystemView());
  const plat::Image repainted = settledCapture(sheet);
  EXPECT_TRUE(same(scrolled, repainted)) << "the sheet showed rows it had scrolled away";
}

// The wheel as the server reports it (buttons 4 and 5) turned over the sheet scrolls its
// rows three a notch each way.
TEST_F(StationSheetDesktopTest, TheWheelScrollsTheSheetBothWays) {
  ASSERT_TRUE(shown()) << "the station editor never showed in its frame";
  const plat::Box sheet = sheetOnScreen();
  const plat::Point middle{(sheet.left + sheet.right) / 2, (sheet.top + sheet.bottom) / 2};
  const struct {
    int button;  // 5 towards the user, 4 away
    std::uint16_t first;
  } turns[] = {{5, 4}, {5, 7}, {4, 4}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.button);
    ASSERT_TRUE(desktop().click(middle.x, middle.y, turn.button)) << "the server held back the turn";
    EXPECT_TRUE(pump([&] { return editor_->sheet()->getFirstRow() == turn.first; }))
        << "first row " << editor_->sheet()->getFirstRow();
  }
  const plat::Image turned = settledCapture(sheet);
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "station-sheet-wheel");
  plat::windowSystem().invalidateTree(editor_->getSystemView());
  EXPECT_TRUE(same(turned, settledCapture(sheet))) << "the sheet showed rows it had scrolled away";
}

}  // namespace
