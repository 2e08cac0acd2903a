/*
 * Runs the link wizard: edit opens it over a window, waits, and hands back the result the wizard
 * ended with. The Wizard base takes each step's title, prompt, page and help anchor from the
 * overrides here. Steps are numbered from 0, and the prompt table and the page switch must keep
 * the same order. All the panels work on the caller's link through the one pointer held in link_.
 */
#include "GUI/linkeditor/LinkEditor.h"

#include "GUI/linkeditor/ChooseMethod.h"
#include "GUI/linkeditor/EditFreq.h"
#include "GUI/linkeditor/EditPropagParam.h"
#include "GUI/linkeditor/EditScenarioName.h"
#include "GUI/linkeditor/EditStationER.h"
#include "GUI/HelpPages.h"
#include "GUI/common/MessageText.h"
#include "GUI/common/WizardPage.h"
#include "model/Link.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <cstdio>
#include <string>

namespace {

// The page of the step panels' F1: the editor's page with the step's anchor, its last
// character replaced by the step's number.
char stepPage[] = "hlv_liaison.htm#Etape  ";

const char* const kStepPrompts[LinkEditor::kStepCount] = {"S\xE9lection de la m\xE9thode de calcul :",
                                                          "Param\xE8tres de propagation :",
                                                          "Emetteur :",
                                                          "R\351cepteur :",
                                                          "Nom de la liaison et prise en compte de l'onde de sol :",
                                                          "Fr\xE9quences \xE0 prendre en compte pour le calcul :"};

// Extra is captured by value, so the maker can still run after makePage has returned. For a link
// that copies the pointer only: the link itself must outlive the panels.
template <typename Panel, typename... Extra>
WizardPage::PanelMaker maker(Extra... extra) {
  return [=](ZamAbstractView* parent, const ZamRect& rect) -> ZamGadgetContainer* {
    return new Panel(parent, &rect, extra...);
  };
}

}  // namespace

LinkEditor::LinkEditor(ZamDisplay* display, Link* link, int step, int editing, plat::WindowHandle owner)
    : Wizard(display, "scEditor", kStepCount - 1, editing, owner), link_(link) {
  // Called from this body, not from the base's constructor, so that virtual calls made during it
  // reach the overrides here and link_ is already set.
  init(step);
}

int LinkEditor::edit(ZamView* window, Link* link, int step, int editing) {
  if (link == nullptr || window == nullptr) return kCancelled;
  LinkEditor editor(window->getDisplay(), link, step, editing, window->getSystemView());
  editor.moveToView(window, ZamCenter, 0, 0, true);
  // The dialog's own modal wait, which scripted runs answer as well.
  editor.get();
  return editor.getResult();
}

std::string LinkEditor::stepTitle(int number, int count) const {
  const std::string name = link_ != nullptr ? link_->displayName().str() : std::string();
  const char* kind = isEditing() != 0 ? "Editeur de liaison" : "Nouvelle liaison";
  if (name.empty()) return formatMessage("%s (%d/%d)", kind, number, count);
  return formatMessage("%s (%d/%d) - \"%s\"", kind, number, count, name.c_str());
}

const char* LinkEditor::stepPrompt(int step) const { return step >= 0 && step < kStepCount ? kStepPrompts[step] : ""; }

WizardPage* LinkEditor::makePage(int step, const ZamRect& box) {
  WizardPage::PanelMaker panel;
  switch (step) {
    case 0:
      panel = maker<ChooseMethod>(link_);
      break;
    case 1:
      panel = maker<EditPropagParam>(link_);
      break;
    case 2:
    case 3:
      // One panel class serves both ends: step 2 passes 1 for the transmitter, step 3 passes 0 for
      // the receiver.
      panel = maker<EditStationER>(link_, step == 2 ? 1 : 0);
      break;
    case 4:
      panel = maker<EditScenarioName>(link_);
      break;
    // Step 5, and any number outside the range, so panel is never left empty.
    default:
      panel = maker<EditFreq>(link_);
      break;
  }
  return new WizardPage(getDisplay(), box, panel);
}

const char* LinkEditor::wizardHelpPage() const { return kLinkHelpPage; }

const char* LinkEditor::stepHelpPage(int step) {
  // sizeof counts the closing zero, so minus 2 is the last character of the text: step 0 writes
  // '1', step 5 writes '6'. The buffer is shared, and the next call changes the text returned
  // before.
  stepPage[sizeof stepPage - 2] = char('0' + (step + 1) % 10);
  return stepPage;
}
