/*
 * Checks the printed results page made from a results window: its text lines, its table and chart,
 * and the command that sends it to a file. A fixture builds one calculated link, gives it to a
 * window and fills the global solar index catalogue. The page takes its display and that window,
 * so the tests first set the window's mode and quantity, then construct the page and read its
 * labels by name. The table and the chart are looked at only after a separate call that makes
 * them. The last test goes through the window's own print command with a prepared answer to the
 * print dialog.
 */
#include "GUI/printing/PrintChartPanel.h"

#include "GUI/results/ChartPanel.h"
#include "GUI/common/ComboBox.h"
#include "GUI/GuiDisplay.h"
#include "GUI/common/Matrix.h"
#include "zamvistra/display/PrintAnswer.h"
#include "GUI/ResultsLink.h"
#include "model/Catalogues.h"
#include "model/IR5Table.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/charts/ZamChartData.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// A link of the signal-to-noise method with reliability, all hours, two frequencies,
// calculated for March 2024 without a solar index of its own; its loss at 30 % is
// 90 dB at 5 MHz and 115 dB at 10 MHz.
std::unique_ptr<Link> parisDakarLink() {
  auto link = resultsLink(kMethodSnr, true, kAllHours, {5.0f, 10.0f});
  link->setName("Paris-Dakar");
  link->setMonth(3);
  link->setYear(2024);
  link->setIr5(kNoLinkIr5);
  link->transmitter().setStation(StationListNode("Paris", "France", 48.5, 2.25, 0));
  link->receiver().setStation(StationListNode("Dakar", "Senegal", 14.75, -17.5, 0));
  LinkResults& r = link->results();
  // The loss is the same at every hour, so a table row or chart point can be checked whatever its
  // hour. Reliability is filled for the second frequency only.
  for (int h = 0; h < kHourCount; ++h) {
    r.loss[0][h][0] = 90;
    r.loss[0][h][1] = 115;
    r.reliability[h][1] = 60;
  }
  return link;
}

// The solar index catalogue is global, so it is emptied before and after each test to keep entries
// from leaking between tests. The window gets a plain pointer to the link, which the fixture goes
// on owning.
struct PrintChartPanelTest : ::testing::Test {
  void SetUp() override {
    currentIR5Database().clear();
    currentIR5Database().add(2024, 3, 118, 1);
    results = std::make_unique<ChartPanel>(d.display.get());
    results->setLink(link.get());
  }
  void TearDown() override { currentIR5Database().clear(); }
  // A missing object, one of another type and a null label all give "(none)", so a wrong name
  // fails the comparison instead of crashing.
  std::string label(const ZamContainer& page, const char* name) const {
    auto* message = dynamic_cast<ZamMessageLabel*>(page.getObject(name));
    return message != nullptr && message->getLabel() != nullptr ? message->getLabel() : "(none)";
  }
  void chooseMode(int mode) {
    auto* evolution = dynamic_cast<ZamSelector*>(results->getObject("Evolution"));
    evolution->setSelected(evolution->getObjects()[std::size_t(mode)]);
    results->onChangeEvolution(evolution);
  }
  void chooseQuantity(const char* name) {
    static_cast<ZamTextField*>(results->quantityBox())->setLabel(name, false);
    results->redrawChart();
  }

  // Members are destroyed in reverse order: the window goes before the link it points to, and both
  // before the display.
  GuiDisplay d;
  std::unique_ptr<Link> link = parisDakarLink();
  std::unique_ptr<ChartPanel> results;
  ScratchDirectory dir;
};

}  // namespace

