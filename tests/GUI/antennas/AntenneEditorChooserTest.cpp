// The program's antenna chooser over the catalogue editor: its select button answers the
// antenna of the page in front, cancelling leaves the choice as it was.
#include "GUI/antennas/AntenneEditorChooser.h"

#include "GUI/BuildTree.h"
#include "GUI/antennas/AntenneEditor.h"
#include "GUI/GuiDisplay.h"
#include "model/Antenna.h"
#include "model/AntennaCatalogues.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A main window with the antenna catalogues open on the data of the build tree. The destructor
// closes the catalogues before the window and the display are destroyed, so each case opens them
// anew.
struct ChooserWindow {
  ChooserWindow() : window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0) {
    openAntennaCatalogues(builtFile("/data"));
  }
  ~ChooserWindow() { closeAntennaCatalogues(); }
  GuiDisplay d;
  ZamGadgetContainer window;
};

// Null when the view is not the catalogue editor, so a script can tell that another dialog was
// opened.
AntenneEditor* editorOf(ZamView* view) { return dynamic_cast<AntenneEditor*>(view); }

}  // namespace

TEST(AntenneEditorChooserTest, TheSelectButtonAnswersTheAntennaOfThePageInFront) {
  struct Case {
    std::uint16_t page;
    int kind;
  };
  const Case cases[] = {{AntenneEditor::kUitrPage, kAntennaUitr}, {AntenneEditor::kMeasuredPage, kAntennaMeasured}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.page);
    ChooserWindow w;
    std::string type, name, windowName;
    int omni = -1, mode = -1;
    // Queued before choose(), which opens the editor as a modal dialog and returns once it is
    // closed. The script runs in between and writes to the locals above, which outlive it.
    ZamModalScript::pushApply([&](ZamView* view) {
      AntenneEditor* editor = editorOf(view);
      ASSERT_NE(editor, nullptr);
      windowName = editor->getName();
      mode = editor->mode();
      editor->notebook()->setSelected(row.page, false);
      // The page is put in front by code, then its handler is called directly so that the editor
      // takes up the antenna of that page.
      editor->onSelAntClass(nullptr);
      ASSERT_NE(editor->selectedAntenna(), nullptr);
      // What the editor has selected is copied here, before the button ends the dialog, to be
      // compared with the answer afterwards.
      type = editor->selectedAntenna()->type().str();
      name = editor->selectedAntenna()->name().str();
      omni = editor->selectedAntenna()->omni();
      dynamic_cast<ZamButton*>(editor->getObject("SelectBtn"))->activate();
    });
    Antenna chosen;
    ASSERT_TRUE(AntenneEditorChooser().choose(&w.window, "S\xE9lectionnez une antenne d'\xE9mission", chosen));
    EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>{"S\xE9lectionnez une antenne d'\xE9mission"});
    EXPECT_EQ(windowName, "antSelector");
    EXPECT_EQ(mode, AntenneEditor::kSelectMode);
    // The category is a set of bits and a custom antenna carries one more, so the kind is tested
    // by mask and not by equality.
    EXPECT_NE(chosen.category() & row.kind, 0);
    // A blank name on both sides would let the comparisons below pass without an antenna having
    // been chosen.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(chosen.type().str(), type);
    EXPECT_EQ(chosen.name().str(), name);
    EXPECT_EQ(chosen.omni(), omni);
  }
}

TEST(AntenneEditorChooserTest, CancelOrEscapeLeavesTheChoiceAsItWas) {
  struct Case {
    const char* what;
    bool escape;
  };
  const Case cases[] = {{"cancel", false}, {"Escape", true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    ChooserWindow w;
    if (row.escape)
      ZamModalScript::pushApply([](ZamView* view) { GuiDisplay::key(editorOf(view), ZamKeyEscape); });
    else
      ZamModalScript::pushApply([](ZamView* view) { editorOf(view)->onCancel(nullptr); });
    // Filled with values of its own, so that any write by a cancelled choice would show.
    Antenna chosen(kAntennaUitr, "Avant", "avant", 1);
    // The title is cut after \xE9 because a hexadecimal escape takes every hex digit that follows,
    // and the c and e of "ception" would be read as part of it.
    EXPECT_FALSE(AntenneEditorChooser().choose(&w.window,
                                               "S\xE9lectionnez une antenne de r\xE9"
                                               "ception",
                                               chosen));
    EXPECT_EQ(chosen.name().str(), "avant");
    EXPECT_EQ(chosen.category(), kAntennaUitr);
  }
}

// The link editor's step reaches the catalogue editor when no other chooser was set.
TEST(AntenneEditorChooserTest, TheCatalogueEditorIsTheChooserUnlessAnotherIsSet) {
  EXPECT_NE(dynamic_cast<AntenneEditorChooser*>(antennaChooser()), nullptr);
  // A chooser that always declines, used here only for its address.
  struct None : AntennaChooser {
    bool choose(ZamView*, const char*, Antenna&) override { return false; }
  } none;
  setAntennaChooser(&none);
  EXPECT_EQ(antennaChooser(), &none);
  // Null brings the catalogue editor back. It also has to be done before the test ends, since the
  // chooser set above is a local and its address would be left behind.
  setAntennaChooser(nullptr);
  EXPECT_NE(dynamic_cast<AntenneEditorChooser*>(antennaChooser()), nullptr);
}
