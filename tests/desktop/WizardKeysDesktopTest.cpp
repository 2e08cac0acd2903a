// A wizard and a question box on a desktop with a window manager, answered from the
// keyboard as a user answers them: Alt and a button's letter and Return typed in a step's
// field go on with the wizard, as Return does after a station picked with the mouse, a
// letter typed in a step's open station list stays in the list, a chooser answered with
// the mouse gives the keyboard back to the step, Space answers the question with the
// button that has the keyboard, and a parameter the antenna wizard refuses has the
// keyboard back once its message is answered.
#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/antennas/AntenneEditor.h"
#include "GUI/antennas/ParamTable.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/common/ComboBox.h"
#include "GUI/common/Wizard.h"
#include "GUI/common/WizardPage.h"
#include "GUI/common/WizardStepPanel.h"
#include "TypingDesktop.h"
#include "model/AntennaCatalogues.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"

#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A step of one text field.
struct FieldStep : ZamGadgetContainer, WizardStepPanel {
  FieldStep(ZamAbstractView* parent, const ZamRect& rect) : ZamGadgetContainer(parent, rect, true) {
    field = new ZamTextField(getDisplay(), "", ZamRect{20, 20, 200, 22}, 2);
    addObject("Field", field, false);
  }
  int apply() override { return 0; }
  ZamTextField* field;
};

// A step whose one field is a pick-only box of stations, as the link editor's ends have.
struct StationListStep : FieldStep {
  StationListStep(ZamAbstractView* parent, const ZamRect& rect) : FieldStep(parent, rect) {
    static const char* const kStations[] = {"Alger", "Berlin", "Dakar", "Hano\xEF", "N\xEEmes"};
    auto* stations = new ComboBox(getDisplay(), ZamRect{20, 60, 200, 22}, "", kStations, 5);
    stations->setEditable(false);
    addObject("Station", stations, false);
    field = stations;
  }
};

// A step with a button that opens the antenna chooser, as "Choisir..." does at the link's
// ends; it remembers whether the chooser was answered.
struct ChooserStep : FieldStep {
  ChooserStep(ZamAbstractView* parent, const ZamRect& rect) : FieldStep(parent, rect) {
    choose = new ZamButton(getDisplay(), "Choisir...", ZamRect{20, 60, 90, 22}, 2);
    choose->setCallback(
        ZamGraphicSymbols::get().genericCallback,
        [](ZamGraphic*, ZamWord step) {
          auto* self = ZamFromWord<ChooserStep>(step);
          AntenneEditor chooser(AntenneEditor::kSelectMode, self->getDisplay(), "antSelector", kChooserTitle, nullptr,
                                0, self->getSystemView());
          chooser.moveToView(self, ZamCenter, 0, 0, true);
          chooser.get();
          self->chosen = true;
        },
        ZamToWord(this));
    addObject("Choose", choose, false);
  }
  static constexpr char kChooserTitle[] = "Choix d'une antenne";
  ZamButton* choose;
  bool chosen = false;
};

enum class StepKind { kField, kStationList, kChooser };

// A wizard of three steps of one field each, plain fields unless told.
struct ThreeFieldSteps : Wizard {
  explicit ThreeFieldSteps(ZamDisplay* display, StepKind kind = StepKind::kField)
      : Wizard(display, "steps", 2, 0), kind_(kind) {
    init(0);
  }
  std::string stepTitle(int number, int count) const override {
    return "Assistant (" + std::to_string(number) + "/" + std::to_string(count) + ")";
  }
  const char* stepPrompt(int) const override { return "Saisie :"; }
  WizardPage* makePage(int, const ZamRect& box) override {
    const StepKind kind = kind_;
    return new WizardPage(getDisplay(), box, [kind](ZamAbstractView* parent, const ZamRect& rect) -> FieldStep* {
      if (kind == StepKind::kStationList) return new StationListStep(parent, rect);
      if (kind == StepKind::kChooser) return new ChooserStep(parent, rect);
      return new FieldStep(parent, rect);
    });
  }
  const char* wizardHelpPage() const override { return "aide.htm"; }
  const char* stepHelpPage(int) override { return "aide.htm"; }
  void showHelp(const char*) override {}
  FieldStep* step() { return dynamic_cast<FieldStep*>(stepPanel()); }

