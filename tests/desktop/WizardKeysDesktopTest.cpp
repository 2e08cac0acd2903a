// A wizard and a question box on a desktop with a window manager, answered from the
// keyboard as a user answers them: Alt and a button's letter and Return typed in a step's
// field go on with the wizard, Space answers the question with the button that has the
// keyboard.
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/common/Wizard.h"
#include "GUI/common/WizardPage.h"
#include "GUI/common/WizardStepPanel.h"
#include "TypingDesktop.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <atomic>
#include <memory>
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

// A wizard of three such steps.
struct ThreeFieldSteps : Wizard {
  explicit ThreeFieldSteps(ZamDisplay* display) : Wizard(display, "steps", 2, 0) { init(0); }
  std::string stepTitle(int number, int count) const override {
    return "Assistant (" + std::to_string(number) + "/" + std::to_string(count) + ")";
  }
  const char* stepPrompt(int) const override { return "Saisie :"; }
  WizardPage* makePage(int, const ZamRect& box) override {
    return new WizardPage(getDisplay(), box,
                          [](ZamAbstractView* parent, const ZamRect& rect) { return new FieldStep(parent, rect); });
  }
  const char* wizardHelpPage() const override { return "aide.htm"; }
  const char* stepHelpPage(int) override { return "aide.htm"; }
  void showHelp(const char*) override {}
  FieldStep* step() { return dynamic_cast<FieldStep*>(stepPanel()); }
};

class WizardKeysDesktopTest : public TypingDesktop {
 protected:
  void SetUp() override {
    TypingDesktop::SetUp();
    if (HasFatalFailure()) return;
    ZamMenuModuleInit();
    ZamMatrixModuleInit();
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

// The question waits for the user: Space is typed from beside the program once the
// question is on the screen, as a user types it.
TEST_F(WizardKeysDesktopTest, SpaceAnswersAQuestionWithTheButtonThatHasTheKeyboard) {
  for (bool tab : {false, true}) {
    SCOPED_TRACE(tab ? "Tab then Space" : "Space");
    ZamView owner(display_.get(), "Owner", "Proprietaire", ZamRect{100, 100, 500, 400}, true);
    owner.show();
    ZamView::showPendingViews();
    std::atomic<bool> typed{false}, answered{false};
    std::thread user([&] {
      if (!XDesktop::waitFor([] { return desktop().findWindow("Demande de confirmation").has_value(); }, 30000)) return;
      if (tab) desktop().key(XK_Tab);
      desktop().key(XK_space);
      typed = true;
      // A question Space left open is closed as a user would, by Escape: it answers no.
      if (!XDesktop::waitFor([&] { return answered.load(); }, 5000)) desktop().key(XK_Escape);
    });
    const bool yes = AntQuestionDialog::ask(&owner, "Une question ?", "Demande de confirmation");
    answered = true;
    user.join();
    EXPECT_TRUE(typed) << "the question never showed";
    EXPECT_EQ(yes, !tab);
  }
}

}  // namespace