TEST_F(PrintChartPanelTest, TheHeaderDescribesTheLinkWithTheCataloguesSolarIndex) {
  PrintChartPanel page(d.display.get(), results.get());
  EXPECT_STREQ(page.getName(), "printWindows");
  EXPECT_EQ(label(page, "Nom"), "Paris-Dakar");
  EXPECT_EQ(label(page, "DateIR5"), "Date : Mars 2024     Indice solaire (IR5) : 118");
  EXPECT_EQ(label(page, "Emetteur"), "Emetteur : Paris  France (48.50 ; 2.25)");
  // The literal is split because "c" and "e" are hexadecimal digits and would otherwise be read as
  // part of the \xE9 escape.
  EXPECT_EQ(label(page, "Recepteur"),
            "R\xE9"
            "cepteur : Dakar  Senegal (14.75 ; -17.50)");
  // Only the 11 characters of the fixed beginning are compared, as the rest depends on when the
  // page is made.
  EXPECT_EQ(label(page, "DatePrev").substr(0, 11), "Imprim\xE9 le ");
  EXPECT_EQ(label(page, "Conditions"), "Evolution temporelle \xE0 5.0 MHz, probabilit\xE9 de 30 %");
  EXPECT_EQ(label(page, "Parametre"), "Affaiblissement \xE0 5.0 MHz, probabilit\xE9 de 30 %");
  link->setIr5(64);
  PrintChartPanel own(d.display.get(), results.get());
  EXPECT_EQ(label(own, "DateIR5"), "Date : Mars 2024     Indice solaire (IR5) : 64");
}

TEST_F(PrintChartPanelTest, TheLinesFollowTheWindowsModeAndQuantity) {
  chooseMode(kByFrequency);
  chooseQuantity("Fiabilit\xE9");
  PrintChartPanel page(d.display.get(), results.get());
  EXPECT_EQ(label(page, "Conditions"), "Evolution fr\xE9quentielle \xE0 0:00 heure(s), probabilit\xE9 de 30 %");
  EXPECT_EQ(label(page, "Parametre"), "Fiabilit\xE9 \xE0 0:00 heure(s)");
}

// The page's table holds the window's rows, fitted into the page's place for it, and its
// chart the window's heights.
TEST_F(PrintChartPanelTest, TheTableAndTheChartAreTheWindowsFittedToThePage) {
  PrintChartPanel page(d.display.get(), results.get());
  EXPECT_EQ(page.pageWidth(), 744);
  EXPECT_EQ(page.pageHeight(), 728);
  page.makeTableAndChart();
  Matrix* table = page.table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), results->table()->columnCount());
  EXPECT_EQ(table->rowCount(), 25);
  const ZamAbstractMatrixItem* loss = table->getItem(2, 1);
  ASSERT_NE(loss, nullptr);
  EXPECT_STREQ(loss->getLabel(), "90");
  ZamRect box;
  table->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{12, 79, 355, 510}));
  // The position just past the last column is the width the columns really take: it may fall short
  // of the 355 available by at most 15, but not exceed it. The rows are held to 490..510 in the
  // same way.
  EXPECT_LE(table->columnPosition(table->columnCount()), 355u);
  EXPECT_GE(table->columnPosition(table->columnCount()), 340u);
  EXPECT_LE(table->rowPosition(table->rowCount()), 510u);
  EXPECT_GE(table->rowPosition(table->rowCount()), 490u);
  auto* chart = dynamic_cast<ZamStairChart*>(page.getObject("Histo"));
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->getData()->getCount(), 25u);
  EXPECT_FLOAT_EQ(chart->getData()->getPoint(3).y, 50.0f);  // 90 dB above the axis' 40
}

TEST_F(PrintChartPanelTest, ThePrintCommandWritesOnePageOrNothingWhenCancelled) {
  const std::string file = dir.path() + "/resultats.pdf";
  {
    // This answer's scope ends before the accepting one is made, so the two never overlap.
    PrintAnswer cancel(file, plat::kOrientationPortrait, false);
    results->onPrint(nullptr);
    EXPECT_EQ(cancel.calls, 1);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  PrintAnswer answer(file, plat::kOrientationPortrait, true);
  results->onPrint(nullptr);
  EXPECT_EQ(PrintAnswer::pageCount(file), 1);
  EXPECT_FALSE(d.display->isDumping());
}