 private:
  StepKind kind_;
};

class WizardKeysDesktopTest : public TypingDesktop {
 protected:
  // Whether the wizard still shows its first step: a key that moved it on took the step's
  // gadgets with the step, and a row must not look at them then.
  static bool onFirstStep(ThreeFieldSteps& wizard) { return wizard.isVisible() && wizard.getStep() == 0; }

  // Shows the wizard and opens its first step's station list with a click in the box.
  void openStationList(ThreeFieldSteps& wizard, ComboBox*& stations) {
    wizard.show();
    stations = dynamic_cast<ComboBox*>(wizard.step()->field);
    ASSERT_NE(stations, nullptr);
    clickInto(wizard.step(), stations, "Assistant (1/3)");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pump([&] { return stations->isListShown(); })) << "a click left the station list closed";
    // On the screen too, holding the pointer: a click meant for it finds it there, not the
    // step under it (whose window manager holds a click on it a moment).
    catchUp();
  }
};

TEST_F(WizardKeysDesktopTest, AltAndAButtonsLetterThenReturnInAStepsFieldGoOn) {
  ThreeFieldSteps wizard(display_.get());
  wizard.show();
  clickInto(wizard.step(), wizard.step()->field, "Assistant (1/3)");
  ASSERT_FALSE(HasFatalFailure());
  desktop().key(XK_s, {XK_Alt_L});
  EXPECT_TRUE(pump([&] { return wizard.getStep() == 1; })) << "Alt+S left the wizard on step " << wizard.getStep();
  clickInto(wizard.step(), wizard.step()->field, "Assistant (2/3)");
  ASSERT_FALSE(HasFatalFailure());
  desktop().type("abc");
  desktop().key(XK_Return);
  EXPECT_TRUE(pump([&] { return wizard.getStep() == 2; })) << "Return left the wizard on step " << wizard.getStep();
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "wizard-keys-last-step");
  clickInto(wizard.step(), wizard.step()->field, "Assistant (3/3)");
  ASSERT_FALSE(HasFatalFailure());
  desktop().key(XK_Return);
  EXPECT_TRUE(pump([&] { return !wizard.isVisible(); })) << "Return on the last step did not validate";
  EXPECT_EQ(wizard.getResult(), 2);
}

// A letter that no station begins with, typed while the step's list is open, is the
// list's: it leaves the list open on its row and never presses "Suivant", whose letter it is.
TEST_F(WizardKeysDesktopTest, ALetterTypedInAnOpenStationListStaysInTheList) {
  ThreeFieldSteps wizard(display_.get(), StepKind::kStationList);
  ComboBox* stations = nullptr;
  openStationList(wizard, stations);
  ASSERT_FALSE(HasFatalFailure());
  desktop().type("d");
  ASSERT_TRUE(pump([&] { return !onFirstStep(wizard) || stations->getList()->getFirstSelectedItem() == 2; }));
  ASSERT_TRUE(onFirstStep(wizard)) << "the wizard went on: its step's list is gone";
  ASSERT_EQ(stations->getList()->getFirstSelectedItem(), 2) << "D did not pick Dakar";
  desktop().type("s");
  // The letter has come through once the list shows what the next key does to it (or once
  // the wizard went on, its step's list gone with the step).
  desktop().type("b");
  pump([&] { return !onFirstStep(wizard) || stations->getList()->getFirstSelectedItem() == 1; });
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "wizard-keys-open-station-list");
  ASSERT_TRUE(onFirstStep(wizard)) << "a letter typed in the open list went on with the wizard";
  EXPECT_EQ(stations->getList()->getFirstSelectedItem(), 1) << "B did not pick Berlin";
  EXPECT_TRUE(stations->isListShown());
  desktop().key(XK_Return);
  pump([&] { return !onFirstStep(wizard) || !stations->isListShown(); });
  ASSERT_TRUE(onFirstStep(wizard)) << "Return in the open list went on with the wizard";
  EXPECT_FALSE(stations->isListShown()) << "Return left the list open";
  EXPECT_STREQ(stations->getLabel(), "Berlin");
}

