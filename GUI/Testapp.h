#pragma once
// The program's application object: it makes the main window, centred and at least its
// minimum size, and never the toolkit's exit panel.

#include "zamvistra/gadgets/ZamApplication.h"

#include <string>

class MainPanel;

class Testapp : public ZamApplication {
 public:
  // Opens the display of the program's window system.
  Testapp(int argc, char** argv);
  // On a display opened already, which the application does not own.
  explicit Testapp(ZamDisplay* display);
  ~Testapp() override;

  void makePanels() override;
  // With HLV_OPEN_LINK naming a link file, that link is opened in the main window (and
  // calculated too when HLV_CALCULATE is 1). With HLV_SCREENSHOT naming a PNG file, the
  // main window is written there once it is drawn, and the program ends instead of
  // entering its event loop.
  void beforeMainLoop() override;
  void mainLoop() override;
  // Writes the main window's picture as a PNG file; false on failure.
  bool saveScreenshot(const std::string& path);

  // The main window, once made.
  MainPanel* mainPanel() const { return mainPanel_; }

  static constexpr std::uint32_t kMinimumWidth = 784;
  static constexpr std::uint32_t kMinimumHeight = 529;

 private:
  void setQuitAfterScreenshot(bool flag) { quitAfterScreenshot_ = flag; }
  bool calculateOpenedLink();

  MainPanel* mainPanel_ = nullptr;
  bool quitAfterScreenshot_ = false;
};
