/*
 * Drives the EditFreq step, a table of frequencies over a Link, through its callbacks, apply() and
 * key and mouse events, then reads back rows, link, messages and files. FreqStep builds the step
 * in a window; setRows() and rows() move whole tables in and out, and padded() gives a short list
 * the table's full length for comparison. Dialogs are answered from a queue, so answers are pushed
 * before the call that opens the dialogs, in the order these appear. A row of 0 counts as empty
 * and ends the list that apply() and the export take.
 */
#include "GUI/linkeditor/EditFreq.h"

#include "MessagesLocale.h"

#include "GUI/FileText.h"
#include "GUI/common/Matrix.h"
#include "GUI/GuiDisplay.h"
#include "model/FrequencyPlan.h"
#include "FileSizeLimit.h"
#include "model/Link.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The step in a window of its own, over a link.
struct FreqStep {
  // Takes the link by pointer, so the tests declare the link before the step and it outlives the
  // step. A null link is a case of its own.
  FreqStep(GuiDisplay& d, Link* link)
      : window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0),
        panel(new EditFreq(&window, nullptr, link)) {}
  ZamSpinBox* box(const char* name) const { return dynamic_cast<ZamSpinBox*>(panel->getObject(name)); }
  ZamNumberField* field(const char* name) const { return dynamic_cast<ZamNumberField*>(box(name)->getObject(0)); }
  // Writes all the rows, with 0 after the given values, so nothing from an earlier fill remains.
  void setRows(const std::vector<float>& rows) {
    for (int row = 0; row < EditFreq::kRowCount; ++row)
      panel->setRowValue(row, std::size_t(row) < rows.size() ? rows[std::size_t(row)] : 0.0f);
  }
  std::vector<float> rows() const {
    std::vector<float> all;
    for (int row = 0; row < EditFreq::kRowCount; ++row) all.push_back(panel->rowValue(row));
    return all;
  }
  std::string cell(std::uint16_t column, std::uint16_t row) const {
    return panel->table()->getItem(column, row)->getLabel();
  }
  ZamGadgetContainer window;
  EditFreq* panel;
};

// resize() adds zeros up to the row count, the form in which rows() returns a table whose last
// rows are empty.
std::vector<float> padded(std::vector<float> values) {
  values.resize(EditFreq::kRowCount, 0.0f);
  return values;
}

std::vector<float> linkFrequencies(const Link& link) {
  std::vector<float> list;
  for (int i = 0; i < link.frequencyCount(); ++i) list.push_back(link.getFrequency(i));
  return list;
}

}  // namespace

TEST(EditFreqTest, TheTableNamesItsRowsAndShowsTheLinksFrequencies) {
  GuiDisplay d;
  Link link;
  link.setFrequencyCount(2);
  link.setFrequency(0, 7.5f);
  link.setFrequency(1, 12.0f);
  FreqStep s(d, &link);
  ASSERT_NE(s.panel->table(), nullptr);
  // Once the step is built, the panel file's FrequenciesRect is gone and the table answers to the
  // name Frequencies.
  EXPECT_EQ(s.panel->getObject("Frequencies"), s.panel->table());
  EXPECT_EQ(s.panel->getObject("FrequenciesRect"), nullptr);
  EXPECT_EQ(s.panel->table()->columnCount(), 2);
  EXPECT_EQ(s.panel->table()->rowCount(), 39);
  EXPECT_EQ(s.panel->table()->getFixedColumnCount(), 1);
  // A hex escape takes in all the hex digits that follow it, so the literal is split to keep the 1
  // apart from the degree sign. Rows count from 0 and their labels from 1, hence 39 for row 38
  // below.
  EXPECT_EQ(s.cell(0, 0),
            "Fr\xE9quence n\xB0"
            "1");
  EXPECT_EQ(s.cell(0, 38),
            "Fr\xE9quence n\xB0"
            "39");
  EXPECT_TRUE(s.panel->table()->isItemReadOnly(0, 5));
  EXPECT_FALSE(s.panel->table()->isItemReadOnly(1, 5));
  EXPECT_EQ(s.cell(1, 0), "7.5 MHz");
  EXPECT_EQ(s.cell(1, 1), "12.0 MHz");
  // A row of 0 shows no text rather than 0.0 MHz.
  EXPECT_EQ(s.cell(1, 2), "");
  EXPECT_EQ(s.rows(), padded({7.5f, 12.0f}));
}