// A station picked with the mouse in the step's open list leaves the keyboard in its box:
// Return goes on with the wizard, as after a station picked from the keyboard, instead of
// pressing "Annuler", which took the keyboard as the list closed.
TEST_F(WizardKeysDesktopTest, AStationPickedWithTheMouseThenReturnGoesOn) {
  ThreeFieldSteps wizard(display_.get(), StepKind::kStationList);
  ComboBox* stations = nullptr;
  openStationList(wizard, stations);
  ASSERT_FALSE(HasFatalFailure());
  ZamComboList* list = stations->getList();
  const ZamRect row = list->itemBBox(1, nullptr);
  const plat::Point at = plat::windowSystem().clientToScreen(list->getView()->getSystemView(),
                                                             {row.x + 10, row.y + std::int32_t(row.height) / 2});
  ASSERT_TRUE(desktop().click(at.x, at.y)) << "the server held back the click on Berlin";
  ASSERT_TRUE(pump([&] { return !onFirstStep(wizard) || !stations->isListShown(); }));
  ASSERT_TRUE(onFirstStep(wizard)) << "the wizard went on before Return: its step's list is gone";
  ASSERT_FALSE(stations->isListShown()) << "the click left the list open";
  EXPECT_STREQ(stations->getLabel(), "Berlin");
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "wizard-keys-station-picked-with-the-mouse");
  desktop().key(XK_Return);
  EXPECT_TRUE(pump([&] { return wizard.getStep() == 1; })) << "Return left the wizard on step " << wizard.getStep();
  EXPECT_TRUE(wizard.isVisible()) << "Return closed the wizard";
}

