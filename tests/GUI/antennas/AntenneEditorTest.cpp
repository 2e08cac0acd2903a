#include "GUI/antennas/AntenneEditor.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/DrawnPanel.h"
#include "GUI/LeastSize.h"
#include "GUI/ParamTableColumns.h"
#include "GUI/antennas/AntPERSO.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/antennas/ParamTable.h"
#include "GUI/antennas/AntPanel.h"
#include "GUI/common/ComboBox.h"
#include "GUI/antennawizard/EditName.h"
#include "GUI/GuiDisplay.h"
#include "GUI/KeyboardWalk.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/gadgets/ZamGadgetContainerRectangle.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "model/AntennaCatalogues.h"
#include "model/Settings.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The three catalogues of the run in a scratch data directory, each with what the test
// puts there, and the settings with or without the expert level.
struct Catalogues {
  explicit Catalogues(bool expert = false, bool customEmpty = false) {
    std::ostringstream empty;
    writeInt32(empty, 0);
    writeInt32(empty, 0);
    for (const char* name : {"antUITR", "antMesur", "antPERSO"})
      scratch.write(std::string("data/") + name + ".idx", empty.str());
    openAntennaCatalogues(plat::SystemPath::fromText(scratch.file("data")));
    UitrAntenna monopole = uitrAntenna("Monopole", "m10", 10.0f);
    antennaCatalogue("antUITR")->addAntenna(monopole);
    MeasuredAntenna dipole = measuredAntenna("Dipole", "d1");
    antennaCatalogue("antMesur")->addAntenna(dipole);
    if (!customEmpty) {
      UitrAntenna mine = uitrAntenna("Perso", "p1", 12.0f);
      antennaCatalogue("antPERSO")->addAntenna(mine);
      UitrAntenna other = uitrAntenna("Perso", "p2", 14.0f);
      antennaCatalogue("antPERSO")->addAntenna(other);
    }
    readSettings(plat::SystemPath::fromText(
        scratch.write("brak.ini", expert ? "[HLV]\r\nlevel=AjoutAnt\r\n" : "[HLV]\r\n").c_str()));
  }
  ~Catalogues() {
    closeAntennaCatalogues();
    readSettings(plat::SystemPath::fromText(scratch.write("brak.ini", "[HLV]\r\n").c_str()));
  }
  ScratchDirectory scratch;
};

// The editor, with the help pages it opens kept instead.
struct HelpKeepingEditor : AntenneEditor {
  using AntenneEditor::AntenneEditor;
  void showHelp(const char* page) override { helps.push_back(page); }
  std::vector<std::string> helps;
};

struct AntennaEditorWindow {
  explicit AntennaEditorWindow(int mode) : editor(mode, d.display.get(), "antEditor", "Editeur d'antennes") {}
  void turnTo(std::uint16_t page) {
    editor.notebook()->setSelected(page, false);
    editor.onSelAntClass(nullptr);
  }
  bool sensitive(const char* name) { return editor.getObject(name)->isSensitive(); }
  // Shown, the keyboard on the notebook's tabs.
  void showOnTabs() {
    editor.show();
    ZamView::showPendingViews();
    editor.setFocus(editor.notebook(), true);
    ZamDispatchPending();
  }
  GuiDisplay d;
  HelpKeepingEditor editor;
};

}  // namespace