TEST(EditFreqTest, TheListIsCheckedSortedAndFreedOfRepeatsIntoTheLink) {
  const char kEmpty[] =
      "Aucune fr\xE9quence n'a \xE9t\xE9 saisie, il est n\xE9"
      "cessaire d'en saisir au moins une";
  // The 0 in the first case ends the list, so the 5 after it is left out. Repeats are judged after
  // rounding to one decimal: 4.03 and 4.0 are written once as 4.0, 2.25 becomes 2.3, and 39.96
  // becomes 40.0. The limits 2 and 40 themselves pass. A refusal names the row counted from 1, so
  // 41.5 in the fourth row gives number 4.
  const struct {
    std::vector<float> rows;
    std::vector<float> written;  // when accepted
    const char* message;         // none: accepted
  } cases[] = {
      {{12.0f, 0.0f, 5.0f}, {12.0f}, nullptr},
      {{30.0f, 10.0f, 10.0f, 20.0f}, {10.0f, 20.0f, 30.0f}, nullptr},
      {{2.0f, 40.0f}, {2.0f, 40.0f}, nullptr},
      // Kept to the one decimal the kernel reads: 4.03 is 4.0 there.
      {{4.03f, 4.0f, 2.25f, 39.96f}, {2.3f, 4.0f, 40.0f}, nullptr},
      {{5.0f, 6.0f, 7.0f, 41.5f},
       {},
       " La fr\xE9quence n\xB0"
       "4 n'est pas comprise entre 2 et 40 MHz"},
      {{1.9f},
       {},
       " La fr\xE9quence n\xB0"
       "1 n'est pas comprise entre 2 et 40 MHz"},
      {{10.0f, 40.1f},
       {},
       " La fr\xE9quence n\xB0"
       "2 n'est pas comprise entre 2 et 40 MHz"},
      {{}, {}, kEmpty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows.size());
    GuiDisplay d;
    Link link;
    FreqStep s(d, &link);
    s.setRows(c.rows);
    std::string message;
    if (c.message != nullptr) GuiDisplay::answerMessage(message);
    EXPECT_EQ(s.panel->apply(), c.message != nullptr ? -1 : 0);
    // Sorting and rounding touch only the list given to the link; the rows stay as entered,
    // accepted or refused.
    EXPECT_EQ(s.rows(), padded(c.rows));  // the table is not reordered
    if (c.message != nullptr) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(s.panel->getFocus(), s.panel->table());
    } else {
      EXPECT_EQ(linkFrequencies(link), c.written);
    }
  }
}

TEST(EditFreqTest, AnEmptyListWritesNoFrequencyAndIsRefused) {
  GuiDisplay d;
  Link link;
  FreqStep s(d, &link);
  s.panel->onCleanAll(nullptr);
  EXPECT_EQ(s.rows(), padded({}));
  ZamModalScript::pushApply();
  EXPECT_EQ(s.panel->apply(), -1);
  EXPECT_EQ(link.frequencyCount(), 0);
}

TEST(EditFreqTest, AValueStillBeingTypedCounts) {
  GuiDisplay d;
  Link link;
  FreqStep s(d, &link);
  s.setRows({9.0f});
  // Opens the second row's cell and leaves the typed text uncommitted, so apply() itself has to
  // take it in. The 6.5 then comes before the first row's 9 in the sorted list.
  s.panel->table()->callStartEdition(1, 1);
  ASSERT_NE(s.panel->table()->getTextField(), nullptr);
  s.panel->table()->getTextField()->setLabel("6.5");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(linkFrequencies(link), (std::vector<float>{6.5f, 9.0f}));
}

// A frequency typed in its cell with a decimal comma is the frequency meant, not its
// whole megahertz.
TEST(EditFreqTest, AFrequencyTypedWithADecimalCommaIsTheOneMeant) {
  for (const char* typed : {"7,5", "7.5"}) {
    SCOPED_TRACE(typed);
    GuiDisplay d;
    Link link;
    FreqStep s(d, &link);
    s.setRows({9.0f, 12.0f});
    s.panel->table()->callStartEdition(1, 0);
    ASSERT_NE(s.panel->table()->getTextField(), nullptr);
    s.panel->table()->getTextField()->setLabel(typed);
    // The first cell is committed before apply(), the second is left open with a leading space, so
    // both ways of taking in typed text must read the comma. Stopping at the comma would give 7
    // and 10.
    s.panel->table()->callValidateEdition();
    s.panel->table()->callStartEdition(1, 1);
    ASSERT_NE(s.panel->table()->getTextField(), nullptr);
    s.panel->table()->getTextField()->setLabel(" 10,5");
    EXPECT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(linkFrequencies(link), (std::vector<float>{7.5f, 10.5f}));
  }
}

