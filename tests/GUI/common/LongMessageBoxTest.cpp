// The program's boxes on a path deep in the folders: each breaks its long lines to stay on
// the screen, and every word of the reason after the path lands inside the box, where its
// ink is read back from the box's pixels.
#include "MessagesLocale.h"
#include "GUI/DrawnPanel.h"
#include "GUI/MainWindow.h"
#include "GUI/NamedLink.h"
#include "GUI/antennawizard/DiagramFileError.h"
#include "GUI/catalogues/DatabaseErrorDialog.h"
#include "GUI/common/AntErrorDialog.h"
#include "GUI/common/AntQuestionDialog.h"
#include "GUI/common/InputErrorDialog.h"
#include "model/Link.h"
#include "platform/MessageLines.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kReadOnly[] = "Syst\xE8me de fichiers accessible en lecture seulement";

// A link whose writing is refused as by a file system mounted read-only.
struct ReadOnlyLink : Link {
  int write(std::ostream&) const override {
    errno = EROFS;
    return kLinkWriteError;
  }
};

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> labelLinesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

// Where a box showed its message, read when it was up.
struct ShownBox {
  plat::Box frame{};                 // on the screen
  plat::Box client{};                // in its own coordinates
  plat::Point origin{};              // of its client area on the screen
  std::string message;               // as the program gave it
  std::vector<std::string> words;    // of the reason, each found in the lines shown...
  std::vector<ZamRect> places;       // ...where it is drawn in the box...
  std::vector<int> ink;              // ...and the dark pixels there
  std::vector<std::string> missing;  // the words of the reason the box does not show
};

// The places of the words of the reason in the lines the message label shows, drawn as the
// toolkit draws a label's lines: one band of the font's height each, centred together.
ShownBox readBox(ZamView* view, const std::string& reason) {
  ShownBox box;
  auto* dialog = static_cast<ZamGadgetContainer*>(view);
  auto* label = static_cast<ZamMessageLabel*>(dialog->getObject("title"));
  plat::WindowSystem& windows = plat::windowSystem();
  box.frame = windows.windowRect(view->getSystemView());
  box.client = windows.clientRect(view->getSystemView());
  box.origin = windows.clientToScreen(view->getSystemView(), plat::Point{0, 0});
  box.message = label->getLabel();
  const ZamFont* font = label->getPalette()->font();
  const std::vector<std::string> lines = labelLinesOf(label->getShownText());
  ZamRect area;
  label->boundingBox(area, dialog->getTransformer());
  const int lineHeight = font->ascent() + font->descent();
  const int top = lines.size() == 1 ? area.y : area.y + (int(area.height) - lineHeight * int(lines.size())) / 2;
  std::size_t line = 0, at = 0;
  for (const std::string& word : wordsOf(reason)) {
    while (line < lines.size() && lines[line].find(word, at) == std::string::npos) {
      ++line;
      at = 0;
    }
    if (line == lines.size()) {
      box.missing.push_back(word);
      return box;
    }
    at = lines[line].find(word, at);
    const int x = area.x + font->stringWidth(lines[line].c_str(), int(at));
    const int width = font->stringWidth(word.c_str(), int(word.size()));
    box.words.push_back(word);
    box.places.push_back(
        ZamRect{x, top + int(line) * lineHeight, std::uint32_t(std::max(width, 0)), std::uint32_t(lineHeight)});
    box.ink.push_back(drawn::inkIn(dialog, box.places.back()));
    at += word.size();
  }
  return box;
}

struct LongMessageBoxTest : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)"; }
  // A folder as deep as it takes to make the path of the file in it 400 characters long.
  std::string deepFile(const std::string& name) {
    const std::string level = "/dossier-des-liaisons-du-service";
    std::string folder = w.directory.scratch.path();
    while (folder.size() + level.size() + name.size() + 10 < 400) folder += level;
    folder += "/" + std::string(400 - folder.size() - 2 - name.size(), 'd');
    std::filesystem::create_directories(folder);
    return folder + "/" + name;
  }
  // The box the call shows, read when it is up, then answered; the answers the call needs
  // before it (the file chooser's) are queued first.
  ShownBox shownBy(const std::function<void()>& answers, const std::function<void()>& show, const std::string& reason) {
    ShownBox box;
    bool shown = false;
    answers();
    ZamModalScript::pushApply([&](ZamView* view) {
      box = readBox(view, reason);
      shown = true;
    });
    show();
    EXPECT_TRUE(shown) << "no box was shown";
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    return box;
  }

  MessagesLocale french{"fr_FR.UTF-8"};
  MainWindow w;
};

}  // namespace