TEST(AntenneEditorTest, EachModeKeepsItsOwnButtons) {
  Catalogues data;
  struct Case {
    int mode;
    bool select, cancel, add, modify, remove, validate;
  };
  const Case cases[] = {{AntenneEditor::kEditMode, false, false, true, true, true, true},
                        {AntenneEditor::kSelectMode, true, true, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    AntennaEditorWindow e(c.mode);
    EXPECT_EQ(e.editor.getObject("SelectBtn") != nullptr, c.select);
    EXPECT_EQ(e.editor.getObject("CancelBtn") != nullptr, c.cancel);
    EXPECT_EQ(e.editor.getObject("AddBtn") != nullptr, c.add);
    EXPECT_EQ(e.editor.getObject("ModifyBtn") != nullptr, c.modify);
    EXPECT_EQ(e.editor.getObject("DeleteBtn") != nullptr, c.remove);
    EXPECT_EQ(e.editor.getObject("ValidateBtn") != nullptr, c.validate);
    EXPECT_EQ(e.editor.currentPage(), 0);
    EXPECT_EQ(e.editor.getFocus(), e.editor.notebook());
    for (int page = 0; page < 3; ++page) ASSERT_NE(e.editor.page(page), nullptr);
  }
}

TEST(AntenneEditorTest, OnlyTheCustomPageIsEditableWithoutTheExpertLevel) {
  struct Case {
    const char* what;
    bool expert, customEmpty;
    std::uint16_t page;
    bool add, change;
  };
  const Case cases[] = {
      {"ITU-R page", false, false, 0, false, false},
      {"measured page", false, false, 1, false, false},
      {"custom page", false, false, 2, true, true},
      {"empty custom page", false, true, 2, true, false},
      {"ITU-R page, expert", true, false, 0, true, true},
      {"measured page, expert", true, false, 1, true, true},
      {"empty custom page, expert", true, true, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogues data(c.expert, c.customEmpty);
    AntennaEditorWindow e(AntenneEditor::kEditMode);
    e.turnTo(c.page);
    EXPECT_EQ(e.sensitive("AddBtn"), c.add);
    EXPECT_EQ(e.sensitive("ModifyBtn"), c.change);
    EXPECT_EQ(e.sensitive("DeleteBtn"), c.change);
  }
}

TEST(AntenneEditorTest, ADeletionAskedAndAnsweredYesLeavesTheCatalogueAndNoKeepsIt) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Oui" : "Non");
    Catalogues data;
    AntennaEditorWindow e(AntenneEditor::kEditMode);
    e.turnTo(AntenneEditor::kCustomPage);
    std::string message, title;
    auto answer = [&](ZamView* view) {
      auto* dialog = static_cast<ZamGadgetContainer*>(view);
      message = static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel();
      title = dialog->getTitle();
    };
    if (yes)
      ZamModalScript::pushApply(answer);
    else
      ZamModalScript::pushCancel(answer);
    e.editor.onDeleteAnt(nullptr);
    EXPECT_EQ(title, "Confirmation");
    EXPECT_EQ(message, "Souhaitez vous supprimez cette Antenne\nAntenne : \n  type : Perso\n  nom : p1");
    EXPECT_EQ(antennaCatalogue("antPERSO")->findEntry("Perso", "p1") != nullptr, !yes);
    ASSERT_NE(e.editor.selectedAntenna(), nullptr);
    EXPECT_STREQ(e.editor.selectedAntenna()->name().c_str(), yes ? "p2" : "p1");
  }
}

TEST(AntenneEditorTest, DeletingOnAnEmptyPageAsksNothing) {
  Catalogues data(false, true);
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.turnTo(AntenneEditor::kCustomPage);
  e.editor.onDeleteAnt(nullptr);
  EXPECT_TRUE(GuiDisplay::openedTitles().empty());
  EXPECT_FALSE(e.sensitive("DeleteBtn"));
}

TEST(AntenneEditorTest, ChoosingAnswersTheAntennaOfThePageInFrontAndEscapeCancels) {
  Catalogues data;
  {
    AntennaEditorWindow e(AntenneEditor::kSelectMode);
    e.turnTo(AntenneEditor::kMeasuredPage);
    ZamModalScript::pushApply([&e](ZamView*) { e.editor.onApply(nullptr); });
    EXPECT_TRUE(e.editor.get());
    ASSERT_NE(e.editor.selectedAntenna(), nullptr);
    EXPECT_STREQ(e.editor.selectedAntenna()->name().c_str(), "d1");
  }
  {
    AntennaEditorWindow e(AntenneEditor::kSelectMode);
    ZamModalScript::pushApply([&e](ZamView*) { GuiDisplay::key(&e.editor, ZamKeyEscape); });
    EXPECT_FALSE(e.editor.get());
  }
}

namespace {

// Drives the wizard that the editor opens: the steps up to the name, the name given, then
// Terminate; keeps the title it showed first.
void answerWizard(const char* type, const char* name, std::string& title) {
  ZamModalScript::pushCancel([type, name, &title](ZamView* view) {
    auto* wizard = dynamic_cast<NewAntennaWizard*>(view);
    ASSERT_NE(nullptr, wizard);
    title = wizard->getTitle();
    while (wizard->getStep() < NewAntennaWizard::kNameStep) wizard->onNext(nullptr);
    if (type != nullptr) wizard->names()->typeBox()->setLabel(type);
    static_cast<ZamTextField*>(wizard->names()->getObject("AntName"))->setLabel(name);
    wizard->onTerminate(nullptr);
  });
}

std::string shown(AntenneEditor& editor) {
  Antenna* antenna = editor.selectedAntenna();
  return antenna == nullptr ? "(none)" : std::string(antenna->type().c_str()) + "/" + antenna->name().c_str();
}

}  // namespace

