/*
 * Carries a program from opening its display to ending the process. An application owns the panels
 * added to it, and a program-wide map leads from a panel back to its application, so callbacks
 * that receive just a view or a button can find what to delete. The panel list and the map must
 * change together: addPanel fills both, and forget clears both, whether a panel is removed,
 * destroyed elsewhere or deleted with the application. run makes the panels once, shows the exit
 * panel if wanted and enters the event loop.
 */
#include "zamvistra/gadgets/ZamApplication.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <algorithm>
#include <map>

namespace {

// Which application holds a panel.
std::map<ZamView*, ZamApplication*>& owners() {
  // Allocated once and never freed, so the map outlives static destruction and a panel destroyed
  // late in process exit can still be looked up.
  static auto* map = new std::map<ZamView*, ZamApplication*>;  // see ZamAtExit.h
  return *map;
}

// The exit panel's button and window close end the program.
[[noreturn]] void endProgram(ZamApplication* application) {
  // The application must have been made with new. Null is accepted: the delete does nothing and
  // the process still ends.
  delete application;
  ZamExit(0);
}

void exitPressed(ZamGraphic* button, ZamWord) {
  ZamGraphicHolder* holder = button->getHolder();
  // Goes from the button through its holder to the containing view. A missing holder or a
  // container that is no ZamView gives null, and the program ends without deleting an application.
  auto* view = holder ? dynamic_cast<ZamView*>(holder->getContainer()) : nullptr;
  endProgram(view ? ZamGetApplication(view) : nullptr);
}

int exitPanelClosed(ZamView* view, void*) { endProgram(ZamGetApplication(view)); }

}  // namespace

ZamApplication* ZamGetApplication(ZamView* view) {
  // Uses find because operator[] would insert an empty entry for each unknown view asked about.
  auto found = owners().find(view);
  return found == owners().end() ? nullptr : found->second;
}

ZamApplication::ZamApplication(const char* name, const char* displayName, int argc, char** argv) {
  // An empty display name counts as none given.
  const char* shownName = displayName && *displayName ? displayName : nullptr;
  auto* display = new ZamDisplay(name, shownName, argc, argv, nullptr, nullptr);
  // On failure bind is not called, so display_ stays null and ownsDisplay_ false, and the
  // destructor has no display to delete. The name is still kept.
  if (!display->isOpened()) {
    ZamError("Couldn't create display");
    delete display;
    name_ = name ? name : "";
    return;
  }
  bind(display, name);
  ownsDisplay_ = true;
}

ZamApplication::ZamApplication(ZamDisplay* display, const char* name, bool ownsDisplay) : ownsDisplay_(ownsDisplay) {
  bind(display, name);
}

void ZamApplication::bind(ZamDisplay* display, const char* name) {
  display_ = display;
  name_ = name ? name : "";
  initialised_ = false;
  showExitPanel_ = true;
}

ZamApplication::~ZamApplication() {
  // forget comes before delete: it takes the panel off the list, which lets the loop end, and
  // removes the destroy callback, so the deletion does not call back into this application.
  while (!panels_.empty()) {
    ZamView* panel = panels_.front();
    forget(panel);
    delete panel;
  }
  // The display goes after the panels, since panels such as the exit panel are built on it.
  if (ownsDisplay_) delete display_;
  display_ = nullptr;
}

// Records the owner of a panel, or drops the record when application is null. The destroy callback
// is added here but removed in forget.
void ZamApplication::attach(ZamApplication* application, ZamView* panel) {
  if (application == nullptr) {
    owners().erase(panel);
    return;
  }
  panel->addDestroyCallback(panelDestroyed, nullptr);
  owners()[panel] = application;
}

void ZamApplication::panelDestroyed(ZamView* panel, void*) {
  if (ZamApplication* application = ZamGetApplication(panel)) application->forget(panel);
}

void ZamApplication::forget(ZamView* panel) {
  panel->removeDestroyCallback(panelDestroyed);
  attach(nullptr, panel);
  // Erases every entry equal to panel; a panel not in the list changes nothing.
  panels_.erase(std::remove(panels_.begin(), panels_.end(), panel), panels_.end());
}

void ZamApplication::addPanel(ZamView* panel) {
  if (panel == nullptr) return;
  attach(this, panel);
  panels_.push_back(panel);
}

// Without deleteIt the panel stays alive and the caller becomes responsible for it, as the
// destructor no longer sees it.
void ZamApplication::removePanel(ZamView* panel, bool deleteIt) {
  if (panel == nullptr) return;
  forget(panel);
  if (deleteIt) delete panel;
}

ZamView* ZamApplication::getPanel(const char* name) const {
  if (name == nullptr) return nullptr;
  for (ZamView* panel : panels_)
    if (std::string(panel->getName()) == name) return panel;
  return nullptr;
}

void ZamApplication::run() {
  // A second run skips makePanels, while the steps below are repeated on each call.
  if (!initialised_) {
    makePanels();
    initialised_ = true;
  }
  beforeMainLoop();
  if (showExitPanel_) {
    // An override of makeExitPanel may return null to show none.
    if (ZamGadgetContainer* panel = makeExitPanel()) panel->show();
  }
  mainLoop();
}

void ZamApplication::mainLoop() { ZamMainLoop(); }

ZamGadgetContainer* ZamApplication::makeExitPanel() {
  std::string title = "Exit " + name_;
  ZamPalette* palette = display_->getDefaultPalette();
  ZamFont* font = palette ? palette->font() : nullptr;
  // Negative measures are raised to 0 before the unsigned cast, where -1 would become 4294967295.
  // A title 60 wide gives 76; without a font the panel is 16 by 16.
  std::uint32_t width = (font ? std::uint32_t(std::max(0, font->stringWidth(title.c_str()))) : 0) + 16;
  std::uint32_t height = (font ? std::uint32_t(std::max(0, font->stringHeight(title.c_str()))) : 0) + 16;
  auto* panel =
      new ZamGadgetContainer(display_, name_.c_str(), name_.c_str(), ZamRect{0, 0, width, height}, 0, false, 0);
  auto* button = new ZamButton(display_, title.c_str(), ZamRect{0, 0, width, height}, 2);
  button->setCallback(ZamGraphicSymbols::get().genericCallback, exitPressed);
  button->resize(width, height);
  panel->addObject(button, false);
  // Registering the panel lets exitPressed and exitPanelClosed find this application, and makes
  // the destructor delete the panel.
  addPanel(panel);
  panel->addCloseCallback(exitPanelClosed, nullptr);
  panel->moveToMouse(16, 0, 0, true);
  return panel;
}

ZamBitmap* ZamApplication::getBitmap(const char* name) {
  if (display_ == nullptr || name == nullptr) return nullptr;
  // Asks the display for a bitmap it already has before reading it, so a name found there is not
  // read again.
  if (ZamBitmap* bitmap = display_->getBitmap(name)) return bitmap;
  return display_->readBitmap(name);  // registered under its name
}

void ZamApplication::quit() { endProgram(this); }
