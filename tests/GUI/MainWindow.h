// The program's main window made as the program makes it, on a headless screen, with the
// settings of a scratch working directory that name the build's catalogues, kernel and
// example links.
#pragma once

#include "GUI/mainwindow/MainPanel.h"
#include "GUI/Testapp.h"
#include "GuiDisplay.h"
#include "KernelRun.h"
#include "model/AntennaCatalogues.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <filesystem>
#include <string>

struct MainWindow {
  // The application without its event loop.
  struct LoopLessApp : Testapp {
    explicit LoopLessApp(ZamDisplay* display) : Testapp(display) {}
    void mainLoop() override {}
  };
  // The working directory, made before the application reads its settings. With its own
  // data, the build's catalogues are copied into it first, so that a test may change them.
  struct WorkingDirectory {
    WorkingDirectory(const std::string& unit, const std::string& colours, const std::string& more = "",
                     bool ownData = false) {
      std::string data = HLV_BUILD_DIR "/data";
      if (ownData) {
        data = scratch.file("data");
        std::filesystem::copy(HLV_BUILD_DIR "/data", data, std::filesystem::copy_options::recursive);
      }
      std::string settings = "[BRAK]\r\ndata=" + data + "\r\nunite=" + unit + "\r\n";
      settings += "[HLV]\r\nnoyau=" HLV_BUILD_DIR "/kernel/ombrel\r\nliaisons=" HLV_BUILD_DIR "/liaisons\r\n";
      if (!colours.empty()) settings += "couleurs=" + colours + "\r\n";
      settings += more;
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

  // The coordinate unit and the "couleurs" setting (none: the default palette); more lines
  // of the section [HLV]; the catalogues copied for the test alone.
  explicit MainWindow(const std::string& unit = "0", const std::string& colours = "", const std::string& more = "",
                      bool ownData = false)
      : directory(unit, colours, more, ownData) {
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