TEST(AntenneEditorTest, AddingOpensTheWizardAndThePageShowsTheAntennaFiled) {
  Catalogues data;
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.turnTo(AntenneEditor::kCustomPage);
  std::string title;
  answerWizard(nullptr, "mine", title);
  e.editor.onAddAnt(nullptr);
  EXPECT_EQ("Nouvelle Antenne (1/4)", title);
  EXPECT_EQ("Monopole/mine", shown(e.editor));
  int code = 0;
  EXPECT_NE(nullptr, antennaCatalogue("antPERSO")->getAntenna("Monopole", "mine", code));
  EXPECT_TRUE(e.sensitive("ModifyBtn"));
}

TEST(AntenneEditorTest, ACancelledWizardLeavesThePageAsItWas) {
  Catalogues data(true);
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  for (std::uint16_t page : {AntenneEditor::kMeasuredPage, AntenneEditor::kCustomPage}) {
    SCOPED_TRACE(page);
    e.turnTo(page);
    const std::string before = shown(e.editor);
    ZamModalScript::pushCancel();
    e.editor.onAddAnt(nullptr);
    ZamModalScript::pushCancel();
    e.editor.onModifyAnt(nullptr);
    EXPECT_EQ(before, shown(e.editor));
  }
}

TEST(AntenneEditorTest, ChangingAMeasuredAntennaAtTheExpertLevelRefilesItUnderItsNewName) {
  Catalogues data(true);
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.turnTo(AntenneEditor::kMeasuredPage);
  ASSERT_EQ("Dipole/d1", shown(e.editor));
  std::string title;
  answerWizard("Dipole", "d2", title);
  e.editor.onModifyAnt(nullptr);
  EXPECT_EQ(
      "Antenne Mesur\xE9"
      "e (1/3)",
      title);
  EXPECT_EQ("Dipole/d2", shown(e.editor));
  int code = 0;
  EXPECT_EQ(nullptr, antennaCatalogue("antMesur")->getAntenna("Dipole", "d1", code));
  EXPECT_NE(nullptr, antennaCatalogue("antMesur")->getAntenna("Dipole", "d2", code));
}

// Escape typed on the keyboard closes the editor in both modes, wherever Tab has put the
// focus: on the editor's own gadgets or inside the page in front.
TEST(AntenneEditorTest, EscapeTypedClosesTheEditorInBothModesWhereverTheFocusIs) {
  Catalogues data;
  for (int mode : {AntenneEditor::kEditMode, AntenneEditor::kSelectMode})
    for (int tabs = 0; tabs < 6; ++tabs) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", tabs " + std::to_string(tabs));
      AntennaEditorWindow e(mode);
      typed::ModalKeys keys([tabs] {
        for (int i = 0; i < tabs; ++i) typed::press(plat::kKeyTab);
        typed::press(plat::kKeyEscape);
      });
      EXPECT_FALSE(e.editor.get());
      EXPECT_EQ(keys.dryRuns(), 1);
      EXPECT_FALSE(e.editor.isViewable());
    }
}

// F1 opens the editor's help page as it opens every other editor's, in both modes, wherever
// the keyboard is: on the tabs, in the page's lists and table, on the buttons.
TEST(AntenneEditorTest, F1TypedOpensTheHelpPageInBothModesWhereverTheFocusIs) {
  Catalogues data;
  for (int mode : {AntenneEditor::kEditMode, AntenneEditor::kSelectMode})
    for (int tabs = 0; tabs < 6; ++tabs) {
      AntennaEditorWindow e(mode);
      e.showOnTabs();
      for (int i = 0; i < tabs; ++i) typed::type(plat::kKeyTab);
      SCOPED_TRACE("mode " + std::to_string(mode) + ", the keyboard on " + keyboard::at(e.d.display.get()));
      typed::type(plat::kKeyF1);
      EXPECT_EQ(e.editor.helps, std::vector<std::string>{"hlv_editeur_antennes.htm"});
      EXPECT_TRUE(e.editor.isViewable());
    }
}

