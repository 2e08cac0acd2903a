#pragma once
// The link editor: a wizard of six steps over one link, edited in place (the method, the
// propagation parameters, the transmitter, the receiver, the name with the ground wave,
// the frequencies). Each step reads the link when shown and writes it back when left.
// Its result: 0 cancelled, 1 to calculate, 2 validated.

#include "GUI/common/Wizard.h"

class Link;
class ZamView;

class LinkEditor : public Wizard {
 public:
  static constexpr int kCancelled = 0;
  static constexpr int kCalculate = 1;
  static constexpr int kValidated = 2;
  static constexpr int kStepCount = 6;

  LinkEditor(ZamDisplay* display, Link* link, int step, int editing, plat::WindowHandle owner = 0);

  // Opens the editor over the window at the step, waits for it and answers its result;
  // no link opens nothing and answers 0.
  static int edit(ZamView* window, Link* link, int step, int editing);

 protected:
  std::string stepTitle(int number, int count) const override;
  const char* stepPrompt(int step) const override;
  WizardPage* makePage(int step, const ZamRect& box) override;
  const char* wizardHelpPage() const override;
  const char* stepHelpPage(int step) override;

 private:
  Link* link_;
};
