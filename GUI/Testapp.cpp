#include "GUI/Testapp.h"

#include "GUI/MainPanel.h"
#include "platform/Environment.h"
#include "platform/Image.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamErrorHandler.h"
#include "zamvistra/display/ZamDisplay.h"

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

void Testapp::beforeMainLoop() {
  ZamApplication::beforeMainLoop();
  const std::optional<std::string> screenshot = plat::getEnvironment("HLV_SCREENSHOT");
  if (screenshot && !screenshot->empty() && mainPanel_ != nullptr) {
    if (!saveScreenshot(*screenshot)) ZamError("hlv: cannot write the screenshot \"%s\"", screenshot->c_str());
    setQuitAfterScreenshot(true);
  }
}

void Testapp::mainLoop() {
  if (!quitAfterScreenshot_) ZamApplication::mainLoop();
}

bool Testapp::saveScreenshot(const std::string& path) {
  ZamDispatchPending();
  const plat::Image* image = plat::windowSystem().backingStore(mainPanel_->getSystemView());
  return image != nullptr && image->savePng(path);
}
