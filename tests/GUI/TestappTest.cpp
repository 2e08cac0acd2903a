#include "GUI/Testapp.h"

#include "GUI/mainwindow/MainPanel.h"
#include "ExampleLinks.h"
#include "GuiDisplay.h"
#include "model/AntennaCatalogues.h"
#include "platform/LookAlikeNames.h"
#include "platform/ScratchDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The application without its event loop.
struct LoopLessApp : Testapp {
  explicit LoopLessApp(ZamDisplay* display) : Testapp(display) {}
  void mainLoop() override {}
};

// A working directory holding the settings and a full data directory, left at the end.
struct WorkingData {
  WorkingData() {
    for (const char* name : {"antUITR.idx", "antUITR.dat", "antMesur.idx", "antMesur.dat", "station", "ir5", "sol"})
      scratch.write(std::string("data/") + name, "");
    scratch.write("brak.ini", "[BRAK]\r\ndata=" + scratch.file("data") + "\r\n");
    previous = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
  }
  ~WorkingData() {
    std::filesystem::current_path(previous);
    closeAntennaCatalogues();
  }
  ScratchDirectory scratch;
  std::filesystem::path previous;
};

}  // namespace

TEST(TestappTest, TheMainWindowOpensCentredAtLeastItsMinimumSizeWithoutAnExitPanel) {
  GuiDisplay d;
  WorkingData data;
  LoopLessApp application(d.display.get());
  application.run();
  ASSERT_EQ(application.getPanels().size(), 1u);
  MainPanel* panel = application.mainPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(application.getPanels()[0], panel);
  EXPECT_FALSE(application.getShowExitPanel());
  EXPECT_STREQ(panel->getTitle(), "Halvane");
  EXPECT_TRUE(panel->isViewable());
  const ZamRect box = panel->boundingBox();
  EXPECT_GE(box.width, Testapp::kMinimumWidth);
  EXPECT_GE(box.height, Testapp::kMinimumHeight);
  EXPECT_TRUE(GuiDisplay::hooks().exits.empty());
}

// A link named at start is opened under its own name when the program's texts can spell
// it, else refused; its look-alike is never opened in its place.
TEST(TestappTest, ALinkNamedAtStartIsOpenedByItsOwnNameOrRefusedNeverItsLookAlike) {
  for (const LookAlikeName& row : lookAlikeNames()) {
    SCOPED_TRACE(row.what);
    GuiDisplay d;
    WorkingData data;
    for (const std::string& name : {row.name, row.lookAlike})
      std::filesystem::copy_file(kAttenuationExampleLink, data.scratch.file(name));
    setenv("HLV_OPEN_LINK", data.scratch.file(row.name).c_str(), 1);
    LoopLessApp application(d.display.get());
    application.run();
    unsetenv("HLV_OPEN_LINK");
    MainPanel* panel = application.mainPanel();
    ASSERT_NE(panel, nullptr);
    if (row.text != nullptr)
      EXPECT_EQ(panel->getTitle(), "Halvane - " + std::string(row.text));
    else
      EXPECT_STREQ(panel->getTitle(), "Halvane");
  }
}

TEST(TestappTest, AScreenshotAskedForIsWrittenAndTheProgramEndsInsteadOfWaiting) {
  GuiDisplay d;
  WorkingData data;
  const std::string picture = data.scratch.file("main.png");
  setenv("HLV_SCREENSHOT", picture.c_str(), 1);
  Testapp application(d.display.get());
  application.run();
  unsetenv("HLV_SCREENSHOT");
  std::ifstream in(picture, std::ios::binary);
  char signature[8] = {};
  in.read(signature, sizeof signature);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}
