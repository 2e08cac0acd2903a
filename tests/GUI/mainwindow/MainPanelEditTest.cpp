// The main window's link editor: the entries open it at their step on a copy of the link,
// which replaces the link only when the editor is accepted; a new link goes through the
// editor from its first step.
#include "GUI/linkeditor/EditFreq.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/DrawnPanel.h"
#include "GUI/ExampleLinks.h"
#include "GUI/KernelRun.h"
#include "GUI/MainWindow.h"
#include "GUI/TypedKeys.h"
#include "model/Link.h"
#include "GUI/NamedLink.h"
#include "platform/Image.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <functional>
#include <string>

namespace {

using Entry = void (MainPanel::*)(ZamGraphic*);

// Answers the editor: acts in it, then closes it as the user would.
void inEditor(std::function<void(LinkEditor&)> act) {
  // The answer waits in the script until the entry under test opens the editor, so it keeps its
  // own copy of act. Locals that act captured by reference must still be alive then. Queue it
  // before calling the entry.
  ZamModalScript::pushApply([act](ZamView* view) {
    auto* editor = dynamic_cast<LinkEditor*>(view);
    // A failed ASSERT leaves this lambda and not the test, which goes on to its own checks after
    // the entry returns.
    ASSERT_NE(editor, nullptr);
    act(*editor);
  });
}

// Renames the link in the name step.
void rename(LinkEditor& editor, const char* name) {
  while (editor.getStep() < 4) editor.onNext(nullptr);
  // Steps count from 0, so step 4 is the fifth of six. The loop above moves forwards only: an
  // editor opened by onEditName is already there and takes no onNext.
  auto* field = dynamic_cast<ZamTextField*>(editor.stepPanel()->getObject("ScenarioName"));
  ASSERT_NE(field, nullptr);
  field->setLabel(name, false);
}

}  // namespace