TEST(EditFreqTest, TheFillRunsFromTheMinimumByTheStepUpToTheMaximumOrTheLastRow) {
  const char kMinimum[] = " La fr\xE9quence minimale doit \xEAtre comprise entre 2.00 et 40.00 MHz";
  const char kMaximum[] = " La fr\xE9quence maximale doit \xEAtre comprise entre 2.00 et 40.00 MHz";
  const char kStep[] = " Le pas en fr\xE9quence doit \xEAtre compris entre 0.10 et 40.00 MHz";
  const char kOrder[] = " La fr\xE9quence maximale doit \xEAtre sup\xE9rieure \xE0 la fr\xE9quence minimale";
  // The fill writes the minimum, then adds the step while the value stays within the maximum and
  // rows remain. From 10 to 12 by 0.5 makes 5 rows; from 2 to 40 by 0.5 would make 77, so the 39
  // rows end at 2 + 38 * 0.5 = 21. Equal minimum and maximum give one row.
  const struct {
    const char* minimum;
    const char* maximum;
    const char* step;
    std::size_t count;  // rows filled when accepted
    float last;         // their last value
    const char* message;
    const char* focus;
  } cases[] = {
      {"2.0", "40.0", "1.0", 39, 40.0f, nullptr, nullptr},
      {"5", "5", "1", 1, 5.0f, nullptr, nullptr},
      {"2", "40", "0.5", 39, 21.0f, nullptr, nullptr},
      {"10", "12", "0.5", 5, 12.0f, nullptr, nullptr},
      {"6", "5", "1", 0, 0.0f, kOrder, "FMax"},
      {"1.9", "5", "1", 0, 0.0f, kMinimum, "FMin"},
      {"2", "40.1", "1", 0, 0.0f, kMaximum, "FMax"},
      {"2", "40", "0.09", 0, 0.0f, kStep, "FStep"},
      {"2", "40", "40.01", 0, 0.0f, kStep, "FStep"},
      {"2", "40", "", 0, 0.0f, kStep, "FStep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minimum << " " << c.maximum << " " << c.step);
    GuiDisplay d;
    Link link;
    FreqStep s(d, &link);
    // Earlier content serves both outcomes: a refused fill must leave it, an accepted one must
    // replace it, so filling from 5 to 5 leaves 0 in the second row instead of 4.
    s.setRows({3.0f, 4.0f});
    s.field("FMin")->setLabel(c.minimum);
    s.field("FMax")->setLabel(c.maximum);
    s.field("FStep")->setLabel(c.step);
    std::string message;
    if (c.message != nullptr) GuiDisplay::answerMessage(message);
    s.panel->onFill(nullptr);
    if (c.message != nullptr) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(s.panel->getFocus(), s.box(c.focus));
      EXPECT_EQ(s.rows(), padded({3.0f, 4.0f}));
      continue;
    }
    const std::vector<float> rows = s.rows();
    ASSERT_EQ(s.panel->listedFrequencies().size(), c.count);
    EXPECT_FLOAT_EQ(rows[c.count - 1], c.last);
    EXPECT_FLOAT_EQ(rows[0], std::stof(c.minimum));
    for (std::size_t i = c.count; i < rows.size(); ++i) EXPECT_EQ(rows[i], 0.0f);
  }
}

TEST(EditFreqTest, AnExportedPlanImportsBackIntoTheTable) {
  GuiDisplay d;
  ScratchDirectory scratch;
  Link link;
  FreqStep s(d, &link);
  // The empty third row ends the list, so 30 is neither exported nor there after the import.
  s.setRows({2.0f, 12.5f, 0.0f, 30.0f});
  ZamModalScript::pushFileName(scratch.file("plan"));
  s.panel->onExport(nullptr);
  EXPECT_EQ(fileText(scratch.file("plan.frq")),
            " 2.0 MHz       fr\xE9quence no 1\n"
            "12.5 MHz       fr\xE9quence no 2\n");
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>{"Enregistrer un  fichier de fr\xE9quences"});
  // Emptied first, so that the rows found after the import can only come from the file.
  s.panel->onCleanAll(nullptr);
  ZamModalScript::pushFileName(scratch.file("plan.frq"));
  s.panel->onImport(nullptr);
  EXPECT_EQ(s.rows(), padded({2.0f, 12.5f}));
  // A name that has an extension keeps it; an empty table gives an empty file.
  s.panel->onCleanAll(nullptr);
  ZamModalScript::pushFileName(scratch.file("vide.txt"));
  s.panel->onExport(nullptr);
  EXPECT_TRUE(std::filesystem::exists(scratch.file("vide.txt")));
  EXPECT_EQ(fileText(scratch.file("vide.txt")), "");
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

