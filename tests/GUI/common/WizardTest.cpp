#include "GUI/common/Wizard.h"

#include "GUI/common/ComboBox.h"
#include "GUI/common/WizardPage.h"
#include "GUI/common/WizardStepPanel.h"
#include "GUI/DrawnPanel.h"
#include "GUI/GuiDisplay.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"

#include <string>
#include <vector>

namespace {

// A step panel of two buttons and a field whose check answers what the test says, with a
// third button below them that is greyed until the test makes it sensitive, as a step's
// gadget waits for a box to be ticked.
struct StepPanel : ZamGadgetContainer, WizardStepPanel {
  StepPanel(ZamAbstractView* parent, const ZamRect& rect, int answer)
      : ZamGadgetContainer(parent, rect, true), answer(answer) {
    first = new ZamButton(getDisplay(), "Un", ZamRect{10, 10, 60, 22}, 2);
    addObject("First", first, false);
    field = new ZamTextField(getDisplay(), "texte", ZamRect{80, 30, 100, 22}, 2);
    addObject("Field", field, false);
    last = new ZamButton(getDisplay(), "Deux", ZamRect{10, 50, 60, 22}, 2);
    addObject("Last", last, false);
    later = new ZamButton(getDisplay(), "Trois", ZamRect{10, 80, 60, 22}, 2);
    later->setSensitive(false);
    addObject("Later", later, false);
  }
  int apply() override {
    ++checks;
    return answer;
  }
  int answer;
  int checks = 0;
  ZamButton* first;
  ZamTextField* field;
  ZamButton* last;
  ZamButton* later;
};

// A step panel with a pick-only box of stations below its gadgets, as the link's ends have.
struct StationStepPanel : StepPanel {
  StationStepPanel(ZamAbstractView* parent, const ZamRect& rect) : StepPanel(parent, rect, 0) {
    static const char* const kStations[] = {"Alger", "Berlin", "Dakar"};
    stations = new ComboBox(getDisplay(), ZamRect{80, 80, 150, 22}, "", kStations, 3);
    stations->setEditable(false);
    addObject("Station", stations, false);
  }
  ComboBox* stations;
};

// A wizard of the steps first..last (three steps from 0 unless the test says otherwise) whose
// panels accept unless the test refuses.
struct Steps : Wizard {
  Steps(ZamDisplay* display, int step, int editing, int first = 0, int last = 2, bool stations = false)
      : Wizard(display, "test", last, editing), stations(stations) {
    init(step, first);
  }
  std::string stepTitle(int number, int count) const override {
    return std::to_string(number) + "/" + std::to_string(count);
  }
  const char* stepPrompt(int step) const override { return step == 0 ? "Premier :" : "Autre :"; }
  WizardPage* makePage(int, const ZamRect& box) override {
    return new WizardPage(getDisplay(), box, [this](ZamAbstractView* parent, const ZamRect& rect) -> StepPanel* {
      if (stations) return new StationStepPanel(parent, rect);
      return new StepPanel(parent, rect, answer);
    });
  }
  const char* wizardHelpPage() const override { return "aide.htm"; }
  const char* stepHelpPage(int step) override {
    page = "aide.htm#" + std::to_string(step);
    return page.c_str();
  }
  void showHelp(const char* shown) override { helps.push_back(shown); }
  StepPanel* panel() { return dynamic_cast<StepPanel*>(stepPanel()); }
  bool sensitive(const char* name) const { return getObject(name)->isSensitive(); }

  bool stations;
  int answer = 0;
  std::string page;
  std::vector<std::string> helps;
};

}  // namespace