TEST(MainPanelEditTest, EachEntryOpensTheEditorOfTheLinkAtItsStep) {
  const struct {
    const char* name;
    Entry entry;
    int step;
  } cases[] = {{"method", &MainPanel::onEditMethod, 0},    {"link", &MainPanel::onEditScenario, 0},
               {"parameters", &MainPanel::onEditParam, 1}, {"transmitter", &MainPanel::onEditE, 2},
               {"receiver", &MainPanel::onEditR, 3},       {"name", &MainPanel::onEditName, 4},
               {"frequencies", &MainPanel::onEditFreq, 5}};
  MainWindow w;
  w.panel->setLink(emptyLinkNamed("Essai"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No step has the number -1, so an entry that opens no editor fails the step check below
    // instead of passing on a leftover value.
    int step = -1;
    std::string title;
    inEditor([&](LinkEditor& editor) {
      step = editor.getStep();
      title = editor.getTitle();
      editor.onCancel(nullptr);
    });
    (w.panel->*c.entry)(nullptr);
    EXPECT_EQ(step, c.step);
    // The step counts from 0 and the title from 1: the receiver's step 3 reads "(4/6)".
    EXPECT_EQ(title, "Editeur de liaison (" + std::to_string(c.step + 1) + "/6) - \"Essai\"");
  }
  // One answer was queued for each entry; one left over would mean that an entry opened nothing.
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

TEST(MainPanelEditTest, AnAcceptedEditReplacesTheLinkAndACancelledOneKeepsIt) {
  const struct { bool accept; } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept);
    MainWindow w;
    w.panel->setLink(emptyLinkNamed("Ancien"));
    // Once an edit is accepted this link may be gone: the pointer is read through while the editor
    // is open, and afterwards just compared.
    Link* before = w.panel->getLink();
    inEditor([&](LinkEditor& editor) {
      rename(editor, "Nouveau");
      // What the editor changes is a copy until it is accepted.
      EXPECT_EQ(before->name().str(), "Ancien");
      if (c.accept)
        editor.onTerminate(nullptr);
      else
        editor.onCancel(nullptr);
    });
    w.panel->onEditName(nullptr);
    ASSERT_NE(w.panel->getLink(), nullptr);
    EXPECT_EQ(w.panel->getLink()->name().str(), c.accept ? "Nouveau" : "Ancien");
    // The copy is made while the old link still exists, so the two cannot share an address: the
    // same pointer means that the link was kept.
    EXPECT_EQ(w.panel->getLink() == before, !c.accept);
    EXPECT_EQ(w.panel->isModified(), c.accept);
    // The editor's name step has a field of this name too; this one is looked up in the main
    // window, which must show the name of the link it now holds.
    auto* shown = dynamic_cast<ZamTextField*>(w.panel->getObject("ScenarioName"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(std::string(shown->getDisplayedLabel()), c.accept ? "Nouveau" : "Ancien");
  }
}

TEST(MainPanelEditTest, ResultsStayOnlyWhenTheEditLeftWhatIsComputed) {
  const struct {
    const char* name;
    std::function<void(LinkEditor&)> edit;
    int resultsValid;
  } cases[] = {
      {"nothing changed", [](LinkEditor&) {}, 1},
      {"renamed", [](LinkEditor& editor) { rename(editor, "Autre"); }, 1},
      {"frequencies changed",
       [](LinkEditor& editor) {
         while (editor.getStep() < 5) editor.onNext(nullptr);
         // The editor opens at the name step, 4, so one onNext brings it to the frequencies, step
         // 5.
         auto* step = dynamic_cast<EditFreq*>(editor.stepPanel());
         ASSERT_NE(step, nullptr);
         step->onCleanAll(nullptr);
         step->setRowValue(0, 9.0f);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow w;
    auto link = emptyLinkNamed("Essai");
    link->setFrequencyCount(2);
    // The results are marked valid by hand, without a calculation, so a 0 at the end can come from
    // nothing but the edit.
    link->setResultsValid(1);
    w.panel->setLink(std::move(link));
    inEditor([&](LinkEditor& editor) {
      c.edit(editor);
      // Every case is accepted, even the one that changes nothing, so what decides the mark is the
      // content of the edit and not the accepting.
      editor.onTerminate(nullptr);
    });
    w.panel->onEditName(nullptr);
    EXPECT_EQ(w.panel->getLink()->resultsValid(), c.resultsValid);
  }
}

TEST(MainPanelEditTest, ANewLinkGoesThroughEveryStepAndHasNoFileYet) {
  MainWindow w;
  w.panel->setLink(emptyLinkNamed("Ancien"));
  // The modified mark is what brings up the save question, so its answer is queued ahead of the
  // editor's: answers are taken in the order they were pushed.
  w.panel->setModified(true);
  ZamModalScript::pushCancel();  // the save question: "Non"
  std::vector<std::string> titles;
  inEditor([&](LinkEditor& editor) {
    for (int step = 0; step < LinkEditor::kStepCount; ++step) {
      titles.push_back(editor.getTitle());
      // Six steps take five moves: the last one is left by onTerminate, not by onNext.
      if (step + 1 < LinkEditor::kStepCount) editor.onNext(nullptr);
    }
    editor.onTerminate(nullptr);
  });
  w.panel->onNewScenario(nullptr);
  EXPECT_EQ(GuiDisplay::openedTitles().front(), "Demande de confirmation");
  // This has to stop the test when it fails, since titles[5] is read below.
  ASSERT_EQ(titles.size(), 6u);
  EXPECT_EQ(titles[0], "Nouvelle liaison (1/6)");
  EXPECT_EQ(titles[5], "Nouvelle liaison (6/6)");
  ASSERT_NE(w.panel->getLink(), nullptr);
  EXPECT_EQ(w.panel->getLink()->name().str(), "");
  EXPECT_TRUE(w.panel->isModified());
  EXPECT_TRUE(w.panel->linkFile().baseName().empty());
  EXPECT_STREQ(w.panel->getTitle(), "Halvane");
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

TEST(MainPanelEditTest, ACancelledNewLinkLeavesTheCurrentOne) {
  const struct { bool withLink; } cases[] = {{true}, {false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withLink);
    MainWindow w;
    if (c.withLink) w.panel->setLink(emptyLinkNamed("Courant"));
    // Null in the case without a link; the check below then asks that cancelling leaves the window
    // without one.
    Link* before = w.panel->getLink();
    inEditor([](LinkEditor& editor) {
      editor.onNext(nullptr);
      editor.onCancel(nullptr);
    });
    w.panel->onNewScenario(nullptr);
    EXPECT_EQ(w.panel->getLink(), before);
    EXPECT_FALSE(w.panel->isModified());
  }
}

TEST(MainPanelEditTest, WithoutALinkTheEntriesOpenNothing) {
  MainWindow w;
  w.panel->onEditName(nullptr);
  w.panel->onEditFreq(nullptr);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

TEST(MainPanelEditTest, TheFrequencyListAndTheSummaryFramesOpenTheEditorAtTheirStep) {
  MainWindow w;
  w.panel->setLink(emptyLinkNamed("Essai"));
  std::vector<int> steps;
  // An answer serves one opening, so this is called again before each gesture that should open the
  // editor.
  const auto answerStep = [&steps] {
    inEditor([&steps](LinkEditor& editor) {
      steps.push_back(editor.getStep());
      editor.onCancel(nullptr);
    });
  };
  answerStep();
  w.panel->getObject("Frequencies")->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  for (const char* frame : {"DateFrame", "NameFrame"}) {
    ZamGraphic* graphic = w.panel->getObject(frame);
    ASSERT_NE(graphic, nullptr) << frame;
    ZamRect box;
    // The window's transformer puts the box in the coordinates the click uses; the click then goes
    // to the middle of the frame.
    graphic->boundingBox(box, w.panel->getTransformer());
    ZamEvent click;
    click.type = ZamDoubleClick;
    click.detail = 1;
    click.x = box.x + std::int32_t(box.width / 2);
    click.y = box.y + std::int32_t(box.height / 2);
    answerStep();
    w.panel->handleInput(click);
  }
  // In the order of the gestures: the frequency list opens step 5, the date frame step 1 and the
  // name frame step 4.
  EXPECT_EQ(steps, (std::vector<int>{5, 1, 4}));
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}

// "Calculer" accepts the edited link as "Terminer" does, then calculates it at once.
TEST(MainPanelEditTest, AnEditAcceptedToCalculateReplacesTheLinkThenCalculatesIt) {
  const struct {
    const char* name;
    bool calculate;
  } cases[] = {{"Calculer", true}, {"Terminer", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow w;
    ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
    // The example starts without valid results, so the 1 expected after "Calculer" must come from
    // the calculation.
    ASSERT_EQ(w.panel->getLink()->resultsValid(), 0);
    inEditor([&c](LinkEditor& editor) {
      rename(editor, "Nouveau");
      if (c.calculate)
        editor.onCalculate(nullptr);
      else
        editor.onTerminate(nullptr);
    });
    // Queued after the editor's answer because the calculation starts once the editor has
    // accepted. "Terminer" starts none, and an answer queued for it would still be pending below.
    if (c.calculate) pushKernelRun(w.d);
    w.panel->onEditName(nullptr);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    ASSERT_NE(w.panel->getLink(), nullptr);
    EXPECT_EQ(w.panel->getLink()->name().str(), "Nouveau");
    EXPECT_TRUE(w.panel->isModified());
    EXPECT_EQ(w.panel->getLink()->resultsValid(), c.calculate ? 1 : 0);
    EXPECT_EQ(GuiDisplay::openedTitles().back() == "Calcul en cours...", c.calculate);
  }
}

// Input to the main window is refused while the editor is up, but its drawing goes on:
// the frequency list, wiped from the window's pixels as a window moved away leaves them,
// shows its rows again once the window is painted, whichever step the editor is at.
TEST(MainPanelEditTest, TheFrequencyListIsDrawnAgainUnderTheEditor) {
  const struct {
    const char* name;
    Entry entry;
  } cases[] = {{"method", &MainPanel::onEditMethod}, {"frequencies", &MainPanel::onEditFreq}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindow w;
    ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
    ZamRect box;
    w.panel->getObject("Frequencies")->boundingBox(box, w.panel->getTransformer());
    const std::vector<plat::ColorRef> rows = drawn::pixelsIn(w.panel, box);
    // A blank list would match itself after any repaint, so the comparison below needs some ink to
    // begin with.
    ASSERT_GT(drawn::inkIn(w.panel, box), 0);
    plat::WindowSystem& ws = plat::windowSystem();
    const plat::WindowHandle window = w.panel->getSystemView();
    bool refused = false;
    // Stays -1, and fails the check for 0, if the keys' function is not run.
    int wiped = -1;
    std::vector<plat::ColorRef> drawnAgain;
    typed::ModalKeys keys([&] {
      refused = !ws.isEnabled(window);
      plat::Image* store = ws.backingStore(window);
      // The window's drawing may start away from the store's corner, so its origin is added to
      // each window coordinate before a pixel is written.
      const plat::Point origin = ws.surfaceOrigin(window);
      for (int y = box.y; y < int(box.bottom()); ++y)
        for (int x = box.x; x < int(box.right()); ++x)
          store->setPixel(origin.x + x, origin.y + y, plat::rgb(255, 255, 255));
      // No ink may be left here: otherwise the rows found later could be the old pixels and not a
      // new drawing.
      wiped = drawn::inkIn(w.panel, box);
      ws.invalidateRect(window, nullptr, true);
      drawnAgain = drawn::pixelsIn(w.panel, box);
      // Escape comes last, because the refusal, the wiping and the repaint must all be seen while
      // the editor is open.
      typed::press(plat::kKeyEscape);
    });
    (w.panel->*c.entry)(nullptr);
    EXPECT_EQ(keys.dryRuns(), 1) << "Escape left the editor open";
    EXPECT_TRUE(refused) << "the main window took input under the editor";
    EXPECT_EQ(wiped, 0);
    // Compared inside EXPECT_TRUE so that a failure gives the message and not a list of pixel
    // values.
    EXPECT_TRUE(drawnAgain == rows) << "the list was not drawn again as it was";
  }
}

// A click on the frequency list draws each row once on its background: the text of the
// rows the click did not select is not drawn a second time over itself (heavier, as if
// bold) until the window is next painted whole.
TEST(MainPanelEditTest, AClickOnTheFrequencyListDrawsEachRowOnceOnItsBackground) {
  MainWindow w;
  ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
  ZamRect box;
  w.panel->getObject("Frequencies")->boundingBox(box, w.panel->getTransformer());
  ASSERT_GT(drawn::inkIn(w.panel, box), 0);
  // The list must match a fresh paint before the click, so that a difference found afterwards is
  // the click's doing.
  ASSERT_TRUE(drawn::upToDate(w.panel, box));
  drawn::clickAt(w.panel, box.x + 20, box.y + 10);
  EXPECT_TRUE(drawn::upToDate(w.panel, box)) << "the rows differ from a fresh paint of the window";
}