TEST(EditFreqTest, APlanWithABadLineIsRefusedWithItsLineAndNothingImported) {
  GuiDisplay d;
  ScratchDirectory scratch;
  Link link;
  FreqStep s(d, &link);
  // Stands for the table's old content: the two good lines before the bad one must not replace it.
  s.setRows({7.0f});
  const std::string bad = scratch.write("bad.frq", "10.0 MHz\n12.0 MHz\nabcd\n");
  std::string message;
  ZamModalScript::pushFileName(bad);
  GuiDisplay::answerMessage(message);
  s.panel->onImport(nullptr);
  const std::string begins = "La ligne 3 du fichier\n" + bad + "\n";
  EXPECT_EQ(message.substr(0, begins.size()), begins);
  EXPECT_EQ(GuiDisplay::openedTitles(),
            (std::vector<std::string>{"Ouvrir un  fichier de fr\xE9quences", "Erreur de lecture"}));
  EXPECT_EQ(s.rows(), padded({7.0f}));
}

TEST(EditFreqTest, AnExportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  GuiDisplay d;
  ScratchDirectory scratch;
  Link link;
  FreqStep s(d, &link);
  s.setRows(std::vector<float>(39, 30.0f));
  const std::string path = scratch.write("plan.frq", "12.0\n");
  std::string message;
  ZamModalScript::pushFileName(path);
  ZamModalScript::pushApply();  // the chooser's question: replace the file
  GuiDisplay::answerMessage(message);
  {
    // Ten bytes are far less than the 39 lines to write, so the export fails. The limit ends with
    // the block, before the file is read back.
    FileSizeLimit limit(10);
    s.panel->onExport(nullptr);
  }
  const std::string begins = "Le plan de fr\xE9quences n'a pas pu \xEAtre enregistr\xE9 dans le fichier\n" + path;
  EXPECT_EQ(message.substr(0, begins.size()), begins);
  EXPECT_EQ(GuiDisplay::openedTitles().back(), "Erreur d'enregistrement");
  EXPECT_EQ(fileText(path), "12.0\n");
  // A cancelled chooser writes nothing.
  ZamModalScript::pushCancel();
  s.panel->onExport(nullptr);
  EXPECT_EQ(ZamModalScript::pending(), 0u);
  EXPECT_EQ(fileText(path), "12.0\n");
}

// The system's reason, in the user's language, is the program's text. The system makes no
// file in its /sys, even for the super-user.
TEST(EditFreqTest, AnExportTheSystemRefusesGivesItsReasonInTheUsersLanguage) {
  MessagesLocale french("fr_FR.UTF-8");
  ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)";
  GuiDisplay d;
  Link link;
  FreqStep s(d, &link);
  s.setRows(std::vector<float>(39, 30.0f));
  std::string message;
  ZamModalScript::pushFileName("/sys/plan.frq");
  GuiDisplay::answerMessage(message);
  s.panel->onExport(nullptr);
  // The whole text is compared here, the system's reason included, which is why the locale has to
  // be fixed first.
  EXPECT_EQ(message,
            "Le plan de fr\xE9quences n'a pas pu \xEAtre enregistr\xE9 dans le fichier\n/sys/plan.frq : Permission non "
            "accord\xE9"
            "e.");
}

