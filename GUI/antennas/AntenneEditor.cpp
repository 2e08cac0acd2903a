/*
 * Puts three antenna catalogues behind one notebook and acts on the antenna of the page in front.
 * One index, 0 to 2, ties a page to its catalogue, its panel and its wizard titles. setUp keeps
 * the buttons that suit the mode, makes the panels, then calls onSelAntClass, which sets the edit
 * buttons from the front panel's antenna and the expert level. Adding and modifying go through
 * runWizard, which hands the filed antenna to the panel; deleting asks first, then removes the
 * antenna from the catalogue and has the panel choose another.
 */
#include "GUI/antennas/AntenneEditor.h"

#include "GUI/antennas/AntMesur.h"
#include "GUI/antennas/AntPERSO.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/common/KeyboardOrder.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/HelpPages.h"
#include "GUI/antennawizard/NewAntennaWizard.h"
#include "model/AntDB.h"
#include "model/Antenna.h"
#include "model/AntennaCatalogues.h"
#include "model/HelpLauncher.h"
#include "model/MeasuredAntenna.h"
#include "model/Settings.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include <sstream>

namespace {

// The order is that of the Page values: setUp loads catalogue i from name i, and makePages picks
// the panel class by the same i.
const char* const kCatalogueNames[3] = {"antUITR", "antMesur", "antPERSO"};

}  // namespace

AntenneEditor::AntenneEditor(int mode, ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                             std::uint32_t windowFlags, plat::WindowHandle owner)
    : GAntenneEditor(display, name, title, rect, false, windowFlags, owner), mode_(mode) {
  keepPanelSize(this, "GAntenneEditor");
  setUp();
}

AntenneEditor::~AntenneEditor() = default;

void AntenneEditor::setUp() {
  addCloseCallback(windowClosed, this);
  for (int i = 0; i < 3; ++i) catalogues_[std::size_t(i)] = antennaCatalogue(kCatalogueNames[i]);
  // Each mode loses the other's buttons for good; setButton looks a button up by name and does
  // nothing when it is gone.
  if (mode_ == kEditMode) {
    removeButtons({"SelectBtn", "CancelBtn"});
  } else {
    removeButtons({"AddBtn", "ModifyBtn", "DeleteBtn", "ValidateBtn"});
  }
  // Escape leaves the editor in both modes, as it leaves the other catalogue editors; the
  // edit mode has written each change as it was made.
  addAccelerator(escapePressed, ZamKeyDown, ZamKeyEscape, 0, this);
  // F1 opens the editor's help as it opens the other editors' help: "Aide" stands outside
  // the keyboard order of the panel file.
  addAccelerator(helpPressed, ZamKeyDown, ZamKeyF1, 0, this);
  if (ZamNotebook* book = notebook()) book->setSelected(0, false);
  makePages();
  if (ZamNotebook* book = notebook()) setFocus(book, false);
  // Needs the pages made: with pages_ still empty, Modify and Delete would stay off and no panel
  // would be given its focus predecessor.
  onSelAntClass(nullptr);
}

void AntenneEditor::removeButtons(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (ZamGraphic* button = getObject(name)) {
      // The button leaves the keyboard order and the container before it is deleted, so that
      // neither keeps a pointer to it.
      leaveKeyboardOrder(this, button);
      removeObject(button, false);
      delete button;
    }
}

void AntenneEditor::makePages() {
  ZamNotebook* book = notebook();
  if (book == nullptr) return;
  const ZamRect area = book->pageArea(getTransformer());
  for (std::uint16_t i = 0; i < 3 && i < book->getPageCount(); ++i) {
    AntDB* catalogue = catalogues_[i];
    // A null catalogue leaves its entry in pages_ null too, so a panel implies a catalogue;
    // onDeleteAnt relies on this.
    if (catalogue == nullptr) continue;
    AntPanel* panel = nullptr;
    if (i == kUitrPage)
      panel = new AntUITR(catalogue, this, &area, false);
    else if (i == kMeasuredPage)
      panel = new AntMesur(catalogue, this, &area, false);
    else
      panel = new AntPERSO(catalogue, this, &area, false);
    book->getPage(i)->setView(panel);
    // A key typed in a page goes to the page's own panel first.
    panel->addAccelerator(escapePressed, ZamKeyDown, ZamKeyEscape, 0, this);
    pages_[i] = panel;
  }
}

ZamNotebook* AntenneEditor::notebook() const { return dynamic_cast<ZamNotebook*>(getObject("NoteBookAntenne")); }

// Falls back to 0 without a notebook or with an index past 2, so that callers may index the
// three-entry arrays with the result unchecked.
int AntenneEditor::currentPage() const {
  ZamNotebook* book = notebook();
  const std::uint16_t index = book != nullptr ? book->getSelectedPageIndex() : 0;
  return index < 3 ? index : 0;
}

AntPanel* AntenneEditor::page(int index) const {
  return index >= 0 && index < 3 ? pages_[std::size_t(index)] : nullptr;
}

Antenna* AntenneEditor::selectedAntenna() const {
  AntPanel* panel = page(currentPage());
  return panel != nullptr ? panel->currentAntenna() : nullptr;
}

void AntenneEditor::setButton(const char* name, bool sensitive) {
  if (ZamGraphic* button = getObject(name)) {
    button->setSensitive(sensitive);
    reDrawObject(button);
  }
}

