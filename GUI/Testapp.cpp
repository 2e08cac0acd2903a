#include "GUI/Testapp.h"

#include "GUI/HlvDisplayName.h"
#include "GUI/mainwindow/MainPanel.h"
#include "GUI/results/Progress.h"
#include "GUI/PanelFileClasses.h"
#include "model/Link.h"
#include "platform/Environment.h"
#include "platform/SystemPath.h"
#include "platform/Image.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

#include <cerrno>
#include <chrono>
#include <thread>

Testapp::Testapp(int argc, char** argv) : ZamApplication("hlv", nullptr, argc, argv) {}

Testapp::Testapp(ZamDisplay* display) : ZamApplication(display, "hlv", false) {}

Testapp::~Testapp() = default;

void Testapp::makePanels() {
  registerPanelFileClasses();
  const ZamRect rect{0, 0, 500, 500};
  mainPanel_ = new MainPanel(getDisplay(), "GMainPanel", "Halvane", &rect);
  addPanel(mainPanel_);
  mainPanel_->setMinimumSize(kMinimumWidth, kMinimumHeight);
  mainPanel_->moveToScreen(ZamCenter, 0, 0, true);
  mainPanel_->show();
  setShowExitPanel(false);
}

void Testapp::beforeMainLoop() {
  ZamApplication::beforeMainLoop();
  const std::optional<std::string> link = plat::getEnvironment("HLV_OPEN_LINK");
  // The link's file is kept by its name as a text: one the program's texts cannot spell
  // is refused rather than taken for another file. The messages are texts of the
  // program: each names the file in the form the user can read ("?" for what the program
  // cannot show), never by bytes that the screen would read as other characters.
  const plat::SystemPath linkPath = plat::SystemPath::fromBytes(link.value_or(""));
  const std::optional<std::string> text = linkPath.text();
  if (!linkPath.empty() && mainPanel_ != nullptr) {
    const std::string shown = linkPath.shown();
    // Told as the Open box tells a link it could not read, with the reason.
    const auto notRead = [&shown](const std::string& reason) {
      ZamError("hlv : le fichier de liaison \"%s\" n'a pas pu \xEAtre lu : %s.", shown.c_str(), reason.c_str());
    };
    int error = kLinkOk;
    if (!text) {
      notRead(
          "le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas \xE9"
          "crire ce nom");
    } else if (!mainPanel_->openLinkFile(*text, &error)) {
      const int savedErrno = errno;
      notRead(MainPanel::readErrorReason(error, savedErrno));
    } else if (plat::getEnvironment("HLV_CALCULATE").value_or("") == "1" && !calculateOpenedLink()) {
      ZamError("hlv: the link \"%s\" could not be calculated", shown.c_str());
    }
  }
  const std::optional<std::string> screenshot = plat::getEnvironment("HLV_SCREENSHOT");
  if (screenshot && !screenshot->empty() && mainPanel_ != nullptr) {
    if (!saveScreenshot(*screenshot))
      ZamError("hlv: cannot write the screenshot \"%s\"", plat::SystemPath::fromBytes(*screenshot).shown().c_str());
    setQuitAfterScreenshot(true);
  }
}

// The in-memory screen has no events to wait for: the progress dialog's timer is
// served here until the kernel is done.
bool Testapp::calculateOpenedLink() {
  if (hlvDisplayName() != "headless") return mainPanel_->calculate();
  return mainPanel_->calculate([](Progress& progress) {
    progress.show();
    while (!progress.finished()) {
      ZamDispatchPending();
      if (!progress.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(Progress::kTickMs));
    }
  });
}

void Testapp::mainLoop() {
  if (!quitAfterScreenshot_) ZamApplication::mainLoop();
}

bool Testapp::saveScreenshot(const std::string& path) {
  ZamDispatchPending();
  const plat::Image* image = plat::windowSystem().backingStore(mainPanel_->getSystemView());
  return image != nullptr && image->savePng(path);
}