// The antenna chooser answered with the mouse ("S\xE9lectionner") hands the keyboard back
// to the step's button that opened it: no button of the wizard takes it, and the wizard
// goes on with "Suivant" as its default.
TEST_F(WizardKeysDesktopTest, AChooserAnsweredWithTheMouseGivesTheKeyboardBackToTheStep) {
  ScratchDirectory scratch;
  std::ostringstream empty;
  writeInt32(empty, 0);
  writeInt32(empty, 0);
  for (const char* name : {"antUITR", "antMesur", "antPERSO"})
    scratch.write(std::string("data/") + name + ".idx", empty.str());
  openAntennaCatalogues(plat::SystemPath::fromText(scratch.file("data")));
  // Where the chooser has its button, from one made for the purpose: the user clicks
  // there from beside the program while the program waits for the chooser.
  ZamRect select{0, 0, 0, 0};
  {
    AntenneEditor layout(AntenneEditor::kSelectMode, display_.get(), "antSelector", "", nullptr, 0, 0);
    layout.getObject("SelectBtn")->boundingBox(select, nullptr);
  }
  ThreeFieldSteps wizard(display_.get(), StepKind::kChooser);
  wizard.show();
  auto* step = dynamic_cast<ChooserStep*>(wizard.step());
  ASSERT_NE(step, nullptr);
  clickInto(step, step->field, "Assistant (1/3)");
  ASSERT_FALSE(HasFatalFailure());
  ZamRect box;
  step->choose->boundingBox(box, nullptr);
  const plat::Point at = plat::windowSystem().clientToScreen(step->getSystemView(), {box.x + 10, box.y + 10});
  ASSERT_TRUE(desktop().click(at.x, at.y)) << "the server held back the click on \"Choisir...\"";
  // The user answers the chooser once the program shows it; the user's thread alone speaks
  // to the desktop until it is joined.
  std::string failure;
  std::atomic<bool> finished{false};
  std::thread user([&] {
    const std::string title = ChooserStep::kChooserTitle;
    std::optional<XDesktop::Shown> shown;
    const auto button = [&] {
      return plat::Point{shown->client.left + select.x + std::int32_t(select.width) / 2,
                         shown->client.top + select.y + std::int32_t(select.height) / 2};
    };
    // Framed, given the keyboard, and drawn where its button is.
    const bool ready = XDesktop::waitFor(
        [&] {
          shown = desktop().findWindow(title);
          return shown && shown->framed && desktop().focus() == shown->window &&
                 desktop().pixel(button().x, button().y) != plat::rgb(255, 255, 255);
        },
        XDesktop::kStepMs);
    // The chooser has not moved: a click on its button that closed nothing was let go by
    // by the program, and is not made again.
    if (ready && desktop().click(button().x, button().y) &&
        XDesktop::waitFor([&] { return !desktop().findWindow(title); }, XDesktop::kStepMs)) {
      finished = true;
      return;
    }
    failure = ready ? "the chooser was not answered by a click on its button"
                    : "the chooser never showed drawn with the keyboard";
    // Closed as its close button does, so that the program's wait ends and the test fails.
    desktop().askToClose(title);
    finished = true;
  });
  const bool chosen = pump([&] { return step->chosen && finished.load(); });
  user.join();
  ASSERT_EQ(failure, "");
  ASSERT_TRUE(chosen) << "the chooser never showed or was never answered";
  // The keys go to the step again: the window system's focus is inside it, where the
  // toolkit's focus of the step is.
  plat::WindowSystem& ws = plat::windowSystem();
  EXPECT_TRUE(pump([&] { return ws.isDescendant(step->getSystemView(), ws.focus()); }))
      << "the keys do not go to the step; the window system's focus is "
      << (ws.focus() == 0                     ? "nowhere"
          : ws.root(ws.focus()) == ws.focus() ? "on a window's frame"
                                              : "elsewhere");
  EXPECT_TRUE(pump([&] { return step->getFocus() == step->choose; }))
      << "the keyboard is not back on the step's button; the step's is on "
      << (step->getFocus() == nullptr ? "nothing" : "another gadget") << ", the wizard's on "
      << (wizard.getFocus() == nullptr ? "nothing" : "a button");
  EXPECT_EQ(wizard.getFocus(), nullptr) << "a button of the wizard took the keyboard";
  EXPECT_EQ(wizard.getDefaultButton(), wizard.getObject("NextBtn"));
  closeAntennaCatalogues();
}

// The question waits for the user: Space is typed from beside the program once the
// question is on the screen with the keyboard, as a user types it.
TEST_F(WizardKeysDesktopTest, SpaceAnswersAQuestionWithTheButtonThatHasTheKeyboard) {
  for (bool tab : {false, true}) {
    SCOPED_TRACE(tab ? "Tab then Space" : "Space");
    ZamView owner(display_.get(), "Owner", "Proprietaire", ZamRect{100, 100, 500, 400}, true);
    owner.show();
    ZamView::showPendingViews();
    std::atomic<bool> typed{false}, answered{false};
    // The user's thread alone speaks to the desktop until it is joined.
    std::thread user([&] {
      if (desktop().waitForKeyboard("Demande de confirmation")) {
        if (tab) desktop().key(XK_Tab);
        desktop().key(XK_space);
        typed = true;
      }
      // A question left open (never given the keyboard, or not closed by Space) is closed
      // through the window manager, as its close button does, so that the program's wait
      // ends and the test fails.
      if (!XDesktop::waitFor([&] { return answered.load(); }, XDesktop::kStepMs))
        desktop().askToClose("Demande de confirmation");
    });
    const bool yes = AntQuestionDialog::ask(&owner, "Une question ?", "Demande de confirmation");
    answered = true;
    user.join();
    EXPECT_TRUE(typed) << "the question never showed with the keyboard";
    EXPECT_EQ(yes, !tab);
  }
}

