#include "GUI/Testapp.h"

#include "GUI/MainPanel.h"

namespace {

constexpr int kCentred = 16;

}  // namespace

Testapp::Testapp(int argc, char** argv) : ZamApplication("hlv", nullptr, argc, argv) {}

Testapp::Testapp(ZamDisplay* display) : ZamApplication(display, "hlv", false) {}

Testapp::~Testapp() = default;

void Testapp::makePanels() {
  const ZamRect rect{0, 0, 500, 500};
  mainPanel_ = new MainPanel(getDisplay(), "GMainPanel", "Halvane", &rect);
  addPanel(mainPanel_);
  mainPanel_->setMinimumSize(kMinimumWidth, kMinimumHeight);
  mainPanel_->moveToScreen(kCentred, 0, 0, true);
  mainPanel_->show();
  setShowExitPanel(false);
}

void Testapp::beforeMainLoop() { ZamApplication::beforeMainLoop(); }
