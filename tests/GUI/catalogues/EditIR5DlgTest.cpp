// The IR5 catalogue editor: the sheet over the table in (year, month) order with its
// colours, adding, changing and deleting months through the fields, their checks, and
// OK with its question and the save.
#include "GUI/catalogues/EditIR5Dlg.h"

#include "GUI/CatalogueEditorFixture.h"
#include "GUI/LeastSize.h"
#include "GUI/DrawnPanel.h"
#include "GUI/TypedKeys.h"
#include "GUI/catalogues/CatalogueSheet.h"
#include "GUI/common/Matrix.h"
#include "model/DateText.h"
#include "model/IR5Table.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/matrix/ZamMatrixItemFill.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One line of the catalogue. A type of 0 is an observed value and is written as O; any other is a
// prediction and is written as P.
struct Month {
  int year, month, ir5, type;
};

using IR5Editor = HelpRecordingEditor<EditIR5Dlg, IR5Table>;

struct EditIR5DlgTest : ::testing::Test, CatalogueEditorFixture {
  // Writes the months to a file under a one-line header and reads them into the table, replacing
  // what an earlier call loaded. A failed ASSERT returns from this helper only, and the calling
  // test carries on.
  void load(const std::vector<Month>& months) {
    std::string text = "# IR5\n";
    // A month below 10 gets a space in front: {2000, 6, 100, 1} becomes "2000  6 100 P", with two
    // spaces before the 6.
    for (const Month& m : months)
      text += std::to_string(m.year) + " " + (m.month < 10 ? " " : "") + std::to_string(m.month) + " " +
              std::to_string(m.ir5) + (m.type != 0 ? " P\n" : " O\n");
    file = files.write("ir5.dat", text);
    int count = 0;
    ASSERT_EQ(table.load(plat::SystemPath::fromText(file), count), 0);
  }
  std::unique_ptr<IR5Editor> open() { return std::make_unique<IR5Editor>(table, d.display.get()); }
  // Types into the fields as a user would, without pressing any button. The Month field has two
  // parts, the name at 0 and the number at 1, and the number is the one typed here. A negative
  // kind leaves the type as it stands.
  static void fill(IR5Editor& e, const char* year, const char* month, const char* ir5, int kind = -1) {
    type(&e, "Year", year);
    type(&e, "Month", month, 1);
    type(&e, "IR5", ir5);
    if (kind >= 0) choose(&e, "IR5Type", kind);
  }
  // Joins the four cells of each month into one string, such as "2000|Janvier|95|..." followed by
  // the type. Row 0 is the header and is skipped, so element n of the result is sheet row n + 1.
  static std::vector<std::string> shown(const EditIR5Dlg& e) {
    std::vector<std::string> rows;
    for (std::uint16_t r = 1; r < e.sheet()->rowCount(); ++r) {
      std::string line;
      for (std::uint16_t c = 0; c < 4; ++c) line += std::string(e.sheet()->getItem(c, r)->getLabel()) + "|";
      rows.push_back(line);
    }
    return rows;
  }
  // Counts the header, so the first month is row 1.
  static int currentRow(const EditIR5Dlg& e) { return currentSheetRow(e.sheet()); }
  // Selects the row and then calls showSelectedRow, so that the fields hold that month before a
  // test edits them.
  static void selectRow(EditIR5Dlg& e, std::uint16_t row) {
    selectSheetRow(e.sheet(), row);
    e.showSelectedRow(e.sheet());
  }
  // The text colour of a data cell.
  static ZamColor* colourOf(const EditIR5Dlg& e, std::uint16_t column, std::uint16_t row) {
    // A cell is either a label or an integer item, and the two classes have no shared access to
    // the fill here, hence the two casts. Any other kind of item gives null.
    ZamAbstractMatrixItem* item = e.sheet()->getItem(column, row);
    if (auto* label = dynamic_cast<ZamFilledLabelMatrixItem*>(item)) return label->fill().palette()->foreground();
    if (auto* number = dynamic_cast<ZamFilledIntMatrixItem*>(item)) return number->fill().palette()->foreground();
    return nullptr;
  }
  // The tests compare colours by pointer, so both sides must come from the same display.
  ZamColor* named(const char* name) { return d.display->getColor(name); }