TEST(EditFreqTest, WithoutALinkTheStepAccepts) {
  GuiDisplay d;
  FreqStep s(d, nullptr);
  // The table is empty, which apply() refuses when there is a link, so the 0 below shows that
  // nothing is checked without one.
  EXPECT_EQ(s.rows(), padded({}));
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

// Up and Down while a cell is open for typing write the typed value into that cell, close
// it and move the selection on; Left and Right stay within the typed text.
TEST(EditFreqTest, UpAndDownCommitTheOpenCellAndMoveTheSelection) {
  const struct {
    std::uint16_t key;
    std::uint16_t from, to;
  } cases[] = {{ZamKeyDownArrow, 1, 2}, {ZamKeyUpArrow, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    GuiDisplay d;
    Link link;
    FreqStep s(d, &link);
    s.setRows({9.0f, 10.0f});
    Matrix* table = s.panel->table();
    // Leaves only the cell selected next, so that getFirstSelected() below reports where the key
    // moved the selection.
    table->deSelectAll();
    table->selectItem(1, c.from, true);
    table->callStartEdition(1, c.from);
    ASSERT_NE(table->getTextField(), nullptr);
    table->getTextField()->setLabel("6.5");
    // Both keys come before the one under test, which must still commit 6.5 to the same cell and
    // move on by one row.
    for (std::uint16_t key : {std::uint16_t(ZamKeyLeftArrow), std::uint16_t(ZamKeyRightArrow)}) {
      ZamEvent side = GuiDisplay::keyEvent(ZamKeyDown, key);
      table->handleEvent(side);
    }
    ZamEvent press = GuiDisplay::keyEvent(ZamKeyDown, c.key);
    table->handleEvent(press);
    EXPECT_EQ(table->getTextField(), nullptr);
    EXPECT_FLOAT_EQ(s.panel->rowValue(c.from), 6.5f);
    std::uint16_t column = 0, row = 0;
    ASSERT_TRUE(table->getFirstSelected(column, row));
    EXPECT_EQ(row, c.to);
  }
}

// In a cell opened by a double click, Home and End move the text cursor as in any text
// field: what is typed next goes into that cell, and the list stays where it was.
TEST(EditFreqTest, HomeAndEndInAnOpenCellMoveWithinItsText) {
  const struct {
    const char* what;
    // The edited cell shows "2.0 MHz", seven characters, so eight backspaces from the end clear it
    // whole before 45 is typed. After Home, the 1 goes before the 2 and makes 12.0.
    std::vector<std::uint16_t> keys;
    float value;
  } cases[] = {
      {"End, the text rubbed out, 45",
       {ZamKeyEnd, ZamKeyBackSpace, ZamKeyBackSpace, ZamKeyBackSpace, ZamKeyBackSpace, ZamKeyBackSpace, ZamKeyBackSpace,
        ZamKeyBackSpace, ZamKeyBackSpace, '4', '5', ZamKeyReturn},
       45.0f},
      {"Home, 1 before the text", {ZamKeyHome, '1', ZamKeyReturn}, 12.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GuiDisplay d;
    Link link;
    FreqStep s(d, &link);
    s.setRows({9.0f, 2.0f, 14.0f});
    Matrix* table = s.panel->table();
    ZamRect cell;
    ASSERT_TRUE(table->cellBBox(1, 1, cell, table->getTransformer()));
    for (std::uint32_t type : {ZamButtonDown, ZamButtonUp, ZamDoubleClick, ZamButtonUp}) {
      ZamEvent click;
      click.type = type;
      click.detail = ZamLeftButton;
      click.x = cell.x + std::int32_t(cell.width / 2);
      click.y = cell.y + std::int32_t(cell.height / 2);
      table->handleEvent(click);
    }
    ASSERT_NE(table->getTextField(), nullptr) << "the double click opens the cell";
    const std::uint16_t firstRow = table->getFirstRow();
    for (std::uint16_t key : c.keys) {
      ZamEvent press = GuiDisplay::keyEvent(ZamKeyDown, key);
      table->handleEvent(press);
    }
    EXPECT_EQ(table->getTextField(), nullptr);
    EXPECT_EQ(s.rows(), padded({9.0f, c.value, 14.0f}));
    EXPECT_EQ(table->getFirstRow(), firstRow) << "the list jumped";
    std::uint16_t column = 0, row = 0;
    ASSERT_TRUE(table->getFirstSelected(column, row));
    // The row is only given a limit, not a fixed value: the selection may move on after Return,
    // but a jump to the last row, 38, fails.
    EXPECT_LE(row, 2);
  }
}

// A link whose frequencies the table cannot list (a first one of 0, which ends the list)
// is refused for want of a frequency, as an empty table is, even left as shown.
TEST(EditFreqTest, ALinkWithNoFrequencyTheTableListsIsRefusedLeftAsShown) {
  GuiDisplay d;
  Link link;
  link.setFrequencyCount(2);
  link.setFrequency(0, 0.0f);
  link.setFrequency(1, 5.0f);
  FreqStep s(d, &link);
  // The 5 is shown in the second row, yet the 0 in the first ends the list before it, so apply()
  // finds no frequency.
  EXPECT_EQ(s.cell(1, 1), "5.0 MHz");
  std::string message;
  GuiDisplay::answerMessage(message);
  EXPECT_EQ(s.panel->apply(), -1);
  EXPECT_EQ(message,
            "Aucune fr\xE9quence n'a \xE9t\xE9 saisie, il est n\xE9"
            "cessaire d'en saisir au moins une");
}