// Each letter the editor underlines takes the user to one place, from the tabs or from a
// page: Alt+M to "Modifier..." (the letter of the other editors' "Modifier"), which opens
// the wizard on the antenna shown, and Alt+E to the measured antennas' page, whose tab
// leaves the M to it; the other pages and buttons keep their letters.
TEST(AntenneEditorTest, EachUnderlinedLetterTypedWithAltGoesToItsOwnPageOrButton) {
  Catalogues data(true);
  const struct {
    char letter;
    int tabs;  // typed first, from the tabs
    std::uint16_t page;
    const char* wizard;  // the title of the wizard it opens (a change has a step fewer), cancelled; or none
  } cases[] = {
      {'M', 0, AntenneEditor::kCustomPage, "Antenne UIT-R (1/3)"},
      {'M', 2, AntenneEditor::kCustomPage, "Antenne UIT-R (1/3)"},
      {'E', 0, AntenneEditor::kMeasuredPage, nullptr},
      {'E', 2, AntenneEditor::kMeasuredPage, nullptr},
      {'U', 0, AntenneEditor::kUitrPage, nullptr},
      {'P', 0, AntenneEditor::kCustomPage, nullptr},
      {'A', 0, AntenneEditor::kCustomPage, "Nouvelle Antenne (1/4)"},
  };
  for (const auto& c : cases) {
    AntennaEditorWindow e(AntenneEditor::kEditMode);
    e.turnTo(AntenneEditor::kCustomPage);
    e.showOnTabs();
    for (int i = 0; i < c.tabs; ++i) typed::type(plat::kKeyTab);
    SCOPED_TRACE(std::string("Alt+") + c.letter + ", the keyboard on " + keyboard::at(e.d.display.get()));
    // A wizard that opens unasked for stays unanswered, which fails the test.
    std::string wizard;
    if (c.wizard != nullptr) ZamModalScript::pushCancel([&wizard](ZamView* view) { wizard = view->getTitle(); });
    typed::type(c.letter, {plat::kKeyMenu});
    EXPECT_EQ(ZamModalScript::pending(), 0u) << "no wizard opened";
    if (c.wizard != nullptr) {
      EXPECT_EQ(wizard, c.wizard);
    }
    EXPECT_EQ(e.editor.currentPage(), c.page);
  }
}

// A user who makes the editor larger still sees the page in front: its captions and its
// lists are drawn in the window, not left out.
TEST(AntenneEditorTest, TheEditorMadeLargerStillShowsItsPage) {
  Catalogues data;
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.editor.show();
  ZamDispatchPending();
  AntPanel* panel = e.editor.page(0);
  ASSERT_NE(panel, nullptr);
  auto inkOf = [&](const char* name) {
    ZamGraphic* object = panel->getObject(name);
    return object != nullptr ? drawn::inkIn(panel, object) : -1;
  };
  ASSERT_GT(inkOf("TypeLabel"), 0);
  e.editor.resize(615 + 120, 482 + 90);
  ZamDispatchPending();
  EXPECT_GT(inkOf("TypeLabel"), 0) << "the type caption is gone";
  EXPECT_GT(inkOf("AntType"), 0) << "the type list is gone";
  // The parameter table takes the whole of its grown area, and is drawn there.
  auto* area = dynamic_cast<ZamGadgetContainerRectangle*>(panel->getObject("ParamContainer"));
  ASSERT_NE(area, nullptr);
  ZamGadgetContainer* inside = area->getGadgetContainer();
  ZamRect areaBox, tableBox;
  area->boundingBox(areaBox, nullptr);
  inside->getObject("UITR")->boundingBox(tableBox, nullptr);
  EXPECT_EQ(tableBox.width, areaBox.width);
  EXPECT_EQ(tableBox.height, areaBox.height);
  EXPECT_GT(drawn::inkIn(inside, ZamRect{0, 0, 200, 60}), 0) << "the parameters are gone";
}