  // The catalogue last written by load. OK saves to the same path, which is why the save tests
  // read it back from here.
  std::string file;
  IR5Table table;
};

// Already in (year, month) order, with two observed months and then two predicted ones. The first
// prediction, June 2000, is therefore sheet row 3, the row selected when the editor opens.
const std::vector<Month> kFour = {{1999, 12, 90, 0}, {2000, 1, 95, 0}, {2000, 6, 100, 1}, {2000, 9, 110, 1}};

}  // namespace

TEST_F(EditIR5DlgTest, TheSheetShowsTheTableAndSelectsTheFirstPredictionElseTheLastMonth) {
  load(kFour);
  auto e = open();
  EXPECT_EQ(e->getObject("IR5SheetRect"), nullptr);
  EXPECT_STREQ(e->sheet()->getItem(0, 0)->getLabel(),
               "Ann\xE9"
               "e");
  EXPECT_STREQ(e->sheet()->getItem(3, 0)->getLabel(), "Type d'IR5");
  EXPECT_EQ(shown(*e), (std::vector<std::string>{"1999|D\xE9"
                                                 "cembre|90|Observ\xE9|",
                                                 "2000|Janvier|95|Observ\xE9|", "2000|Juin|100|Pr\xE9vu|",
                                                 "2000|Septembre|110|Pr\xE9vu|"}));
  EXPECT_EQ(e->sheet()->pageStep(), 12);
  EXPECT_EQ(currentRow(*e), 3);
  EXPECT_EQ(text(e.get(), "Year"), "2000");
  EXPECT_EQ(text(e.get(), "Month", 1), "6");
  EXPECT_EQ(text(e.get(), "Month", 0), "Juin");
  EXPECT_EQ(chosen(e.get(), "IR5Type"), 1);

  // With no prediction in the table the selection falls on the last month, row 2.
  load({{1999, 12, 90, 0}, {2000, 1, 95, 0}});
  EXPECT_EQ(currentRow(*open()), 2);
}

// A user who makes the editor larger sees more months, not an empty band above the fields.
TEST_F(EditIR5DlgTest, TheSheetGrowsWithTheEditor) {
  load(kFour);
  auto e = open();
  expectSheetGrows(*e, 389, 293);
}

TEST_F(EditIR5DlgTest, AMonthGoesToItsPlaceAndAMonthAlreadyThereIsSelectedNotAdded) {
  load({{1999, 12, 90, 0}, {2000, 1, 95, 0}, {2000, 6, 100, 1}});
  auto e = open();
  // March 2000 sorts between January, row 2, and June, so it becomes row 3, which is element 2 of
  // shown().
  fill(*e, "2000", "3", "97", 0);
  e->onAdd(nullptr);
  EXPECT_EQ(shown(*e)[2], "2000|Mars|97|Observ\xE9|");
  EXPECT_EQ(currentRow(*e), 3);
  // December 1999 is already row 1. The add must select that row and leave its 90 and its observed
  // type alone, not overwrite them with 10 and a prediction. The count stays at the three loaded
  // months plus March.
  fill(*e, "1999", "12", "10", 1);
  e->onAdd(nullptr);
  EXPECT_EQ(e->rowCount(), 4);
  EXPECT_EQ(currentRow(*e), 1);
  EXPECT_EQ(shown(*e)[0],
            "1999|D\xE9"
            "cembre|90|Observ\xE9|");
  EXPECT_EQ(ZamModalScript::prints(), (std::vector<std::string>{"erreur : deja dans le tableau"}));
}

