// The main window's catalogue commands: the station and IR5 editors open over it on the
// catalogues of the run, and what they save is there at the next start.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/MainWindow.h"
#include "model/Catalogues.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A working directory whose settings name a copy of the build's catalogues, which the
// editors may write.
struct CopiedData {
  CopiedData() {
    // Without the recursive option this copies the files directly inside the directory, not those
    // of its subdirectories.
    std::filesystem::copy(HLV_BUILD_DIR "/data", data);
    std::string settings = "[BRAK]\r\ndata=" + data + "\r\nunite=0\r\n";
    settings += "[HLV]\r\nnoyau=" HLV_BUILD_DIR "/kernel/ombrel\r\nliaisons=" HLV_BUILD_DIR "/liaisons\r\n";
    scratch.write("brak.ini", settings);
    // The old directory has to be noted before the switch, as the destructor goes back to it.
    previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
  }
  // The body runs before the members are destroyed, so the process has left the scratch directory
  // and the antenna catalogues are closed while it still exists.
  ~CopiedData() {
    std::filesystem::current_path(previous);
    closeAntennaCatalogues();
  }
  // Must stay declared before data, whose initializer calls scratch.file: members are initialized
  // in declaration order.
  ScratchDirectory scratch;
  std::string data = scratch.file("data");
  std::filesystem::path previous;
};

// One run of the program: its display and its application with the main window.
struct ProgramRun {
  ProgramRun() {
    application.run();
    panel = application.mainPanel();
  }
  // Declared before the application, which is built on its display and so is also destroyed before
  // it.
  GuiDisplay d;
  MainWindow::LoopLessApp application{d.display.get()};
  MainPanel* panel = nullptr;
};

// A missing object or one of another type ends as a null field and fails with its name. ASSERT_NE
// leaves only this helper, so the caller carries on with its next step.
void typeInto(ZamGadgetContainer* panel, const char* name, const char* text) {
  ZamGraphic* object = panel->getObject(name);
  // A spin box is not a text field itself; the field to type in is its last child.
  if (auto* box = dynamic_cast<ZamSpinBox*>(object)) object = box->getObject(box->getObjectCount() - 1);
  auto* field = dynamic_cast<ZamTextField*>(object);
  ASSERT_NE(field, nullptr) << name;
  field->setLabel(text, false);
}

const char kNewStation[] = "Brest";

// The coordinates are left at zero, yet the key finds the station saved with real ones, so only
// the name and country matter here.
AppString newStationKey() { return makeSortKey(StationListNode(kNewStation, "France", 0, 0, 0), " "); }

}  // namespace

TEST(MainPanelCataloguesTest, EachEditorOpensOverTheWindowOnTheLoadedCatalogue) {
  CopiedData directory;
  ProgramRun run;
  // Filled after the run has started, because the row counts are read from the catalogues it
  // loaded.
  const struct {
    void (MainPanel::*command)(ZamGraphic*);
    const char* name;
    const char* title;
    std::size_t rows;
  } cases[] = {{&MainPanel::onEditStation, "stEditor", "Editeur de stations", currentStationList().count()},
               {&MainPanel::onEditIR5, "ir5Editor", "Editeur d'indices solaires IR5", currentIR5Database().count()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name;
    // No catalogue has -1 rows, so the comparison fails if the script never runs or gets a view of
    // another class.
    int rows = -1;
    // The answer is queued before the command, which opens the editor and consumes it.
    ZamModalScript::pushCancel([&](ZamView* view) {
      name = view->getName();
      if (auto* stations = dynamic_cast<EditStationDlg*>(view)) rows = stations->rowCount();
      if (auto* months = dynamic_cast<EditIR5Dlg*>(view)) rows = months->rowCount();
    });
    (run.panel->*c.command)(nullptr);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(GuiDisplay::openedTitles().back(), c.title);
    EXPECT_EQ(rows, static_cast<int>(c.rows));
    // Rules out an empty sheet matching an empty catalogue.
    EXPECT_GT(rows, 0);
  }
}

// What a user adds through the windows is in the catalogues of the next run.
TEST(MainPanelCataloguesTest, AStationAndTheIR5OfANewMonthSurviveARestart) {
  // Declared outside the inner block so that both runs use the same files.
  CopiedData directory;
  {
    ProgramRun run;
    // Neither entry may exist beforehand, or finding it after the restart would prove nothing.
    ASSERT_EQ(currentStationList().find(newStationKey()), nullptr);
    ASSERT_EQ(currentIR5Database().find(2100, 12), nullptr);
    ZamModalScript::pushApply([](ZamView* view) {
      auto* editor = dynamic_cast<EditStationDlg*>(view);
      ASSERT_NE(editor, nullptr);
      typeInto(editor, "StationName", kNewStation);
      typeInto(editor, "StationCountry", "France");
      typeInto(editor, "Latitude", "48.39");
      typeInto(editor, "Longitude", "4.49");
      // The second choice is west: 4.49 is typed without a sign and must come back as -4.49.
      static_cast<ZamSelector*>(editor->getObject("LongRef"))
          ->setSelected(static_cast<ZamSelector*>(editor->getObject("LongRef"))->getObjects()[1]);
      editor->onAdd(nullptr);
      editor->onApply(nullptr);
    });
    run.panel->onEditStation(nullptr);
    ZamModalScript::pushApply([](ZamView* view) {
      auto* editor = dynamic_cast<EditIR5Dlg*>(view);
      ASSERT_NE(editor, nullptr);
      typeInto(editor, "Year", "2100");
      typeInto(editor, "Month", "12");
      typeInto(editor, "IR5", "42");
      editor->onAdd(nullptr);
      editor->onApply(nullptr);
    });
    run.panel->onEditIR5(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
  }
  // The catalogues outlive the run that loaded them. Emptying them means that what the second run
  // finds was read from the files.
  currentStationList().clear();
  currentIR5Database().clear();
  ProgramRun restarted;
  const StationListNode* station = currentStationList().find(newStationKey());
  ASSERT_NE(station, nullptr);
  EXPECT_FLOAT_EQ(station->longitude(), -4.49f);
  const IR5Record* month = currentIR5Database().find(2100, 12);
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->value(), 42);
}

// Shown in part, a catalogue would be saved in part: the editor does not open.
TEST(MainPanelCataloguesTest, AnIR5TableTooLargeForTheSheetIsRefusedWithoutOpeningTheEditor) {
  CopiedData directory;
  ProgramRun run;
  // The size is tested once a year, after twelve additions, so the loop ends with at least 65535
  // records and possibly a few more.
  for (int32_t year = 0; currentIR5Database().count() <= 65534; ++year)
    for (uint16_t month = 1; month <= 12; ++month) currentIR5Database().add(year, month, 1, 0);
  ZamModalScript::pushApply();
  run.panel->onEditIR5(nullptr);
  // The whole list is compared: the error box is the only window opened, and the editor's title is
  // absent.
  EXPECT_EQ(GuiDisplay::openedTitles(), (std::vector<std::string>{"Erreur"}));
  // The table is shared by the whole process and would carry these records into later tests.
  currentIR5Database().clear();
}
