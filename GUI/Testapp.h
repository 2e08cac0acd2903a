#pragma once
// The program's application object: it makes the main window, centred and at least its
// minimum size, and never the toolkit's exit panel.

#include "zamvistra/gadgets/ZamApplication.h"

class MainPanel;

class Testapp : public ZamApplication {
 public:
  // Opens the display of the program's window system.
  Testapp(int argc, char** argv);
  // On a display opened already, which the application does not own.
  explicit Testapp(ZamDisplay* display);
  ~Testapp() override;

  void makePanels() override;
  void beforeMainLoop() override;

  // The main window, once made.
  MainPanel* mainPanel() const { return mainPanel_; }

  static constexpr std::uint32_t kMinimumWidth = 784;
  static constexpr std::uint32_t kMinimumHeight = 529;

 private:
  MainPanel* mainPanel_ = nullptr;
};
