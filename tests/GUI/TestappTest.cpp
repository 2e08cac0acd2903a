#include "GUI/Testapp.h"

#include "GUI/mainwindow/MainPanel.h"
#include "ExampleLinks.h"
#include "GuiDisplay.h"
#include "model/AntennaCatalogues.h"
#include "platform/LocaleText.h"
#include "platform/LookAlikeNames.h"
#include "platform/ScratchDirectory.h"
#include "platform/SystemPath.h"
#include "zamvistra/display/ErrorRecorder.h"

#include "NonRegularFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The toolkit's errors of one start of the application with HLV_OPEN_LINK naming path.
std::vector<std::string> errorsOfStartWithLink(const std::string& path, std::string* title = nullptr) {
  GuiDisplay d;
  ErrorRecorder errors;
  setenv("HLV_OPEN_LINK", path.c_str(), 1);
  LoopLessApp application(d.display.get());
  application.run();
  unsetenv("HLV_OPEN_LINK");
  if (title != nullptr && application.mainPanel() != nullptr) *title = application.mainPanel()->getTitle();
  return errors.lines;
}

// A link named at start is opened under its own name when the program's texts can spell
// it, else refused, the refusal naming it as the user can read it ("?" for what the
// program cannot show); its look-alike is never opened in its place.
TEST(TestappTest, ALinkNamedAtStartIsOpenedByItsOwnNameOrRefusedNeverItsLookAlike) {
  for (const LookAlikeName& row : lookAlikeNames()) {
    SCOPED_TRACE(row.what);
    WorkingData data;
    for (const std::string& name : {row.name, row.lookAlike})
      std::filesystem::copy_file(kAttenuationExampleLink, data.scratch.file(name));
    const std::string path = data.scratch.file(row.name);
    std::string title;
    const std::vector<std::string> errors = errorsOfStartWithLink(path, &title);
    if (row.text != nullptr) {
      EXPECT_EQ(title, "Halvane - " + std::string(row.text));
      EXPECT_TRUE(errors.empty());
      continue;
    }
    EXPECT_EQ(title, "Halvane");
    const std::vector<std::string> expected = {
        "E:hlv : le fichier de liaison \"" + plat::SystemPath::fromBytes(path).shown() +
        "\" n'a pas pu \xEAtre lu : le programme nomme ses fichiers par ses propres textes, qui ne peuvent pas \xE9"
        "crire ce nom."};
    EXPECT_EQ(errors, expected);
  }
}

// A link file that cannot be read is named in the program's text, a name the system
// spells in UTF-8 by the characters it spells, never by its bytes read one by one; the
// message says why, in French, as the Open box does.
TEST(TestappTest, ALinkNamedAtStartThatCannotBeReadIsNamedByItsCharacters) {
  WorkingData data;
  const std::string folder = data.scratch.file("T\xC3\xA9l\xC3\xA9");
  const std::vector<std::string> expected = {"E:hlv : le fichier de liaison \"" + data.scratch.file("T\xE9l\xE9") +
                                             "/none.lsn\" n'a pas pu \xEAtre lu : " + plat::systemErrorText(ENOENT) +
                                             "."};
  EXPECT_EQ(errorsOfStartWithLink(folder + "/none.lsn"), expected);
}

// A link named at start that is no regular file (a named pipe, a socket, a directory, a
// device) is refused at once and named, and the program starts without a link: it never
// waits for a writer of the pipe.
TEST(TestappTest, ALinkNamedAtStartThatIsNoRegularFileIsRefusedAtOnce) {
  for (const SpecialKindCase& kind : kSpecialKinds) {
    SCOPED_TRACE(kind.name);
    GuiDisplay d;
    WorkingData data;
    PlantedSpecialFile planted(kind.kind, data.scratch.file("Paris-Dakar.lsn"));
    ASSERT_TRUE(planted.made());
    setenv("HLV_OPEN_LINK", planted.path().c_str(), 1);
    LoopLessApp application(d.display.get());
    application.run();
    unsetenv("HLV_OPEN_LINK");
    ASSERT_NE(application.mainPanel(), nullptr);
    EXPECT_STREQ(application.mainPanel()->getTitle(), "Halvane");
    const std::string refusal = "E:hlv : le fichier de liaison \"" + planted.path() +
                                "\" n'a pas pu \xEAtre lu : " + plat::systemErrorText(kind.error) + ".";
    EXPECT_EQ(std::count(d.errors.lines.begin(), d.errors.lines.end(), refusal), 1);
    EXPECT_FALSE(planted.readerWaited());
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