TEST(WizardTest, OpensOnTheStepAskedForOrOnTheFirstOneOutsideTheSteps) {
  const struct { int asked, shown; } cases[] = {{0, 0}, {2, 2}, {1, 1}, {3, 0}, {-1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    GuiDisplay d;
    Steps w(d.display.get(), c.asked, 0);
    EXPECT_EQ(w.getStep(), c.shown);
    EXPECT_EQ(std::string(w.getTitle()), std::to_string(c.shown + 1) + "/3");
    EXPECT_NE(w.panel(), nullptr);
    EXPECT_EQ(w.panel()->getFocus(), w.panel()->first);
  }
}

TEST(WizardTest, ButtonsFollowTheStepAndTheEditingFlag) {
  const struct {
    int step, editing;
    bool previous, next, closing;
  } cases[] = {{0, 0, false, true, false}, {1, 0, true, true, false}, {2, 0, true, false, true},
               {0, 1, false, true, true},  {1, 1, true, true, true},  {2, 1, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.editing);
    GuiDisplay d;
    Steps w(d.display.get(), c.step, c.editing);
    EXPECT_EQ(w.sensitive("PrevBtn"), c.previous);
    EXPECT_EQ(w.sensitive("NextBtn"), c.next);
    EXPECT_EQ(w.sensitive("TerminateBtn"), c.closing);
    EXPECT_EQ(w.sensitive("CalculateBtn"), c.closing);
  }
}

TEST(WizardTest, AStepIsLeftEitherWayOnlyWhenItsPanelAccepts) {
  GuiDisplay d;
  Steps w(d.display.get(), 1, 0);
  w.panel()->answer = -1;
  w.onNext(nullptr);
  w.onPrev(nullptr);
  EXPECT_EQ(w.getStep(), 1);
  EXPECT_EQ(w.panel()->checks, 2);
  w.panel()->answer = 0;
  w.onNext(nullptr);
  EXPECT_EQ(w.getStep(), 2);
  EXPECT_EQ(w.panel()->checks, 0);  // a new panel for the new step
  EXPECT_EQ(static_cast<ZamMessageLabel*>(w.getObject("Prompt"))->getLabel(), std::string("Autre :"));
  w.onPrev(nullptr);
  w.onPrev(nullptr);
  EXPECT_EQ(w.getStep(), 0);
  EXPECT_EQ(static_cast<ZamMessageLabel*>(w.getObject("Prompt"))->getLabel(), std::string("Premier :"));
  EXPECT_NE(dynamic_cast<WizardPage*>(w.getObject("ParamContainer")), nullptr);
}

TEST(WizardTest, TheClosingButtonsCheckTheStepThenEndWithTheirResult) {
  const struct {
    bool calculate;
    int answer, result;
    bool shown;
  } cases[] = {{false, 0, 2, false}, {true, 0, 1, false}, {false, -1, 0, true}, {true, -1, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.calculate << " " << c.answer);
    GuiDisplay d;
    Steps w(d.display.get(), 2, 0);
    w.show();
    w.panel()->answer = c.answer;
    if (c.calculate)
      w.onCalculate(nullptr);
    else
      w.onTerminate(nullptr);
    EXPECT_EQ(w.getResult(), c.result);
    EXPECT_EQ(w.isVisible(), c.shown);
    EXPECT_EQ(w.isCanceled(), c.shown);  // a dialog not yet applied counts as cancelled
  }
}

TEST(WizardTest, EscapeInTheDialogOrInTheStepAndTheCloseBoxCancel) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    GuiDisplay d;
    Steps w(d.display.get(), 2, 1);
    w.show();
    if (way == 0) GuiDisplay::key(&w, ZamKeyEscape);
    if (way == 1) GuiDisplay::key(w.panel(), ZamKeyEscape);
    if (way == 2) w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.isCanceled());
    EXPECT_EQ(w.getResult(), 0);
  }
}

TEST(WizardTest, HelpOpensTheWizardsPageAndF1InAStepTheStepsPage) {
  GuiDisplay d;
  Steps w(d.display.get(), 1, 0);
  GuiDisplay::key(&w, ZamKeyF1);
  GuiDisplay::key(w.panel(), ZamKeyF1);
  w.onHelp(nullptr);
  EXPECT_EQ(w.helps, (std::vector<std::string>{"aide.htm", "aide.htm#1", "aide.htm"}));
}