TEST_F(EditIR5DlgTest, EachRefusedFieldNamesItsBoundsAndAddsNothing) {
  const char kYear[] =
      " L'ann\xE9"
      "e doit \xEAtre comprise entre 1900 et 2100";
  const char kMonth[] = " Le mois doit \xEAtre compris entre 1 et 12";
  const char kIR5[] = " L'IR5 doit \xEAtre compris entre 0 et 250";
  // Each bound is tried on its accepted and its refused side, along with an empty year and the
  // half-numeric "9x". In the last case all three fields are wrong and the year's message is
  // expected, which fixes the year as the first one reported.
  const struct {
    const char* year;
    const char* month;
    const char* ir5;
    const char* message;  // none: accepted
    const char* field;
  } cases[] = {
      {"1899", "1", "0", kYear, "Year"},  {"1900", "1", "0", nullptr, ""},     {"2101", "1", "0", kYear, "Year"},
      {"2100", "12", "250", nullptr, ""}, {"2000", "0", "0", kMonth, "Month"}, {"2000", "13", "0", kMonth, "Month"},
      {"2000", "1", "251", kIR5, "IR5"},  {"2000", "1", "-1", kIR5, "IR5"},    {"", "1", "0", kYear, "Year"},
      {"2000", "1", "9x", kIR5, "IR5"},   {"1899", "13", "251", kYear, "Year"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.year) + "/" + c.month + " " + c.ir5);
    // Starts every case from an empty table, so the row count afterwards is 0 for a refusal and 1
    // for an accepted month.
    load({});
    auto e = open();
    fill(*e, c.year, c.month, c.ir5, 0);
    Shown error;
    // An answer is queued only when a message is expected. The check that nothing is pending after
    // the add then proves that the message did open.
    if (c.message != nullptr) answer(error);
    e->onAdd(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(e->rowCount(), c.message != nullptr ? 0 : 1);
    if (c.message == nullptr) continue;
    EXPECT_EQ(error.message, c.message);
    EXPECT_EQ(error.title, "Erreur de saisie");
    EXPECT_EQ(e->getFocus(), e->getObject(c.field));
  }
}

TEST_F(EditIR5DlgTest, EntriesAreColouredByTypeAndAge) {
  int year = 0, month = 0;
  // Colours depend on a month's age, so the test data is built from today's date instead of fixed
  // years.
  currentYearMonth(year, month);
  // The months one and two before the current one.
  const int before1 = month > 1 ? month - 1 : 12, year1 = month > 1 ? year : year - 1;
  // Crosses the year boundary: in January, 1 + 10 gives November of the year before, and in
  // February, 2 + 10 gives December.
  const int before2 = month > 2 ? month - 2 : month + 10, year2 = month > 2 ? year : year - 1;
  // Given out of order on purpose of the sort: the observed month, a year older than the first,
  // becomes row 1, the prediction two months back row 2 and the one a month back row 3.
  load({{year2, before2, 50, 1}, {year1, before1, 60, 1}, {year2 - 1, before2, 40, 0}});
  auto e = open();
  EXPECT_EQ(colourOf(*e, 0, 1), named("Black"));  // observed, however old
  EXPECT_EQ(colourOf(*e, 3, 1), named("Black"));
  EXPECT_EQ(colourOf(*e, 0, 2), named("red"));  // predicted two months back
  EXPECT_EQ(colourOf(*e, 1, 2), named("red"));
  EXPECT_EQ(colourOf(*e, 0, 3), named("Medium Slate Blue"));  // predicted one month back
  EXPECT_EQ(colourOf(*e, 2, 3), named("Medium Slate Blue"));
  auto* types = static_cast<ZamSelector*>(e->getObject("IR5Type"));
  EXPECT_EQ(types->getObjects()[1]->getPalette()->foreground(), named("Medium Slate Blue"));
  // The fields take the colour of the selected entry, and of the type chosen.
  auto* yearBox = static_cast<ZamSpinBox*>(e->getObject("Year"));
  // Row 2 holds the first prediction, so it is the row selected on opening and its red is the one
  // the field shows.
  EXPECT_EQ(yearBox->getPalette()->foreground(), named("red"));
  choose(e.get(), "IR5Type", 0);
  e->onChangeIR5Type(nullptr);
  EXPECT_EQ(yearBox->getPalette()->foreground(), named("Black"));
  EXPECT_EQ(yearBox->getPalette()->background(), named("white"));
}

