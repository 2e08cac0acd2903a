// hlv started from the settings that the build's own template makes, for a build folder
// named each way a path value of brak.ini can be written: it finds its catalogues, its
// help pages, its links and the kernel it names, and the settings it writes back lead
// to the same places.
#include "GUI/Testapp.h"

#include "StoredFolderNames.h"

#include "GUI/GuiDisplay.h"
#include "GUI/KernelRun.h"
#include "GUI/FileText.h"
#include "GUI/mainwindow/MainPanel.h"
#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/HelpLauncher.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "model/StationList.h"
#include "platform/FileSystem.h"
#include "platform/ScratchDirectory.h"
#include "platform/SystemPath.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// The build's tree as seen under another folder's name: its catalogues, help pages and
// kernel (with the kernel's data and a brak.ini of its own naming the folder the same way),
// a copy of its example links, and a working directory whose brak.ini is the build's
// template filled with the folder's name as stored.
struct RenamedBuild {
  explicit RenamedBuild(const StoredFolderName& name) {
    const fs::path build = HLV_BUILD_DIR;
    root = fs::path(scratch.path()) / name.folder;
    const std::string stored = scratch.path() + "/" + name.stored;
    fs::create_directories(root / "GUI");
    fs::create_directories(root / "kernel");
    fs::create_directory_symlink(build / "data", root / "data");
    fs::create_directory_symlink(build / "GUI" / "help", root / "GUI" / "help");
    fs::create_symlink(build / "kernel" / "ombrel", root / "kernel" / "ombrel");
    fs::create_directory_symlink(build / "kernel" / "data", root / "kernel" / "data");
    writeBytes(root / "kernel" / "brak.ini", "noyauPath=" + stored + "/kernel\n");
    fs::copy(build / "liaisons", root / "liaisons");
    std::string settings = fileText(HLV_SETTINGS_TEMPLATE);
    const std::string placeholder = "@CMAKE_BINARY_DIR@";
    for (std::size_t at = settings.find(placeholder); at != std::string::npos; at = settings.find(placeholder, at))
      settings.replace(at, placeholder.size(), stored);
    work = fs::path(scratch.path()) / "work";
    fs::create_directory(work);
    writeBytes(work / "brak.ini", settings);
    fs::copy_file(root / "liaisons" / "exemple-affaiblissement.lsn", work / "liaison.lsn");
    previous = fs::current_path();
    fs::current_path(work);
  }
  ~RenamedBuild() {
    fs::current_path(previous);
    closeAntennaCatalogues();
  }
  // The setting's path, named under the folder.
  plat::SystemPath under(const std::string& part) const { return plat::SystemPath::fromBytes((root / part).string()); }

  ScratchDirectory scratch;
  fs::path root;
  fs::path work;
  fs::path previous;
};

// The application without its event loop.
struct StartOnlyApp : Testapp {
  explicit StartOnlyApp(ZamDisplay* display) : Testapp(display) {}
  void mainLoop() override {}
};

// Starts hlv from the working directory's settings and checks that every setting leads
// under the folder; false when the start failed.
bool startsFromTheFolder(const RenamedBuild& build, StartOnlyApp& application) {
  application.run();
  EXPECT_TRUE(GuiDisplay::hooks().exits.empty());
  EXPECT_EQ(GuiDisplay::openedTitles(), std::vector<std::string>());
  EXPECT_EQ(dataDirectory().bytes(), build.under("data").bytes());
  EXPECT_EQ(helpDirectory().bytes(), build.under("GUI/help").bytes());
  EXPECT_EQ(kernelPath().bytes(), build.under("kernel/ombrel").bytes());
  EXPECT_EQ(kernelDirectory().bytes(), build.under("kernel").bytes());
  EXPECT_EQ(linkDirectory().bytes(), build.under("liaisons").bytes());
  EXPECT_FALSE(currentStationList().stations().empty());
  EXPECT_NE(plat::openFileForReading(helpPagePath(helpDirectory(), "hlv_index.htm")), nullptr);
  return application.mainPanel() != nullptr && GuiDisplay::hooks().exits.empty();
}

// The lines of the path keys, as the file holds them.
std::vector<std::string> pathLines(const std::string& settings) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < settings.size()) {
    const std::size_t end = settings.find('\n', start);
    const std::string line = settings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (const char* key : {"data=", "help=", "noyau=", "liaisons="})
      if (line.rfind(key, 0) == 0) lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TEST(BuildSettingsTest, HlvStartsFromItsBuildsSettingsWhateverTheFolderIsNamedAndWritesThemBackAlike) {
  for (const StoredFolderName& name : storedFolderNames()) {
    SCOPED_TRACE(name.what);
    RenamedBuild build(name);
    const std::string written = fileText((build.work / "brak.ini").string());
    ASSERT_EQ(pathLines(written).size(), 4u) << written;
    {
      GuiDisplay d;
      StartOnlyApp application(d.display.get());
      ASSERT_TRUE(startsFromTheFolder(build, application));
      // The link chooser opens in the link directory when a text of the program spells it
      // (link files are named by texts), else not in any look-alike of it.
      MainPanel* panel = application.mainPanel();
      std::string chooserDirectory;
      ZamModalScript::pushCancel([&chooserDirectory](ZamView* view) {
        auto* chooser = dynamic_cast<ZamFileSelector*>(view);
        ASSERT_NE(chooser, nullptr);
        chooserDirectory = chooser->getDirectory().bytes();
      });
      panel->onLoadScenario(nullptr);
      if (build.under("liaisons").text())
        EXPECT_EQ(chooserDirectory, build.under("liaisons").bytes() + "/");
      else
        EXPECT_TRUE(fs::is_directory(chooserDirectory) && chooserDirectory.find("liaisons") == std::string::npos)
            << chooserDirectory;
      // The kernel the settings name runs on the data its own brak.ini names.
      ASSERT_TRUE(panel->openLinkFile((build.work / "liaison.lsn").string()));
      pushKernelRun(d);
      panel->onCalculate(nullptr);
      EXPECT_EQ(panel->getLink()->resultsValid(), 1);
      EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>());
      EXPECT_EQ(GuiDisplay::openedTitles(),
                std::vector<std::string>({"Ouvrir un fichier de liaison", "Calcul en cours..."}));
      // Both write-backs of brak.ini.
      saveAngleUnit(1);
      setPaletteColour(0, 1, 2, 3);
      savePalette();
    }
    const std::string rewritten = fileText((build.work / "brak.ini").string());
    EXPECT_EQ(pathLines(rewritten), pathLines(written));
    EXPECT_NE(rewritten.find("unite=1"), std::string::npos) << rewritten;
    GuiDisplay d;
    StartOnlyApp application(d.display.get());
    EXPECT_TRUE(startsFromTheFolder(build, application));
    EXPECT_EQ(coordinateUnit(), 1);
  }
}
