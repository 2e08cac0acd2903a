// MainPanel: quitting, the coordinate unit, help and the about box.
#include "GUI/AboutDlg.h"
#include "GUI/HelpPages.h"
#include "GUI/mainwindow/LinkSummary.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/HelpLauncher.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "model/ToolkitHooks.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/ZamMenuItem.h"

#include <cstdio>
#include <string>

namespace {

const char kCentiemes[] = "Degr\xE9s, centi\xE8mes";
const char kMinutes[] = "Degr\xE9s, minutes";

}  // namespace

// The palette is kept, the link closed with its save question, and the program ends
// through the exit service. That service does not come back in the program (a test's
// may): nothing of the window is used after it. A save the user wanted and that failed
// keeps the program open, so that no modification is lost.
void MainPanel::onQuit(ZamGraphic*) {
  savePalette();
  onCloseScenario(nullptr);
  if (link_ != nullptr) return;
  toolkitExit(0);
}

// A main window that another program destroyed, or took off the screen, is closed as its
// close button closes it: the program ends, once the link's save question is answered. A
// program left with no window tells why on standard error.
int MainPanel::windowClosed(ZamView* view, void*) {
  const plat::ScreenLoss loss = view->screenLoss();
  if (loss == plat::ScreenLoss::kDestroyed)
    std::fprintf(stderr, "hlv: another program destroyed the main window: it is closed as by its close button\n");
  else if (loss == plat::ScreenLoss::kWithdrawn)
    std::fprintf(stderr,
                 "hlv: another program took the main window off the screen: it is closed as by its close button\n");
  static_cast<MainPanel*>(view)->onQuit(nullptr);
  return 1;
}

void MainPanel::onHelp(ZamGraphic*) { openHelpPage(kMainWindowHelpPage); }

void MainPanel::onSummary(ZamGraphic*) { openHelpPage(kHelpIndexPage); }

// The main window owns the box, as its other boxes: a window manager keeps it over the
// main window.
void MainPanel::onAbout(ZamGraphic*) {
  AboutDlg about(getDisplay(), "about", "Halvane", 1, nullptr, false, AboutDlg::kWindowFlags, getSystemView());
  about.moveToView(this, ZamCenter, 0, 0, true);
  about.get();
}

// Either radio entry: the unit of the entry chosen, when it is not the current one,
// becomes the settings' and the coordinates of the summary are shown in it.
void MainPanel::onChangeUnit(ZamGraphic* graphic) {
  auto* menu = dynamic_cast<ZamAbstractMenu*>(graphic);
  ZamMenuItem* chosen = menu != nullptr ? menu->getItem(menu->getSelectedItemIndex()) : nullptr;
  if (chosen == nullptr || chosen->getLabel() == nullptr) return;
  const int unit = std::string(chosen->getLabel()) == kMinutes ? 1 : 0;
  if (unit == coordinateUnit()) return;
  if (ZamMenuItem* item = menuItem(kCentiemes)) item->setChecked(unit == 0);
  if (ZamMenuItem* item = menuItem(kMinutes)) item->setChecked(unit == 1);
  saveAngleUnit(unit);
  if (link_ == nullptr) return;
  const StationSummary transmitter = summarizeStation(link_->transmitter(), unit);
  const StationSummary receiver = summarizeStation(link_->receiver(), unit);
  const struct {
    const char* name;
    double value;
  } fields[] = {{"LatE", transmitter.latitude},
                {"LongE", transmitter.longitude},
                {"LatR", receiver.latitude},
                {"LongR", receiver.longitude}};
  for (const auto& field : fields) {
    if (auto* number = dynamic_cast<ZamNumberField*>(getObject(field.name))) {
      number->setFloatValue(field.value);
      reDrawObject(number);
    }
  }
}
