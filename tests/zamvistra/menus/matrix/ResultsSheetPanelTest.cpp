// A results-like sheet of 40 rows in a panel file: read back into a panel
// on a headless window system, scrolled with the keyboard and the scroll
// bar, and edited with the keyboard and the mouse.
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"
#include "zamvistra/menus/matrix/ZamSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr std::uint16_t kRows = 40;
const char* const kSheetTitles[] = {"Heure", "MUF", "FOT", "Fiabilit\xE9"};

// A directory of its own for the test's files.
struct SheetDirectory {
  SheetDirectory()
      : path(std::filesystem::temp_directory_path() / ("hlv-sheet-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path);
  }
  ~SheetDirectory() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// The panel file of a sheet of 4 columns: a title row, then one row per
// hour step with its frequencies and reliability.
void writeResultsPanel(const std::filesystem::path& file) {
  GadgetPanel source;
  ZamMatrixModuleInit();
  auto* sheet =
      new ZamSheet(source.display.get(), ZamRect{10, 10, 160, 90}, 4, kRows + 1, 40, 14, 1, true, false, nullptr);
  for (std::uint16_t c = 0; c < 4; ++c) sheet->set(c, 0, new ZamLabelMatrixItem(kSheetTitles[c]));
  for (std::uint16_t r = 1; r <= kRows; ++r) {
    sheet->set(0, r, new ZamLabelMatrixItem(std::to_string(r).c_str()));
    sheet->set(1, r, new ZamDoubleMatrixItem(10.0 + r * 0.25));
    sheet->set(2, r, new ZamDoubleMatrixItem(8.5 + r * 0.2));
    sheet->set(3, r, new ZamDoubleMatrixItem(r / 40.0));
  }
  sheet->setDirectEdition(true);
  sheet->setEditionDirection(8);
  source.panel->addObject("Results", sheet, false);
  std::ofstream out(file, std::ios::binary);
  source.panel->write(out, "Sun Dec 13 08:00:00 2026");
}

struct ResultsPanel : GadgetPanel {
  explicit ResultsPanel(const std::filesystem::path& file) {
    ZamMatrixModuleInit();
    std::ifstream in(file, std::ios::binary);
    read = panel->read(in);
    sheet = dynamic_cast<ZamSheet*>(panel->getObject("Results"));
    ZamDispatchPending();
  }
  ZamRect cell(std::uint16_t column, std::uint16_t row) const {
    ZamRect box;
    sheet->cellBBox(column, row, box, nullptr);
    return box;
  }
  void click(std::uint16_t column, std::uint16_t row) {
    ZamRect box = cell(column, row);
    send(ZamButtonDown, 1, box.x + 5, box.y + 5);
    send(ZamButtonUp, 1, box.x + 5, box.y + 5);
  }
  std::string label(std::uint16_t column, std::uint16_t row) const {
    ZamAbstractMatrixItem* item = sheet->getItem(column, row);
    return item && item->getLabel() ? item->getLabel() : "";
  }
  bool read = false;
  ZamSheet* sheet = nullptr;
};

}  // namespace

TEST(ResultsSheetPanelTest, ASheetOfFortyRowsIsReadScrolledAndEdited) {
  SheetDirectory scratch;
  std::filesystem::path file = scratch.path / "results.zam";
  writeResultsPanel(file);
  ResultsPanel p(file);
  ASSERT_TRUE(p.read);
  ASSERT_NE(nullptr, p.sheet);
  EXPECT_EQ(kRows + 1, p.sheet->rowCount());
  EXPECT_EQ(1, p.sheet->getFixedRowCount());
  EXPECT_EQ(1, p.sheet->getFixedColumnCount());
  EXPECT_EQ("Fiabilit\xE9", p.label(3, 0));
  ZamScrollBar* bar = p.sheet->getScrollBar(ZamScrollBar::kVertical);
  ASSERT_NE(nullptr, bar);

  // The keyboard: a click on a cell, then the cursor down to the last row.
  p.click(1, 2);
  EXPECT_TRUE(p.sheet->isItemSelected(1, 2));
  for (int i = 0; i < kRows; ++i) p.key(ZamKeyDownArrow);
  std::uint16_t column = 0, row = 0;
  p.sheet->getLastSelected(column, row);
  EXPECT_EQ(2, column) << "down past the last row goes on in the next column";
  p.key(ZamKeyEnd, ZamControlMask);
  p.sheet->getLastSelected(column, row);
  EXPECT_EQ(kRows, row);
  EXPECT_GT(p.sheet->getFirstRow(), 20) << "scrolled to show the last row";
  ZamRect inner, last = p.cell(3, kRows);
  p.sheet->innerRect(inner, nullptr);
  EXPECT_LE(last.bottom(), inner.bottom());
  EXPECT_GT(bar->getValue(), 0) << "the bar follows the first shown row";

  // Typing replaces the last reliability; Return commits and moves on.
  p.key('9');
  ASSERT_NE(nullptr, p.sheet->getTextField());
  p.key('5');
  p.key(ZamKeyReturn);
  EXPECT_EQ(nullptr, p.sheet->getTextField());
  EXPECT_EQ("95", p.label(3, kRows).substr(0, 2));

  // The scroll bar back to the top, then a click on a selected cell edits it.
  bar->setValue(0, true);
  bar->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  EXPECT_EQ(1, p.sheet->getFirstRow());
  p.click(2, 3);
  p.click(2, 3);
  ASSERT_NE(nullptr, p.sheet->getTextField()) << "a second click opens the editor";
  EXPECT_TRUE(p.sheet->isEditedByMouse());
  for (char c : std::string("9.12345")) p.key(std::uint16_t(c));
  p.key(ZamKeyLeftArrow);
  p.key(ZamKeyRightArrow);
  ASSERT_NE(nullptr, p.sheet->getTextField()) << "Left and Right move in the text";
  p.key(ZamKeyReturn);
  auto* edited = dynamic_cast<ZamDoubleMatrixItem*>(p.sheet->getItem(2, 3));
  ASSERT_NE(nullptr, edited);
  EXPECT_DOUBLE_EQ(9.12345, edited->getValue());
  std::ostringstream written;
  p.panel->write(written, "Sun Dec 13 08:00:00 2026");
  EXPECT_NE(std::string::npos, written.str().find("9.12345")) << "the panel writes the new value";
  std::ifstream before(file, std::ios::binary);
  std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::string::npos, old.find("9.12345"));
}