// A height typed above its maximum and left by the Down arrow: once Space has answered the
// message, the keys typed go into the height's cell again, not into the gain's below it.
TEST_F(WizardKeysDesktopTest, ARefusedParameterHasTheKeyboardBackOnceItsMessageIsAnswered) {
  NewAntennaWizard wizard(nullptr, nullptr, std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "", 10.0f)), 0,
                          display_.get(), "EditAnt", "Nouvelle Antenne UIT-R");
  wizard.show();
  wizard.onNext(nullptr);
  ASSERT_EQ(wizard.getStep(), NewAntennaWizard::kParamStep);
  ParamTable* table = wizard.table();
  ZamGadgetContainer* step = wizard.stepPanel();
  ZamView::showPendingViews();
  const plat::WindowHandle top = plat::windowSystem().root(wizard.getSystemView());
  ASSERT_TRUE(pump([&] { return settled(top, "Antenne UIT-R (2/3)"); })) << "the wizard never showed";
  ZamRect cell;
  ASSERT_TRUE(table->cellBBox(ParamTable::kValue, 1, cell, nullptr));
  const plat::Point at = plat::windowSystem().clientToScreen(
      step->getSystemView(), {cell.x + std::int32_t(cell.width) / 2, cell.y + std::int32_t(cell.height) / 2});
  ASSERT_TRUE(clickUntil(
      "the click into the height's cell", [&] { return at; }, top, [&] { return step->getFocus() == table; }));
  desktop().type("99");
  desktop().key(XK_Down);
  // The user answers the refusal once it shows with the keyboard; the user's thread alone
  // speaks to the desktop until it is joined.
  std::atomic<bool> answered{false}, finished{false};
  std::thread user([&] {
    if (desktop().waitForKeyboard("Erreur de saisie")) {
      desktop().key(XK_space);
      answered = true;
    }
    // A message left open is closed as its close button does, so that the program's wait
    // ends and the test fails.
    if (!XDesktop::waitFor([] { return !desktop().findWindow("Erreur de saisie").has_value(); }, XDesktop::kStepMs))
      desktop().askToClose("Erreur de saisie");
    finished = true;
  });
  const bool done = pump([&] { return finished.load(); });
  user.join();
  ASSERT_TRUE(done) << "the user's side never finished";
  ASSERT_TRUE(answered) << "the refusal never showed with the keyboard";
  ASSERT_TRUE(pump([&] { return !desktop().findWindow("Erreur de saisie").has_value(); }))
      << "Space left the refusal open";
  EXPECT_TRUE(pump([&] { return table->getTextField() != nullptr && hasKeyboard(top); }))
      << "the height's cell is not open again with the keyboard";
  desktop().screenshotInto(HLV_SCREENSHOT_DIR, "refused-parameter-open-again");
  desktop().type("7");
  desktop().key(XK_Return);
  // Keys gone astray may have left the step, and its table with it.
  const auto shownValue = [&](std::uint16_t row) {
    ParamTable* shown = wizard.getStep() == NewAntennaWizard::kParamStep ? wizard.table() : nullptr;
    ZamAbstractMatrixItem* item = shown != nullptr ? shown->getItem(ParamTable::kValue, row) : nullptr;
    return item != nullptr && item->getLabel() != nullptr ? std::string(item->getLabel()) : std::string("(none)");
  };
  EXPECT_TRUE(pump([&] { return shownValue(1) == "7.0"; })) << "the height shows " << shownValue(1);
  EXPECT_EQ(shownValue(2), "0") << "the keys went to the gain";
  wizard.onCancel(nullptr);
}

}  // namespace