TEST_F(LongMessageBoxTest, EveryBoxKeepsToTheScreenAndShowsEachWordOfTheReasonAfterALongPath) {
  const std::string path = deepFile("Essai.lsn");
  ASSERT_EQ(path.size(), 400u);
  const std::string bad = deepFile("mauvais.lsn");
  ASSERT_EQ(bad.size(), 400u);
  w.directory.scratch.write(bad.substr(w.directory.scratch.path().size() + 1), "pas une liaison\n");
  ZamDisplay* display = w.d.display.get();
  MainPanel* panel = w.panel;
  const std::string message = "Le fichier\n" + path + " : " + kReadOnly + ".";
  const auto none = [] {};
  struct Case {
    const char* name;
    const std::string& file;  // the path the message names
    std::function<void()> answers;
    std::function<void()> show;
    std::string reason;
  };
  const Case cases[] = {
      {"a refused save", path, [&] { ZamModalScript::pushFileName(path); },
       [&] {
         auto link = std::make_unique<ReadOnlyLink>();
         link->setName("Essai");
         panel->setLink(std::move(link));
         panel->onSaveScenarioAs(nullptr);
       },
       kReadOnly},
      {"a read error", bad, [&] { ZamModalScript::pushFileName(bad); },
       [&] {
         panel->setLink(emptyLinkNamed("Essai"));
         panel->setModified(false);
         panel->onLoadScenario(nullptr);
       },
       "n'a pas pu \xEAtre lu : les donn\xE9"
       "es sont incompl\xE8tes ou illisibles."},
      {"an error", path, none, [&] { AntErrorDialog::show(panel, message, "Erreur d'enregistrement"); }, kReadOnly},
      {"an input error", path, none,
       [&] {
         InputErrorDialog dialog(display, message.c_str(), panel);
         dialog.moveToView(panel, ZamCenter, 0, 0, true);
         dialog.get();
       },
       kReadOnly},
      {"a question", path, none, [&] { AntQuestionDialog::ask(panel, message.c_str(), "Demande de confirmation"); },
       kReadOnly},
      {"a catalogue error", path, none,
       [&] {
         DatabaseErrorDialog dialog(display, panel, 47, EROFS, path.c_str());
         dialog.moveToView(panel, ZamCenter, 0, 0, true);
         dialog.get();
       },
       "(fichier prot\xE9g\xE9 en \xE9"
       "criture ?) (code 47 - " +
           std::to_string(EROFS) + ")"},
      {"a diagram file error", path, none,
       [&] { std::unique_ptr<AntErrorDialog>(makeDiagramFileErrorDialog(display, panel, 6, path.c_str(), 12))->get(); },
       "d\xE9passe ce que le noyau accepte"},
  };
  const int screenWidth = display->getScreenWidth();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownBox box = shownBy(c.answers, c.show, c.reason);
    EXPECT_NE(box.message.find(c.file), std::string::npos) << box.message;
    EXPECT_LE(box.frame.right - box.frame.left, screenWidth - 2 * plat::kScreenMargin);
    EXPECT_GE(box.frame.left, 0);
    EXPECT_LE(box.frame.right, screenWidth);
    EXPECT_TRUE(box.missing.empty()) << "not shown: " << box.missing.front();
    for (std::size_t i = 0; i < box.words.size(); ++i) {
      SCOPED_TRACE(box.words[i]);
      const ZamRect& place = box.places[i];
      EXPECT_GE(place.x, 0);
      EXPECT_GE(place.y, 0);
      EXPECT_LE(place.x + int(place.width), box.client.right);
      EXPECT_LE(place.y + int(place.height), box.client.bottom);
      EXPECT_LE(box.origin.x + place.x + int(place.width), screenWidth) << "past the screen's edge";
      EXPECT_GT(box.ink[i], 0) << "nothing drawn where the word is";
    }
  }
}
