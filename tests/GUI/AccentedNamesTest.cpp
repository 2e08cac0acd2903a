// Every place where the user names a file to write or read, in a folder and under names
// with letters beyond ASCII, over a file of that name already there: the file written or
// read is the one named (its system name the name's UTF-8 form), a question about
// replacing it names that file, and nothing else is left in the folder (the print's and
// the saves' temporary files included); a file deleted is that one, and nothing else goes.
#include "CatalogueEditorFixture.h"
#include "GUI/MainWindow.h"
#include "GUI/NamedLink.h"
#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/linkeditor/EditFreq.h"
#include "model/IR5Table.h"
#include "model/Link.h"
#include "model/StationList.h"
#include "platform/SystemPath.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string onDisk(const std::string& text) { return plat::SystemPath::fromText(text).bytes(); }

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(onDisk(path), std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
  std::ifstream in(onDisk(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(onDisk(folder)))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A link file under that path, of a link named as its file is.
void writeLinkNamed(const std::string& path, const std::string& name) {
  Link link;
  link.setName(name.c_str());
  link.setMonth(1);
  link.save(plat::SystemPath::fromText(path));
}

// What one place needs: the file there before, and what the user does there with the
// name as typed (and the file it names, extension included), the replace question's text
// kept when one is asked.
struct Place {
  const char* what;
  const char* extension;
  bool asks;    // whether the replace question comes
  bool writes;  // else the file is only read
  std::function<void(const std::string& file, const std::string& name)> before;
  std::function<void(MainWindow& w, const std::string& typed, const std::string& file, std::string& question)> act;
  // The file is removed; its look-alike beside it, the name's own bytes (what a path read
  // as bytes without conversion would name), is left as it was.
  bool removes = false;
};

// The look-alike of a file: its name's bytes as the folder's entry, not their UTF-8 form.
std::string lookAlike(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return onDisk(file.substr(0, slash)) + file.substr(slash);
}

void writeOldBytes(const std::string& file, const std::string&) { writeFile(file, "the previous file\n"); }

const Place kPlaces[] = {
    {"print", ".pdf", true, true, writeOldBytes,
     [](MainWindow& w, const std::string& typed, const std::string&, std::string& question) {
       w.panel->setLink(emptyLinkNamed("Essai"));
       ZamModalScript::pushFileName(typed);
       GuiDisplay::answerMessage(question);  // "Oui": replace it
       ZamModalScript::pushCancel();         // "Non": portrait
       w.panel->onPrint(nullptr);
     }},
    {"link save as", ".lsn", true, true, writeOldBytes,
     [](MainWindow& w, const std::string& typed, const std::string&, std::string& question) {
       w.panel->setLink(emptyLinkNamed("Essai"));
       ZamModalScript::pushFileName(typed);
       GuiDisplay::answerMessage(question);  // "Oui": replace it
       ZamModalScript::pushCancel();         // "Non": the link keeps its name
       w.panel->onSaveScenarioAs(nullptr);
     }},
    {"link save", ".lsn", false, true, writeLinkNamed,
     [](MainWindow& w, const std::string&, const std::string& file, std::string&) {
       ASSERT_TRUE(w.panel->openLinkFile(file));
       w.panel->getLink()->setMonth(7);
       w.panel->setModified(true);
       w.panel->onSaveScenario(nullptr);
       EXPECT_FALSE(w.panel->isModified());
     }},
    {"link open", ".lsn", false, false, writeLinkNamed,
     [](MainWindow& w, const std::string&, const std::string& file, std::string&) {
       w.panel->setLink(emptyLinkNamed("Essai"));
       ZamModalScript::pushFileName(file);
       w.panel->onLoadScenario(nullptr);
       EXPECT_EQ(w.panel->linkFile().fullPath().str(), file);
     }},
    {"link delete", ".lsn", false, false,
     [](const std::string& file, const std::string& name) {
       writeLinkNamed(file, name);
       std::ofstream(lookAlike(file), std::ios::binary) << "another file\n";
     },
     [](MainWindow& w, const std::string&, const std::string& file, std::string&) {
       ASSERT_TRUE(w.panel->openLinkFile(file));
       ZamModalScript::pushApply();  // "Oui": delete it
       w.panel->onDeleteScenario(nullptr);
       EXPECT_EQ(w.panel->getLink(), nullptr);
     },
     true},
    {"frequency-plan export", ".frq", true, true, writeOldBytes,
     [](MainWindow& w, const std::string& typed, const std::string&, std::string& question) {
       Link link;
       ZamGadgetContainer window(w.d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0);
       auto* plan = new EditFreq(&window, nullptr, &link);
       plan->setRowValue(0, 7.1f);
       ZamModalScript::pushFileName(typed);
       GuiDisplay::answerMessage(question);  // "Oui": replace it
       plan->onExport(nullptr);
     }},
    {"station catalogue save", "", false, true,
     [](const std::string& file, const std::string&) {
       StationList stations;
       stations.add(std::make_unique<StationListNode>("Lyon", "France", 45.76, 4.84, 0));
       stations.save(plat::SystemPath::fromText(file));
     },
     [](MainWindow& w, const std::string&, const std::string& file, std::string&) {
       StationList stations;
       int count = 0;
       ASSERT_EQ(stations.load(plat::SystemPath::fromText(file), count), 0);
       EditStationDlg editor(stations, w.d.display.get());
       CatalogueEditorFixture::type(&editor, "StationName", "N\xEEmes");
       CatalogueEditorFixture::type(&editor, "StationCountry", "France");
       CatalogueEditorFixture::type(&editor, "Latitude", "43");
       CatalogueEditorFixture::type(&editor, "Longitude", "4");
       editor.onAdd(nullptr);
       editor.onApply(nullptr);
     }},
    {"IR5 catalogue save", "", false, true,
     [](const std::string& file, const std::string&) { writeFile(file, "# IR5\n2024  1 100 O\n"); },
     [](MainWindow& w, const std::string&, const std::string& file, std::string&) {
       IR5Table table;
       int count = 0;
       ASSERT_EQ(table.load(plat::SystemPath::fromText(file), count), 0);
       EditIR5Dlg editor(table, w.d.display.get());
       CatalogueEditorFixture::type(&editor, "Year", "2025");
       CatalogueEditorFixture::type(&editor, "Month", "3", 1);
       CatalogueEditorFixture::type(&editor, "IR5", "97");
       editor.onAdd(nullptr);
       editor.onApply(nullptr);
     }},
};

}  // namespace

TEST(AccentedNamesTest, EachPlaceWritesOrReadsTheFileNamedAndAsksAboutIt) {
  const std::string folderName =
      "T\xE9l\xE9"
      "chargements";
  MainWindow w;
  for (const Place& place : kPlaces)
    for (const std::string name : {"\xE9t\xE9", "\x9Cuvre \x80"}) {
      SCOPED_TRACE(std::string(place.what) + ", " + onDisk(name));
      ScratchDirectory scratch;
      const std::string folder = scratch.path() + "/" + folderName;
      ASSERT_TRUE(std::filesystem::create_directory(onDisk(folder)));
      const std::string typed = folder + "/" + name;
      const std::string file = typed + place.extension;
      place.before(file, name);
      const std::string before = readFile(file);
      ASSERT_FALSE(before.empty());
      std::string question;
      place.act(w, typed, file, question);
      EXPECT_EQ(ZamModalScript::pending(), 0u);
      EXPECT_EQ(question, place.asks ? name + place.extension + " existe d\xE9j\xE0. Le remplacer ?" : "");
      if (place.removes) {
        EXPECT_EQ(entries(folder), std::vector<std::string>{name + place.extension});
        std::ifstream left(lookAlike(file), std::ios::binary);
        std::ostringstream bytes;
        bytes << left.rdbuf();
        EXPECT_EQ(bytes.str(), "another file\n");
        continue;
      }
      EXPECT_EQ(entries(folder), std::vector<std::string>{onDisk(name + place.extension)});
      const std::string after = readFile(file);
      EXPECT_EQ(after != before, place.writes) << "the file written, else left as it was";
      if (std::string(place.extension) == ".pdf") {
        EXPECT_EQ(after.substr(0, 5), "%PDF-");
      }
    }
}