// On the last step "Suivant" is greyed: "Pr\xE9c\xE9dent" is then the last button, from
// which Tab goes back into the step and to which Shift+Tab comes out of it. The buttons' order
// is the dialog's, not that of their places: with "Aide" right of "Suivant", Shift+Tab out of
// the step still comes to the last button of the order.
TEST(WizardTest, TabGoesRoundThePanelAndTheButtons) {
  const struct {
    int step;
    const char* lastButton;
    bool helpOnTheRight;
  } cases[] = {{1, "NextBtn", false}, {2, "PrevBtn", false}, {1, "NextBtn", true}, {2, "PrevBtn", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << (c.helpOnTheRight ? ", Aide on the right" : ""));
    GuiDisplay d;
    Steps w(d.display.get(), c.step, 0);
    if (c.helpOnTheRight) {
      ZamRect next;
      w.getObject("NextBtn")->boundingBox(next, nullptr);
      w.getObject("Help")->move(std::int32_t(next.right()) + 2, next.y);
    }
    w.show();
    StepPanel* panel = w.panel();
    panel->setFocus(panel->last, true);
    GuiDisplay::key(panel, ZamKeyTab);
    EXPECT_EQ(w.getFocus(), w.getObject("CancelBtn"));
    w.setFocus(w.getObject(c.lastButton), true);
    GuiDisplay::key(&w, ZamKeyTab);
    EXPECT_EQ(panel->getFocus(), panel->first);
    GuiDisplay::key(panel, ZamKeyTab, ZamShiftMask);
    EXPECT_EQ(w.getFocus(), w.getObject(c.lastButton));
    w.setFocus(w.getObject("CancelBtn"), true);
    GuiDisplay::key(&w, ZamKeyTab, ZamShiftMask);
    EXPECT_EQ(panel->getFocus(), panel->last);
  }
}