// The argument is unused; onAddAnt and onDeleteAnt pass null. At expert level 0 the ITU-R and
// measured pages have all three buttons off, while the custom page has Add on, and Modify and
// Delete too when it shows an antenna. Choose mode skips the buttons but still sets the panel's
// focus predecessor.
void AntenneEditor::onSelAntClass(ZamGraphic*) {
  AntPanel* panel = page(currentPage());
  if (mode_ == kEditMode) {
    const bool adding = expertLevel() != 0 || currentPage() == kCustomPage;
    const bool shown = panel != nullptr && panel->currentAntenna() != nullptr;
    setButton("AddBtn", adding);
    setButton("ModifyBtn", adding && shown);
    setButton("DeleteBtn", adding && shown);
  }
  if (panel != nullptr) panel->setFocusPredecessor(getFirstFocus());
}

bool AntenneEditor::runWizard(std::unique_ptr<Antenna> antenna, int modify, const char* title) {
  const int index = currentPage();
  // Custom antennas are made on the ITU-R antennas as models.
  AntDB* models = index == kCustomPage ? catalogues_[kUitrPage] : nullptr;
  NewAntennaWizard wizard(models, catalogues_[std::size_t(index)], std::move(antenna), modify, getDisplay(), "EditAnt",
                          title, getSystemView());
  wizard.moveToView(this, ZamCenter, 0, 0, true);
  if (!wizard.get()) return false;
  if (AntPanel* panel = page(index)) panel->setCurrentAntenna(wizard.releaseAntenna());
  return true;
}

void AntenneEditor::onAddAnt(ZamGraphic*) {
  static const char* const kTitles[3] = {"Nouvelle Antenne UIT-R", "Nouvelle Antenne mesuree",
                                         "Nouvelle Antenne personalisee"};
  const int index = currentPage();
  // Stays null for a custom antenna, which is made on one of the models; the other two kinds start
  // from a new object of their own class.
  std::unique_ptr<Antenna> antenna;
  if (index == kUitrPage) antenna = std::make_unique<UitrAntenna>();
  if (index == kMeasuredPage) antenna = std::make_unique<MeasuredAntenna>();
  if (catalogues_[std::size_t(index)] != nullptr) runWizard(std::move(antenna), 0, kTitles[index]);
  // A first antenna on an empty page turns Modify and Delete on.
  onSelAntClass(nullptr);
}

void AntenneEditor::onModifyAnt(ZamGraphic*) {
  static const std::array<const char*, 3> kTitles = {"Modifier l'Antenne UIT-R", "Modifier l'Antenne Const",
                                                     "Modifier l'Antenne personalisee"};
  const int index = currentPage();
  AntPanel* panel = page(index);
  Antenna* shown = panel != nullptr ? panel->currentAntenna() : nullptr;
  // The wizard works on a clone, so that cancelling leaves the antenna shown untouched. The 1
  // marks a change, where onAddAnt passes 0.
  if (catalogues_[std::size_t(index)] != nullptr)
    runWizard(shown != nullptr ? shown->clone() : nullptr, 1,
              kTitles[std::min<std::size_t>(std::size_t(index), kTitles.size() - 1)]);
}

bool AntenneEditor::confirmDeletion(const Antenna& antenna) {
  std::ostringstream text;
  text << "Souhaitez vous supprimez cette Antenne" << '\n'
       << "Antenne : \n  type : " << antenna.type().c_str() << "\n  nom : " << antenna.name().c_str();
  AntQuestionDialog question(this, text.str().c_str(), "Confirmation");
  // Asked over the screen's centre, not the editor's.
  question.moveToScreen(ZamCenter, 0, 0, true);
  return question.get();
}

void AntenneEditor::onDeleteAnt(ZamGraphic*) {
  const int index = currentPage();
  AntPanel* panel = page(index);
  Antenna* antenna = panel != nullptr ? panel->currentAntenna() : nullptr;
  if (antenna != nullptr && confirmDeletion(*antenna)) {
    // The type and name are read from the panel's own antenna, so the removal comes before
    // setCurrentAntenna, which replaces that object and leaves the local pointer dangling.
    catalogues_[std::size_t(index)]->removeAntenna(antenna->type(), antenna->name());
    panel->setCurrentAntenna(nullptr);
  }
  onSelAntClass(nullptr);
}

void AntenneEditor::onApply(ZamGraphic*) { apply(); }

void AntenneEditor::onCancel(ZamGraphic*) { cancel(); }

void AntenneEditor::onHelp(ZamGraphic*) { showHelp(kAntennaHelpPage); }

void AntenneEditor::showHelp(const char* page) { openHelpPage(page); }

// Closing the window counts as cancelling; the pointer is the editor given to addCloseCallback in
// setUp.
int AntenneEditor::windowClosed(ZamView*, void* editor) {
  static_cast<AntenneEditor*>(editor)->onCancel(nullptr);
  return 1;
}

void AntenneEditor::escapePressed(ZamContainer*, ZamEvent&, void* editor) {
  static_cast<AntenneEditor*>(editor)->onCancel(nullptr);
}

void AntenneEditor::helpPressed(ZamContainer*, ZamEvent&, void* editor) {
  static_cast<AntenneEditor*>(editor)->onHelp(nullptr);
}