TEST_F(EditIR5DlgTest, ARefusedModifyKeepsTheEntryAndAValidOneMovesIt) {
  load(kFour);
  auto e = open();  // 2000/6 selected
  const std::vector<std::string> before = shown(*e);
  type(e.get(), "Year", "1899");
  Shown error;
  // Queued before onModify, which opens the message for the year 1899.
  answer(error);
  e->onModify(nullptr);
  EXPECT_EQ(shown(*e), before);
  type(e.get(), "Year", "1999");
  type(e.get(), "Month", "12", 1);
  e->onModify(nullptr);  // the month of another entry
  EXPECT_EQ(shown(*e), before);
  EXPECT_EQ(currentRow(*e), 1);
  // The refused change moved the selection to December 1999, so June 2000 has to be selected again
  // before it can be edited.
  selectRow(*e, 3);
  // June 2001 sorts after September 2000, so the changed entry moves from row 3 to row 4, while
  // its month and type stay as they were.
  type(e.get(), "Year", "2001");
  type(e.get(), "IR5", "120");
  e->onModify(nullptr);
  EXPECT_EQ(shown(*e)[3], "2001|Juin|120|Pr\xE9vu|");
  EXPECT_EQ(currentRow(*e), 4);
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

TEST_F(EditIR5DlgTest, DeleteSelectsTheNextOrTheNewLastAndTheLastDeleteLeavesTheFields) {
  load({{2000, 1, 95, 0}, {2000, 2, 96, 0}});
  auto e = open();  // the last row, all observed
  // February, row 2, is deleted. No month follows it, so the selection goes to January, the new
  // last row.
  e->onDelete(nullptr);
  EXPECT_EQ(currentRow(*e), 1);
  EXPECT_EQ(text(e.get(), "Month", 1), "1");
  // Typed but not validated. After the last month is deleted there is no row to show, and the
  // field must still read 77.
  type(e.get(), "IR5", "77");
  e->onDelete(nullptr);
  EXPECT_EQ(e->rowCount(), 0);
  EXPECT_EQ(text(e.get(), "IR5"), "77");
}

TEST_F(EditIR5DlgTest, OkSavesAtOnceWithoutEditsAndAsksAfterAnUnvalidatedChange) {
  load(kFour);
  auto e = open();
  e->onApply(nullptr);
  EXPECT_TRUE(ZamModalScript::opened().empty());

  auto f = open();
  // The new value is typed without pressing Modifier, so the field and the selected row now
  // differ. That difference is what makes OK ask.
  type(f.get(), "IR5", "101");
  Shown question;
  // The answer is no, so OK must stop there, and the table keeps its four months.
  answer(question, false);
  f->onApply(nullptr);
  EXPECT_EQ(question.title, "Demande de confirmation");
  EXPECT_EQ(question.message,
            " L'IR5 de Juin 2000 \xE0 \xE9t\xE9 modifi\xE9,\n mais les changements n'ont pas \xE9t\xE9 valid\xE9s\n"
            " avec le bouton Modifier.\n\n Voulez vous ignorer cette modification ?");
  EXPECT_EQ(table.count(), 4u);
  // Deleting shows the next month, so the fields are that row's again: no question.
  f->onDelete(nullptr);
  f->onApply(nullptr);
  // One dialog in all: the question of the first OK. The second OK asked nothing and took the
  // deletion of June 2000 into the table.
  EXPECT_EQ(ZamModalScript::opened().size(), 1u);
  EXPECT_EQ(table.count(), 3u);
  EXPECT_EQ(table.find(2000, 6), nullptr);
}

TEST_F(EditIR5DlgTest, OkOnAnEmptySheetAsksAndSavesAnEmptyTable) {
  load({{2000, 1, 95, 0}});
  auto e = open();
  e->onDelete(nullptr);
  // Answers the question that OK asks about an empty sheet. The pending check below shows that it
  // was really asked.
  ZamModalScript::pushApply();
  e->onApply(nullptr);
  EXPECT_EQ(ZamModalScript::pending(), 0u);
  IR5Table back;
  // Starts at -1 so that the 0 expected below can only have been set by load.
  int count = -1;
  EXPECT_EQ(back.load(plat::SystemPath::fromText(file), count), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(EditIR5DlgTest, ASaveIntoAReadOnlyDirectoryIsShownAndTheEditorKeepsTheSheet) {
  load(kFour);
  const std::string before = contents(file);
  LockedDirectory locked(files.path());
  // Root is not held back by directory permissions, so the body runs through UnprivilegedChild.
  // Its outcome comes back as passed, which the test must check, or failures inside would go
  // unnoticed.
  const bool passed = UnprivilegedChild::run([&] {
    // The system error met in the locked directory. It is expected again as the second number of
    // the message, after code 55.
    const int refused = locked.error();
    ASSERT_NE(refused, 0) << "the directory is still writable";
    auto e = open();
    e->onDelete(nullptr);
    // Taken after the deletion, so the comparison at the end shows that a failed save keeps the
    // user's edit in the sheet while the file keeps its old contents.
    const std::vector<std::string> sheet = shown(*e);
    Shown error;
    const bool stillOpen = applyWhileShown(*e, error);
    locked.unlock();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(error.title, "Erreur");
    EXPECT_NE(error.message.find("(code 55 - " + std::to_string(refused) + ")"), std::string::npos) << error.message;
    EXPECT_EQ(contents(file), before);
    EXPECT_EQ(shown(*e), sheet);
  });
  EXPECT_TRUE(passed) << UnprivilegedChild::failed();
}

TEST_F(EditIR5DlgTest, AReplacedTargetShowsTheCodeAndTheReason) {
  load(kFour);
  std::filesystem::remove(file);
  // Puts a directory that is not empty in the file's place, so the save cannot simply replace it.
  // The table was loaded before, and the editor still opens with its four months.
  std::filesystem::create_directories(file + "/in-the-way");
  auto e = open();
  Shown error;
  answer(error);
  e->onApply(nullptr);
  EXPECT_NE(error.message.find("\"" + file + "\""), std::string::npos) << error.message;
  // Only the code is fixed; the number after it is the system's reason and is left open.
  EXPECT_NE(error.message.find("(code 57 - "), std::string::npos) << error.message;
  EXPECT_EQ(e->rowCount(), 4);
}

TEST_F(EditIR5DlgTest, TheSavedTableReadsBackAsTheSheetShowedIt) {
  load(kFour);
  auto e = open();
  // One month goes to the end of the sheet and the next to its start, so the saved file is checked
  // for order as well as content. Four loaded months and these two make the 6 expected below.
  fill(*e, "2001", "2", "130", 1);
  e->onAdd(nullptr);
  fill(*e, "1950", "7", "0", 0);
  e->onAdd(nullptr);
  // Kept before OK, to compare with a second editor opened over the table read back from the file.
  const std::vector<std::string> sheet = shown(*e);
  e->onApply(nullptr);
  IR5Table back;
  int count = 0;
  ASSERT_EQ(back.load(plat::SystemPath::fromText(file), count), 0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(back.header(), (std::vector<std::string>{"# IR5"}));
  EditIR5Dlg reopened(back, d.display.get());
  EXPECT_EQ(shown(reopened), sheet);
}

TEST_F(EditIR5DlgTest, EscapeCancelsAndF1OpensTheHelpPageAndTheMonthNameFollowsItsNumber) {
  load(kFour);
  auto e = open();
  // Typing 8 and stepping up once gives 9, so the name must read Septembre.
  type(e.get(), "Month", "8", 1);
  static_cast<ZamSpinBox*>(e->getObject("Month"))->increment();
  EXPECT_EQ(text(e.get(), "Month", 0), "Septembre");
  // Escape has to be pressed while get() is running, so it is queued as an action on the open
  // dialog. A cancelled dialog makes get() return false.
  ZamModalScript::pushApply([&e](ZamView*) { GuiDisplay::key(e.get(), ZamKeyEscape); });
  EXPECT_FALSE(e->get());
  GuiDisplay::key(e.get(), ZamKeyF1);
  e->onHelp(nullptr);
  // Two entries, one from the F1 key and one from the direct call of onHelp.
  EXPECT_EQ(e->helps, (std::vector<std::string>{"hlv_editeur_indices.htm", "hlv_editeur_indices.htm"}));
}

// A month's number typed and left without Return shows its name as Return does: the name
// beside the number is never another month's. A month out of range typed and left says
// nothing (the name is that of the month its first key made) and holds no focus: the check
// of Ajouter refuses it with its message and gives it the focus back.
TEST_F(EditIR5DlgTest, AMonthTypedAndLeftWithoutReturnShowsItsName) {
  // A key of 0 stands for leaving with the mouse, and held is the modifier kept down while the key
  // is typed.
  const struct {
    const char* way;
    int key;
    int held;
  } ways[] = {{"Tab", plat::kKeyTab, 0}, {"Shift+Tab", plat::kKeyTab, plat::kKeyShift}, {"a click on the IR5", 0, 0}};
  const struct {
    const char* typed;
    const char* name;
  } months[] = {{"8", "Ao\xFBt"}, {"13", "Janvier"}};
  for (const auto& typedMonth : months)
    for (const auto& way : ways) {
      SCOPED_TRACE(testing::Message() << typedMonth.typed << " left by " << way.way);
      load(kFour);
      auto e = open();
      e->show();
      ZamView::showPendingViews();
      ZamDispatchPending();
      ASSERT_EQ(text(e.get(), "Month", 0), "Juin");
      auto* month = static_cast<ZamSpinBox*>(e->getObject("Month"));
      ZamRect box;
      // Part 1 is the number. The click must land there, not on the name, for the keys below to
      // edit it.
      month->getObject(1)->boundingBox(box, nullptr);
      drawn::clickAt(e.get(), box.x + int(box.width) / 2, box.y + int(box.height) / 2);
      ASSERT_EQ(e->getFocus(), month);
      // Counted before typing, so that any dialog opened by leaving the field shows up as a
      // difference.
      const std::size_t opened = ZamModalScript::opened().size();
      // The field holds the single digit 6, so End and one Backspace empty it. A month of two
      // digits in the selected row would need a second Backspace.
      typed::type(plat::kKeyEnd);
      typed::type(plat::kKeyBack);
      typed::number(typedMonth.typed);
      ASSERT_EQ(text(e.get(), "Month", 1), typedMonth.typed);
      if (way.held != 0) {
        typed::type(way.key, {way.held});
      } else if (way.key != 0) {
        typed::type(way.key);
      } else {
        e->getObject("IR5")->boundingBox(box, nullptr);
        d.wait(1000);
        drawn::clickAt(e.get(), box.x + int(box.width) / 2, box.y + int(box.height) / 2);
      }
      EXPECT_NE(e->getFocus(), month);
      EXPECT_EQ(text(e.get(), "Month", 0), typedMonth.name);
      EXPECT_EQ(ZamModalScript::opened().size(), opened);
      // The rest concerns the month out of range: Ajouter must refuse it, return the focus to the
      // month and leave the four rows as they were.
      if (std::string(typedMonth.typed) != "13") continue;
      std::string message;
      GuiDisplay::answerMessage(message);
      e->onAdd(nullptr);
      EXPECT_EQ(message, " Le mois doit \xEAtre compris entre 1 et 12");
      EXPECT_EQ(e->getFocus(), month);
      EXPECT_EQ(shown(*e).size(), kFour.size());
    }
}

// The month's name reads as part of its field: it is drawn on the field's white, as the
// month's number beside it, with a table or without.
TEST_F(EditIR5DlgTest, TheMonthNameShowsOnTheFieldsWhite) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "an empty table" : "a table");
    load(empty ? std::vector<Month>{} : kFour);
    auto e = open();
    e->show();
    ZamDispatchPending();
    auto* box = static_cast<ZamSpinBox*>(e->getObject("Month"));
    ZamRect name;
    box->getObject(0)->boundingBox(name, e->getTransformer());
    // Counts the pixels of each colour in the name's box. The letters cover less of it than their
    // background, so the most frequent colour is the one the name is drawn on.
    std::map<plat::ColorRef, int> counts;
    for (plat::ColorRef pixel : drawn::pixelsIn(e.get(), name)) ++counts[pixel];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(most->first, plat::rgb(255, 255, 255)) << "the name's box shows mostly " << std::hex << most->first;
  }
}

TEST_F(EditIR5DlgTest, TheEditorIsNeverSmallerThanItsPanel) {
  load(kFour);
  auto e = open();
  // The width and height are those given to the test of the growing sheet, so a change of the
  // panel's size has to be made in both.
  expectKeepsPanelSize(*e, 389, 293);
}