// Tab takes the step's gadgets as they are when it is typed: one the step makes sensitive
// after it was shown (the ground wave's type once its box is ticked) is reached on the
// first pass either way, and one greyed again is passed over.
TEST(WizardTest, AGadgetTheStepMakesSensitiveOnceShownIsReachedOnTheFirstPass) {
  GuiDisplay d;
  Steps w(d.display.get(), 1, 0);
  w.show();
  StepPanel* panel = w.panel();
  panel->setFocus(panel->last, true);
  panel->later->setSensitive(true);
  GuiDisplay::key(panel, ZamKeyTab);
  EXPECT_EQ(panel->getFocus(), panel->later);
  GuiDisplay::key(panel, ZamKeyTab);
  EXPECT_EQ(w.getFocus(), w.getObject("CancelBtn"));
  GuiDisplay::key(&w, ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(panel->getFocus(), panel->later);
  panel->later->setSensitive(false);
  panel->setFocus(panel->last, true);
  GuiDisplay::key(panel, ZamKeyTab);
  EXPECT_EQ(w.getFocus(), w.getObject("CancelBtn"));
  GuiDisplay::key(&w, ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(panel->getFocus(), panel->last);
}

// The button the user goes on with carries the toolkit's first-focus marker: "Suivant", or
// "Pr\xE9c\xE9dent" on the last step; the other keeps its place in the chain, and Shift+Tab from
// the marked button still reaches the button before it.
TEST(WizardTest, TheButtonToGoOnWithCarriesTheFocusMarker) {
  GuiDisplay d;
  Steps w(d.display.get(), 1, 0);
  w.show();
  const auto marked = [&w](const char* name) { return w.getObject(name)->hasNoPrevFocus(); };
  EXPECT_TRUE(marked("NextBtn"));
  EXPECT_FALSE(marked("PrevBtn"));
  w.setFocus(w.getObject("NextBtn"), true);
  GuiDisplay::key(&w, ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(w.getFocus(), w.getObject("PrevBtn"));
  w.onNext(nullptr);
  ASSERT_EQ(w.getStep(), 2);
  EXPECT_TRUE(marked("PrevBtn"));
  EXPECT_FALSE(marked("NextBtn"));
  // Before it, "Valider", which the last step makes sensitive.
  w.setFocus(w.getObject("PrevBtn"), true);
  GuiDisplay::key(&w, ZamKeyTab, ZamShiftMask);
  EXPECT_EQ(w.getFocus(), w.getObject("TerminateBtn"));
  w.onPrev(nullptr);
  EXPECT_TRUE(marked("NextBtn"));
  EXPECT_FALSE(marked("PrevBtn"));
}

// The step bounds with steps that do not start at 0: the step shown, the title's count, the
// sensitive buttons, and what "Suivant" and "Pr\xE9c\xE9dent" do (at a bound they neither move
// nor check the step).
TEST(WizardTest, StepBoundsDecideTheStepShownTheButtonsAndTheMoves) {
  const struct {
    int first, last, asked;
    int shown;
    const char* title;
    bool previous, next, closing;
    int afterNext, afterPrev;
  } cases[] = {
      {1, 3, 0, 1, "1/3", false, true, false, 2, 1},  // below the first step
      {1, 3, 1, 1, "1/3", false, true, false, 2, 1},  // the first step
      {1, 3, 2, 2, "2/3", true, true, false, 3, 1},   // between
      {1, 3, 3, 3, "3/3", true, false, true, 3, 2},   // the last step
      {1, 3, 4, 1, "1/3", false, true, false, 2, 1},  // beyond the last step
      {2, 2, 2, 2, "1/1", false, false, true, 2, 2},  // a single step
      {0, 1, 0, 0, "1/2", false, true, false, 1, 0},  // two steps from 0: the first
      {0, 1, 1, 1, "2/2", true, false, true, 1, 0},   // and the last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << " asked " << c.asked);
    for (bool forward : {true, false}) {
      GuiDisplay d;
      Steps w(d.display.get(), c.asked, 0, c.first, c.last);
      EXPECT_EQ(w.getStep(), c.shown);
      EXPECT_EQ(std::string(w.getTitle()), c.title);
      EXPECT_EQ(w.sensitive("PrevBtn"), c.previous);
      EXPECT_EQ(w.sensitive("NextBtn"), c.next);
      EXPECT_EQ(w.sensitive("TerminateBtn"), c.closing);
      EXPECT_EQ(w.sensitive("CalculateBtn"), c.closing);
      StepPanel* before = w.panel();
      if (forward)
        w.onNext(nullptr);
      else
        w.onPrev(nullptr);
      const int after = forward ? c.afterNext : c.afterPrev;
      EXPECT_EQ(w.getStep(), after);
      // At a bound the button leaves the step as it is, panel and fields unchecked.
      if (after == c.shown) {
        EXPECT_EQ(w.panel(), before);
        EXPECT_EQ(w.panel()->checks, 0);
      }
    }
  }
}

// Only Tab and Shift+Tab go between the panel and the buttons; Tab with any other modifier
// is left to the dialog's own chain of buttons.
TEST(WizardTest, OnlyTabAndShiftTabCrossBetweenThePanelAndTheButtons) {
  const struct {
    const char* from;
    std::uint16_t modifiers;
    bool intoPanel;
  } cases[] = {{"NextBtn", 0, true},
               {"NextBtn", ZamControlMask, false},
               {"NextBtn", ZamControlMask | ZamShiftMask, false},
               {"CancelBtn", ZamShiftMask, true},
               {"CancelBtn", ZamControlMask | ZamShiftMask, false},
               {"CancelBtn", ZamControlMask, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.modifiers);
    GuiDisplay d;
    Steps w(d.display.get(), 1, 0);
    w.show();
    ZamGraphic* from = w.getObject(c.from);
    w.setFocus(from, true);
    w.panel()->setFocus(nullptr, true);
    GuiDisplay::key(&w, ZamKeyTab, c.modifiers);
    EXPECT_EQ(w.panel()->getFocus() != nullptr, c.intoPanel);
  }
}

namespace {

// The wizard on the screen, the keyboard in its step's text field as a click gives it.
void clickIntoField(Steps& w) {
  ZamView::showPendingViews();
  ZamDispatchPending();
  StepPanel* panel = w.panel();
  ZamRect box;
  panel->field->boundingBox(box, nullptr);
  drawn::clickAt(panel, box.x + 5, box.y + 5);
  ASSERT_EQ(panel->getFocus(), panel->field);
}

}  // namespace

// Alt and the underlined letter of a button of the wizard press it while the keyboard is
// in a step's field: "Suivant", "Pr\xE9""c\xE9""dent", then "Valider".
TEST(WizardTest, AltAndAButtonsLetterPressItFromInsideAStep) {
  GuiDisplay d;
  Steps w(d.display.get(), 0, 1);
  w.show();
  const struct {
    int letter;
    int step;
  } presses[] = {{'S', 1}, {'S', 2}, {'P', 1}};
  for (const auto& press : presses) {
    SCOPED_TRACE(char(press.letter));
    clickIntoField(w);
    typed::type(press.letter, {plat::kKeyMenu});
    EXPECT_EQ(w.getStep(), press.step);
  }
  clickIntoField(w);
  typed::type('V', {plat::kKeyMenu});
  EXPECT_EQ(w.getResult(), 2);
  EXPECT_FALSE(w.isVisible());
}

// Return in a step's field goes on as the button to go on with does: "Suivant", and
// "Valider" on the last step; that button is the default one, framed as such.
TEST(WizardTest, ReturnInAStepsFieldGoesOnWithTheWizard) {
  GuiDisplay d;
  Steps w(d.display.get(), 0, 0);
  w.show();
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(w.getDefaultButton(), w.getObject("NextBtn"));
    clickIntoField(w);
    typed::type(plat::kKeyReturn);
    EXPECT_EQ(w.getStep(), step + 1);
  }
  EXPECT_EQ(w.getDefaultButton(), w.getObject("TerminateBtn"));
  clickIntoField(w);
  w.panel()->answer = 1;
  typed::type(plat::kKeyReturn);
  EXPECT_TRUE(w.isVisible()) << "a refused step closed the wizard";
  w.panel()->answer = 0;
  typed::type(plat::kKeyReturn);
  EXPECT_EQ(w.getResult(), 2);
  EXPECT_FALSE(w.isVisible());
}

// A button of a step that has the keyboard answers Return itself.
TEST(WizardTest, ReturnOnAStepsButtonPressesThatButton) {
  GuiDisplay d;
  Steps w(d.display.get(), 0, 0);
  w.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  int pressed = 0;
  w.panel()->first->setCallback(
      ZamGraphicSymbols::get().genericCallback, [](ZamGraphic*, ZamWord count) { ++*reinterpret_cast<int*>(count); },
      ZamWord(&pressed));
  ZamRect box;
  w.panel()->first->boundingBox(box, nullptr);
  drawn::clickAt(w.panel(), box.x + 5, box.y + 5);
  pressed = 0;
  typed::type(plat::kKeyReturn);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(w.getStep(), 0);
}

// A station picked with the mouse in a step's open list leaves the keyboard in its box,
// as one picked from the keyboard does: Return goes on with the wizard, not with the
// button that takes the keyboard first ("Annuler", which dropped the new link).
TEST(WizardTest, AStationPickedWithTheMouseLeavesTheKeyboardInItsBox) {
  GuiDisplay d;
  Steps w(d.display.get(), 0, 0, 0, 2, true);
  w.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  auto* step = dynamic_cast<StationStepPanel*>(w.panel());
  ASSERT_NE(step, nullptr);
  ZamRect box;
  step->stations->boundingBox(box, nullptr);
  drawn::clickAt(step, box.x + std::int32_t(box.width) - 5, box.y + 5);
  ASSERT_TRUE(step->stations->isListShown());
  ZamComboList* list = step->stations->getList();
  // The list's window is no panel: the click is made on the screen where the row is.
  const ZamRect row = list->itemBBox(1, nullptr);
  const ZamRect window = list->getView()->globalBBox();
  for (auto kind : {plat::InputEvent::kMouseMove, plat::InputEvent::kButtonDown, plat::InputEvent::kButtonUp}) {
    plat::InputEvent event;
    event.kind = kind;
    event.screen = plat::Point{window.x + row.x + 5, window.y + row.y + 2};
    plat::windowSystem().postInput(event);
    ZamDispatchPending();
  }
  ASSERT_FALSE(step->stations->isListShown());
  EXPECT_STREQ(step->stations->getLabel(), "Berlin");
  EXPECT_EQ(step->getFocus(), step->stations);
  EXPECT_EQ(w.getFocus(), nullptr) << "a button of the wizard took the keyboard";
  EXPECT_EQ(w.getDefaultButton(), w.getObject("NextBtn"));
  typed::type(plat::kKeyReturn);
  EXPECT_EQ(w.getStep(), 1);
  EXPECT_TRUE(w.isVisible());
}
