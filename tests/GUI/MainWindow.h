// The program's main window made as the program makes it, on a headless screen, with the
// settings of a scratch working directory that name the build's catalogues, kernel and
// example links.
#pragma once

#include "GUI/MainPanel.h"
#include "GUI/Testapp.h"
#include "GuiDisplay.h"
#include "KernelRun.h"
#include "model/AntennaCatalogues.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/ZamModalScript.h"

#include <filesystem>
#include <string>

struct MainWindow {
  // The application without its event loop.
  struct LoopLessApp : Testapp {
    explicit LoopLessApp(ZamDisplay* display) : Testapp(display) {}
    void mainLoop() override {}
  };
  // The working directory, made before the application reads its settings.
  struct WorkingDirectory {
    WorkingDirectory(const std::string& unit, const std::string& colours) {
      std::string settings = "[BRAK]\r\ndata=" HLV_BUILD_DIR "/data\r\nunite=" + unit + "\r\n";
      settings += "[HLV]\r\nnoyau=" HLV_BUILD_DIR "/kernel/ombrel\r\nliaisons=" HLV_BUILD_DIR "/liaisons\r\n";
      if (!colours.empty()) settings += "couleurs=" + colours + "\r\n";
      scratch.write("brak.ini", settings);
      previous = std::filesystem::current_path();
      std::filesystem::current_path(scratch.path());
    }
    ~WorkingDirectory() {
      std::filesystem::current_path(previous);
      closeAntennaCatalogues();
    }
    ScratchDirectory scratch;
    std::filesystem::path previous;
  };

  // The coordinate unit and the "couleurs" setting (none: the default palette).
  explicit MainWindow(const std::string& unit = "0", const std::string& colours = "") : directory(unit, colours) {
    application.run();
    panel = application.mainPanel();
    ZamDispatchPending();
  }
  template <typename T>
  T* object(const char* name) const {
    return dynamic_cast<T*>(panel->getObject(name));
  }
  plat::ColorRef at(int x, int y) const {
    ZamDispatchPending();
    return plat::windowSystem().windowPixel(panel->getSystemView(), x, y);
  }

  GuiDisplay d;
  WorkingDirectory directory;
  LoopLessApp application{d.display.get()};
  MainPanel* panel = nullptr;
};
