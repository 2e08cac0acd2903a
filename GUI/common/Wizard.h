#pragma once
// A wizard: the dialog "GEditDlg" whose area "ParamContainer" shows the panel of one step
// at a time, with the buttons to go back and forth, to close it and to ask for help. A
// step's panel is made afresh each time the step is shown and destroyed when it is left;
// a step is left (forward, backward or to close) only when its panel accepts its fields.

#include "GUI/generated/GEditDlg.h"

#include <string>

class WizardPage;
class ZamButton;

class Wizard : public GEditDlg {
 public:
  Wizard(ZamDisplay* display, const char* name, int lastStep, int editing, plat::WindowHandle owner = 0);

  int getStep() const { return step_; }
  int getResult() const { return result_; }
  // The panel of the step shown.
  ZamGadgetContainer* stepPanel();
  // The shown step's check and write: 0 when accepted.
  virtual int checkStep();

  void onTerminate(ZamGraphic* graphic) override;
  void onNext(ZamGraphic* graphic) override;
  void onPrev(ZamGraphic* graphic) override;
  void onCalculate(ZamGraphic* graphic) override;
  void onCancel(ZamGraphic* graphic) override;
  void onHelp(ZamGraphic* graphic) override;
  void apply() override;
  // Return in a step goes on as the default button does, "Suivant" or on the last step
  // "Valider"; a table or a button of the step keeps Return for itself.
  bool takeReturnFromInside(ZamGadgetContainer* panel, ZamEvent& event) override;

 protected:
  // Binds the close box, Escape and F1, then shows the step asked for (the first one
  // when it lies outside the steps).
  void init(int step, int first = 0);

  int firstStep() const { return firstStep_; }
  int lastStep() const { return lastStep_; }
  int isEditing() const { return editing_; }
  void setResult(int result) { result_ = result; }

  // What each wizard says of its steps: the title (with the step's number and the step
  // count), the prompt, the page, and the help pages of the wizard and of the step.
  virtual std::string stepTitle(int number, int count) const = 0;
  virtual const char* stepPrompt(int step) const = 0;
  virtual WizardPage* makePage(int step, const ZamRect& box) = 0;
  virtual const char* wizardHelpPage() const = 0;
  virtual const char* stepHelpPage(int step) = 0;
  // Opens a help page in the help browser.
  virtual void showHelp(const char* page);

 private:
  void showStep();
  void replacePage();
  void bindPanelKeys(ZamGadgetContainer* panel);
  void setButtonStates();
  // "Suivant", or "Valider" on the last step: the default button.
  ZamButton* goingOnButton() const;
  // The button the user goes on with carries the toolkit's first-focus marker.
  void markGoingOnButton();
  // Shift+Tab from the marked button: to the button before it, as the panel chains them.
  bool focusBeforeMarked();
  // Checks the step, then moves by delta and shows the new step.
  void stepBy(int delta);
  // Checks the step, then ends the modal wait with the result.
  void finish(int result);
  bool dispatchToObjects(ZamEvent& event) override;

  static int windowClosed(ZamView* view, void* argument);
  static void escapePressed(ZamContainer* container, ZamEvent& event, void* argument);
  static void wizardHelpPressed(ZamContainer* container, ZamEvent& event, void* argument);
  static void stepHelpPressed(ZamContainer* container, ZamEvent& event, void* argument);

  ZamGraphic* page_ = nullptr;
  // Where the panel file lays the page out, at the wizard's own size.
  ZamRect designedPage_;
  int step_ = 0;
  int firstStep_ = 0;
  int lastStep_;
  int editing_;
  int result_ = 0;
  // The names of the buttons before "Pr\xE9c\xE9dent" and "Suivant" as the panel chains them,
  // taken back by the button that no longer carries the marker.
  ZamWord beforePrev_ = 0;
  ZamWord beforeNext_ = 0;
};