// The parameter tables of the ITU-R and custom pages show every column whole, the maximum
// the last of them, at the editor's first size and made larger.
TEST(AntenneEditorTest, EveryParameterColumnShowsWholeOnTheTablePages) {
  Catalogues data;
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.editor.show();
  ZamDispatchPending();
  for (bool larger : {false, true}) {
    if (larger) {
      e.editor.resize(615 + 120, 482 + 90);
      ZamDispatchPending();
    }
    for (std::uint16_t page : {0, 2}) {
      SCOPED_TRACE(std::string(larger ? "larger, " : "") + "page " + std::to_string(page));
      e.turnTo(page);
      ZamDispatchPending();
      ParamTable* table = page == 0 ? dynamic_cast<AntUITR*>(e.editor.page(page))->table()
                                    : dynamic_cast<AntPERSO*>(e.editor.page(page))->table();
      ASSERT_NE(table, nullptr);
      expectEveryColumnShowsWhole(*table);
    }
  }
}

// The type and name lists reach across the page, as the parameters below them do: from the
// opening on, and on every page, whatever room a larger editor gives them.
TEST(AntenneEditorTest, TheListsOfEveryPageFillItsWidthAndStretchWithTheEditor) {
  Catalogues data;
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  e.editor.show();
  ZamDispatchPending();
  constexpr std::uint32_t kWider = 120, kTaller = 90;
  // The panel file keeps its lists and its parameter frame this far from the page's right edge.
  constexpr std::int32_t kListMargin = 5, kFrameMargin = 5;
  std::vector<ZamRect> before;
  for (std::uint16_t page = 0; page < 3; ++page) {
    e.turnTo(page);
    ZamDispatchPending();
    AntPanel* panel = e.editor.page(page);
    const std::int32_t width = std::int32_t(panel->width());
    ZamRect frame;
    panel->getObject("ParamFrame")->boundingBox(frame, nullptr);
    EXPECT_EQ(frame.right(), width - kFrameMargin) << "the parameters of page " << page;
    for (const char* list : {"AntType", "AntName"}) {
      ZamRect box;
      panel->getObject(list)->boundingBox(box, nullptr);
      EXPECT_EQ(box.right(), width - kListMargin) << list << " of page " << page;
      before.push_back(box);
    }
  }
  e.editor.resize(615 + kWider, 482 + kTaller);
  ZamDispatchPending();
  std::size_t i = 0;
  for (std::uint16_t page = 0; page < 3; ++page) {
    e.turnTo(page);
    ZamDispatchPending();
    for (const char* list : {"AntType", "AntName"}) {
      SCOPED_TRACE(std::string(list) + " of page " + std::to_string(page));
      ZamRect after;
      e.editor.page(page)->getObject(list)->boundingBox(after, nullptr);
      EXPECT_EQ(after.x, before[i].x);
      EXPECT_EQ(after.y, before[i].y);
      EXPECT_EQ(after.width, before[i].width + kWider);
      EXPECT_EQ(after.height, before[i].height);
      ++i;
    }
  }
}

TEST(AntenneEditorTest, TheEditorIsNeverSmallerThanItsPanel) {
  Catalogues data;
  AntennaEditorWindow e(AntenneEditor::kEditMode);
  expectKeepsPanelSize(e.editor, 615, 482);
}

// A user of the keyboard alone goes round the editor by Tab and by Shift+Tab, through the page
// in front after its tabs (its lists, then its parameters) and the buttons the mode keeps,
// entering the page at its type list each time round. "Aide" stands outside the order of the
// panel file.
TEST(AntenneEditorTest, TabAndShiftTabGoRoundThePageInFrontAndTheButtons) {
  Catalogues data(true);
  const struct {
    int mode;
    std::uint16_t page;
    std::vector<std::string> ring;
  } cases[] = {
      {AntenneEditor::kEditMode,
       AntenneEditor::kUitrPage,
       {"NoteBookAntenne", "AntType", "AntName", "UITR", "AddBtn", "ModifyBtn", "DeleteBtn", "ValidateBtn"}},
      {AntenneEditor::kEditMode,
       AntenneEditor::kMeasuredPage,
       {"NoteBookAntenne", "AntType", "AntName", "GainTabs", "CONST", "AddBtn", "ModifyBtn", "DeleteBtn",
        "ValidateBtn"}},
      {AntenneEditor::kSelectMode,
       AntenneEditor::kUitrPage,
       {"NoteBookAntenne", "AntType", "AntName", "UITR", "SelectBtn", "CancelBtn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", page " + std::to_string(c.page));
    AntennaEditorWindow e(c.mode);
    e.turnTo(c.page);
    e.showOnTabs();
    keyboard::expectRound(e.d.display.get(), &e.editor, c.ring, {"'Aide'"});
  }
}
