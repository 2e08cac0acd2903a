// The main window's link files: open, save, save as, close, delete and the save
// question, answered from the script.
#include "GUI/mainwindow/MainPanel.h"

#include "MessagesLocale.h"
#include "GUI/ExampleLinks.h"
#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "GUI/NamedLink.h"
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include "NonRegularFiles.h"
#include "platform/UnprivilegedChild.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A link whose writing stops half-way, as on a full disk.
struct FailingLink : Link {
  int write(std::ostream& out) const override {
    out << "half";
    return kLinkWriteError;
  }
};

struct MainPanelFileTest : ::testing::Test {
  MainWindow w;
  ScratchDirectory files;
  std::string path(const char* name) const { return files.file(name); }
  // The toolkit's questions asked so far (the replace question of the file chooser).
  static std::size_t questions() {
    std::size_t count = 0;
    for (const ZamModalScript::Opened& opened : ZamModalScript::opened()) count += opened.name == "Message" ? 1 : 0;
    return count;
  }
  std::size_t opened(const char* title) const {
    std::size_t count = 0;
    for (const std::string& shown : GuiDisplay::openedTitles()) count += shown == title ? 1 : 0;
    return count;
  }
};

}  // namespace

TEST_F(MainPanelFileTest, SaveWithoutFileAsksForOneAndAddsTheExtension) {
  w.panel->setLink(emptyLinkNamed("Essai"));
  w.panel->setModified(true);
  ZamModalScript::pushFileName(path("Essai"));
  w.panel->onSaveScenario(nullptr);
  EXPECT_EQ(opened("Enregistrer la liaison"), 1u);
  ASSERT_TRUE(std::filesystem::exists(path("Essai.lsn")));
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_STREQ(w.panel->getTitle(), "Halvane - Essai.lsn");
  // The saved file reads back as the same link.
  Link back;
  EXPECT_EQ(back.load(plat::SystemPath::fromText(path("Essai.lsn"))), kLinkOk);
  EXPECT_EQ(back.displayName().str(), "Essai");
}

TEST_F(MainPanelFileTest, AcceptingTheFileNameRenamesTheLink) {
  w.panel->setLink(emptyLinkNamed("Ancien"));
  ZamModalScript::pushFileName(path("Nouveau.lsn"));
  ZamModalScript::pushApply();
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(opened("Enregistrer la liaison"), 1u);
  EXPECT_EQ(w.panel->getLink()->displayName().str(), "Nouveau");
  EXPECT_TRUE(std::filesystem::exists(path("Nouveau.lsn")));
}

// A name typed without ".lsn" is the file with it: the replace question is asked once, for
// that file, and a refusal leaves it as it was.
TEST_F(MainPanelFileTest, SaveAsTypedWithoutTheExtensionAsksOnceBeforeReplacingTheFileWithIt) {
  const char name[] = "N\xEEmes-Hano\xEF";
  const std::string file =
      files.write(plat::SystemPath::fromText(std::string(name) + ".lsn").bytes(), "the previous file\n");
  w.panel->setLink(emptyLinkNamed(name));
  std::string asked;
  ZamModalScript::pushFileName(path(name));
  ZamModalScript::pushCancel([&](ZamView* view) {  // keep the file
    asked = plat::windowSystem().title(view->getSystemView());
  });
  ZamModalScript::pushCancel();  // and give up
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(asked, "Message");
  EXPECT_EQ(contents(file), "the previous file\n");
  EXPECT_EQ(questions(), 1u);

  ZamModalScript::pushFileName(path(name));
  ZamModalScript::pushApply();  // replace it
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(questions(), 2u);
  EXPECT_STREQ(w.panel->getTitle(), "Halvane - N\xEEmes-Hano\xEF.lsn");
  Link back;
  ASSERT_EQ(back.load(plat::SystemPath::fromText(path(name) + ".lsn")), kLinkOk);
  EXPECT_EQ(back.displayName().str(), name);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path()), std::filesystem::directory_iterator()), 1)
      << "a file was written under the name as typed";
}

TEST_F(MainPanelFileTest, AFailedSaveKeepsTheOldFileAndTellsWhy) {
  const std::string file = files.write("Essai.lsn", "the previous file\n");
  auto link = std::make_unique<FailingLink>();
  link->setName("Essai");
  w.panel->setLink(std::move(link));
  w.panel->setModified(true);
  ZamModalScript::pushFileName(file);
  ZamModalScript::pushApply();  // replace the existing file
  std::string message;
  ZamModalScript::pushApply([&](ZamView* view) { message = view->getTitle(); });
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(message, "Erreur d'enregistrement");
  EXPECT_EQ(contents(file), "the previous file\n");
  EXPECT_TRUE(w.panel->isModified());
}

// The system's reason for a refused save is shown in the user's language, its accented
// letters as the program's own. The system makes no file in its /sys, even for the
// super-user.
TEST_F(MainPanelFileTest, ARefusedSaveGivesTheSystemsReasonInTheUsersLanguage) {
  MessagesLocale french("fr_FR.UTF-8");
  ASSERT_TRUE(french.ready()) << "the locale fr_FR.UTF-8 is missing (the build generates it)";
  w.panel->setLink(emptyLinkNamed("Essai"));
  ZamModalScript::pushFileName("/sys/Essai.lsn");
  std::string message;
  GuiDisplay::answerMessage(message);
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(message,
            "La liaison n'a pas pu \xEAtre enregistr\xE9"
            "e dans le fichier\n/sys/Essai.lsn : Permission non accord\xE9"
            "e.");
  EXPECT_FALSE(std::filesystem::exists("/sys/Essai.lsn"));
}

TEST_F(MainPanelFileTest, TheOfferedFileNameHasNoDirectorySeparator) {
  w.panel->setLink(emptyLinkNamed("Essai"));
  ZamModalScript::pushFileName(path("Essai.lsn"));
  w.panel->onSaveScenarioAs(nullptr);
  w.panel->getLink()->setName("Paris/Dakar");
  ZamModalScript::pushApply();  // takes the offered name
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_TRUE(std::filesystem::exists(path("Paris-Dakar.lsn")));
  EXPECT_STREQ(w.panel->getTitle(), "Halvane - Paris-Dakar.lsn");
}

TEST_F(MainPanelFileTest, AFailedReadKeepsTheOpenLink) {
  ASSERT_TRUE(w.panel->openLinkFile(attenuationExampleText()));
  Link* before = w.panel->getLink();
  const std::string title = w.panel->getTitle();
  const std::string bad = files.write("mauvais.lsn", "pas une liaison\n");
  ZamModalScript::pushFileName(bad);
  ZamModalScript::pushApply();  // the read error
  w.panel->onLoadScenario(nullptr);
  EXPECT_EQ(opened("Erreur de lecture"), 1u);
  EXPECT_EQ(w.panel->getLink(), before);
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_EQ(w.panel->getTitle(), title);
  EXPECT_EQ(w.panel->linkFile().fullPath().str(), attenuationExampleText());
}

// The Open box lists what stands in the folder under a link's name, a named pipe, a socket
// or a device among the links; chosen, it is refused at once with the read error naming it
// and the open link stays. Nothing waits for a writer of the pipe. (A folder of that name
// is entered, not chosen.)
TEST_F(MainPanelFileTest, TheOpenBoxRefusesWhatIsNoRegularFileByName) {
  const std::string current = path("Paris-Dakar.lsn");
  std::filesystem::copy_file(kAttenuationExampleLink, current);
  ASSERT_TRUE(w.panel->openLinkFile(current));
  for (const SpecialKindCase& kind : kSpecialKinds) {
    if (kind.kind == SpecialKind::directory) continue;
    SCOPED_TRACE(kind.name);
    PlantedSpecialFile planted(kind.kind, path("special.lsn"));
    ASSERT_TRUE(planted.made());
    bool listed = false;
    ZamModalScript::pushApply([&](ZamView* view) {
      auto* chooser = dynamic_cast<ZamFileSelector*>(view);
      ASSERT_NE(chooser, nullptr);
      ZamStringList* files = chooser->fileList();
      for (std::uint16_t row = 0; row < files->count(); ++row) {
        if (std::string(files->getLabel(row)) != "special.lsn") continue;
        listed = true;
        files->setSelected(row, true, false);
        chooser->selectFile();
      }
    });
    std::string message;
    GuiDisplay::answerMessage(message);
    w.panel->onLoadScenario(nullptr);
    EXPECT_TRUE(listed);
    EXPECT_EQ(message,
              "Le fichier\n" + planted.path() + "\nn'a pas pu \xEAtre lu : " + plat::systemErrorText(kind.error) + ".");
    EXPECT_EQ(w.panel->linkFile().fullPath().str(), current);
    EXPECT_STREQ(w.panel->getTitle(), "Halvane - Paris-Dakar.lsn");
    EXPECT_FALSE(planted.readerWaited());
  }
}

TEST_F(MainPanelFileTest, OpenAsksTheSaveQuestionFirstThenReadsTheFile) {
  w.panel->setLink(emptyLinkNamed("Essai"));
  w.panel->setModified(true);
  std::string question;
  ZamModalScript::pushCancel([&](ZamView* view) { question = view->getTitle(); });  // "Non"
  ZamModalScript::pushFileName(attenuationExampleText());
  w.panel->onLoadScenario(nullptr);
  EXPECT_EQ(question, "Demande de confirmation");
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_EQ(w.panel->linkFile().fullPath().str(), attenuationExampleText());
  EXPECT_STREQ(w.panel->getTitle(), "Halvane - exemple-affaiblissement.lsn");
}

TEST_F(MainPanelFileTest, CloseStaysWhenTheWantedSaveDidNotHappen) {
  w.panel->setLink(emptyLinkNamed("Essai"));
  w.panel->setModified(true);
  ZamModalScript::pushApply();   // "Oui": save
  ZamModalScript::pushCancel();  // but no file chosen
  w.panel->onCloseScenario(nullptr);
  EXPECT_NE(w.panel->getLink(), nullptr);
  EXPECT_TRUE(w.panel->isModified());
  ZamModalScript::pushCancel();  // "Non": close without saving
  w.panel->onCloseScenario(nullptr);
  EXPECT_EQ(w.panel->getLink(), nullptr);
  EXPECT_FALSE(w.panel->isModified());
  EXPECT_STREQ(w.panel->getTitle(), "Halvane");
}

TEST_F(MainPanelFileTest, DeleteRemovesTheFileOnlyWhenConfirmed) {
  const std::string file = files.write("copie.lsn", contents(kAttenuationExampleLink));
  ASSERT_TRUE(w.panel->openLinkFile(file));
  ZamModalScript::pushCancel();
  w.panel->onDeleteScenario(nullptr);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(w.panel->getLink(), nullptr);
  ZamModalScript::pushApply();
  w.panel->onDeleteScenario(nullptr);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(w.panel->getLink(), nullptr);
  EXPECT_STREQ(w.panel->getTitle(), "Halvane");
  EXPECT_EQ(opened("Demande de confirmation de suppression"), 2u);
}

// Save as offers a file name that is neither empty nor hidden: a link without a name (or
// one of blanks and dots) is offered "liaison.lsn"; a file name typed as an extension alone
// gets the offered name before it.
TEST_F(MainPanelFileTest, SaveAsNeverOffersABareExtension) {
  w.panel->setLink(emptyLinkNamed("Essai"));
  ZamModalScript::pushFileName(path("Essai.lsn"));
  w.panel->onSaveScenarioAs(nullptr);
  std::filesystem::remove(path("Essai.lsn"));
  // A name too long for a file is offered cut to what a file name holds with ".lsn" (255
  // bytes of the system's form), between characters: an accented letter takes two.
  const std::string longName(315, 'n'), cutName(251, 'n');
  const std::string accentAtTheCut = std::string(250, 'a') + "\xE9t\xE9";
  const struct {
    std::string name;
    const char* typed;  // none: the offered name taken
    std::string file;
  } cases[] = {{"", nullptr, "liaison.lsn"},
               {"  ", nullptr, "liaison.lsn"},
               {"..", nullptr, "liaison.lsn"},
               {".Essai", nullptr, "Essai.lsn"},
               {"Essai", ".lsn", "Essai.lsn"},
               {longName, nullptr, cutName + ".lsn"},
               {accentAtTheCut, nullptr, std::string(250, 'a') + ".lsn"},
               {std::string(250, 'b') + " c", nullptr, std::string(250, 'b') + ".lsn"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.name.substr(0, 20) + "\" of " + std::to_string(c.name.size()));
    w.panel->getLink()->setName(c.name.c_str());
    if (c.typed != nullptr)
      ZamModalScript::pushFileName(path(c.typed));
    else
      ZamModalScript::pushApply();
    w.panel->onSaveScenarioAs(nullptr);
    EXPECT_TRUE(std::filesystem::exists(path(c.file.c_str())));
    EXPECT_FALSE(std::filesystem::exists(path(".lsn")));
    std::filesystem::remove(path(c.file.c_str()));
  }
}

namespace {

// Takes away every right to write the file, or the folder (which stays open to look in).
void lockAgainstWriting(const std::string& path, bool folder) {
  namespace fs = std::filesystem;
  const fs::perms read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(path, folder ? read | enter : read);
}

// One answer of the save table, in the order the program asks.
enum class Answer {
  kFile,    // the file box: "c\x9Cur.lsn" in the row's folder
  kCancel,  // the file box: "Annuler"
  kYes,     // the name question: "Oui"
  kNo,      // the name question: "Non"
  kError,   // the error message: "OK"
};

void script(Answer answer, const std::string& file) {
  switch (answer) {
    case Answer::kFile:
      ZamModalScript::pushFileName(file);
      break;
    case Answer::kCancel:
    case Answer::kNo:
      ZamModalScript::pushCancel();
      break;
    case Answer::kYes:
    case Answer::kError:
      ZamModalScript::pushApply();
      break;
  }
}

std::size_t openedTitled(const char* title) {
  const std::vector<std::string> titles = GuiDisplay::openedTitles();
  return std::size_t(std::count(titles.begin(), titles.end(), title));
}

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Save as, and save (Ctrl+S) of a link whose name is not its file's, each ask for one file
// and, when the names differ, once about the link's name. "Non" keeps the name and writes
// the chosen file; "Annuler" writes nothing and changes nothing; a save the system refuses
// changes nothing either and says so. The window names the file, and the link takes the
// file's name, only once the file is written. The system makes no file in its /sys, even
// for the super-user: it stands for a folder where nothing may be written.
TEST(MainPanelSaveTest, EachAnswerOfTheSaveBoxesLeavesTheTitleTheNameAndTheFilesAsTheyAre) {
  const char linkName[] = "C\x9Cur \x80 lien";
  const char fileName[] = "c\x9Cur.lsn";
  const struct {
    const char* name;
    bool saveAs;  // else save (Ctrl+S)
    bool refused;
    std::vector<Answer> answers;
    bool written;
    bool renamed;
  } rows[] = {
      {"save as, Oui", true, false, {Answer::kFile, Answer::kYes}, true, true},
      {"save as, Non", true, false, {Answer::kFile, Answer::kNo}, true, false},
      {"save as, Annuler", true, false, {Answer::kCancel}, false, false},
      {"save, Oui", false, false, {Answer::kFile, Answer::kYes}, true, true},
      {"save, Non", false, false, {Answer::kFile, Answer::kNo}, true, false},
      {"save, Annuler", false, false, {Answer::kCancel}, false, false},
      {"save as refused, Oui", true, true, {Answer::kFile, Answer::kYes, Answer::kError}, false, false},
      {"save as refused, Non", true, true, {Answer::kFile, Answer::kNo, Answer::kError}, false, false},
      {"save refused, Oui", false, true, {Answer::kFile, Answer::kYes, Answer::kError}, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MainWindow w;
    ScratchDirectory files;
    // The link comes from a file of another name, so that save asks for a file too.
    Link start;
    start.setName(linkName);
    ASSERT_EQ(start.save(plat::SystemPath::fromText(files.file("depart.lsn"))), kLinkOk);
    const std::string startBytes = contents(files.file("depart.lsn"));
    ZamModalScript::pushFileName(files.file("depart.lsn"));
    w.panel->onLoadScenario(nullptr);
    ASSERT_STREQ(w.panel->getTitle(), "Halvane - depart.lsn");
    w.panel->setModified(true);

    const std::string folder = row.refused ? "/sys" : files.path();
    const std::string chosen = folder + "/" + fileName;
    for (Answer answer : row.answers) script(answer, chosen);
    if (row.saveAs)
      w.panel->onSaveScenarioAs(nullptr);
    else
      w.panel->onSaveScenario(nullptr);

    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(openedTitled("Enregistrer la liaison"), 1u) << "one file box";
    const bool asked = std::count(row.answers.begin(), row.answers.end(), Answer::kYes) +
                           std::count(row.answers.begin(), row.answers.end(), Answer::kNo) >
                       0;
    EXPECT_EQ(openedTitled("Nom de la liaison"), asked ? 1u : 0u);
    EXPECT_EQ(openedTitled("Erreur d'enregistrement"), row.refused ? 1u : 0u);
    const std::string expectedName = row.renamed ? "c\x9Cur" : linkName;
    EXPECT_EQ(w.panel->getLink()->name().str(), expectedName);
    EXPECT_STREQ(w.panel->getTitle(), row.written ? "Halvane - c\x9Cur.lsn" : "Halvane - depart.lsn");
    EXPECT_EQ(w.panel->linkFile().fullPath().str(), row.written ? chosen : files.file("depart.lsn"));
    EXPECT_EQ(w.panel->isModified(), !row.written);
    // The file the link came from is never touched; the chosen one exists once written.
    EXPECT_EQ(contents(files.file("depart.lsn")), startBytes);
    const std::string onDisk = plat::SystemPath::fromText(fileName).bytes();
    std::vector<std::string> expectedFiles = {"depart.lsn"};
    if (row.written) expectedFiles.push_back(onDisk);
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(filesIn(files.path()), expectedFiles);
    EXPECT_FALSE(std::filesystem::exists(plat::SystemPath::fromText(std::string("/sys/") + fileName).bytes()));
    if (row.written) {
      Link back;
      ASSERT_EQ(back.load(plat::SystemPath::fromText(chosen)), kLinkOk);
      EXPECT_EQ(back.name().str(), expectedName);
    }
  }
}

// A file there that the user may not write, or in a folder the user may not write (where
// the save makes its new file), is refused as soon as it is chosen, with the system's
// reason, before any question (whether to replace it, the paper's way round, the link's
// name): the box stays open for another name, and the file is left as it was.
TEST(MainPanelRightsTest, AFileTheUserMayNotWriteIsRefusedAsSoonAsItIsChosen) {
  const struct {
    const char* what;
    const char* name;
    void (MainPanel::*command)(ZamGraphic*);
    const char* box;
    bool lockFolder;  // else the file is read only
    bool there;       // whether the file is there before
  } rows[] = {
      {"print", "rapport.pdf", &MainPanel::onPrint, "Imprimer dans un fichier PDF", false, true},
      {"save as", "Essai.lsn", &MainPanel::onSaveScenarioAs, "Enregistrer la liaison", false, true},
      {"print into a read-only folder", "rapport.pdf", &MainPanel::onPrint, "Imprimer dans un fichier PDF", true, true},
      {"save as into a read-only folder", "Essai.lsn", &MainPanel::onSaveScenarioAs, "Enregistrer la liaison", true,
       true},
      {"print a new file into a read-only folder", "rapport.pdf", &MainPanel::onPrint, "Imprimer dans un fichier PDF",
       true, false},
      {"save as a new file into a read-only folder", "Essai.lsn", &MainPanel::onSaveScenarioAs,
       "Enregistrer la liaison", true, false},
  };
  namespace fs = std::filesystem;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    MainWindow w;
    w.panel->setLink(emptyLinkNamed("Essai"));
    ScratchDirectory files;
    const std::string file = files.write(std::string("d\xC3\xA9p\xC3\xB4t/") + row.name, "the previous file\n");
    const std::string folder = files.file("d\xC3\xA9p\xC3\xB4t");
    const std::string chosen = plat::SystemPath::fromBytes(file).text().value();
    if (!row.there) fs::remove(file);
    lockAgainstWriting(row.lockFolder ? folder : file, row.lockFolder);
    const bool passed = UnprivilegedChild::run([&] {
      ZamModalScript::pushFileName(chosen);
      ZamModalScript::pushCancel();  // the box, still open after the refusal
      (w.panel->*row.command)(nullptr);
      EXPECT_EQ(ZamModalScript::pending(), 0u);
      // The box answered twice, the name and then "Annuler", and nothing else opened.
      EXPECT_EQ(GuiDisplay::openedTitles(), (std::vector<std::string>{row.box, row.box})) << "no question";
      EXPECT_EQ(w.d.errors.lines, std::vector<std::string>{"E:" + chosen + " : " + plat::systemErrorText(EACCES)});
      if (row.there)
        EXPECT_EQ(contents(file), "the previous file\n");
      else
        EXPECT_FALSE(fs::exists(file));
    });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(passed) << UnprivilegedChild::failed();
  }
}

// A device or a named pipe is printed to where it stands, no file made beside it: in a folder
// the user may not write, it asks only its own right. A device the user may write takes the
// pages once the replace question and the page's way round are answered; a named pipe that
// nobody reads is opened by the print, which is refused it for that reason (ENXIO), not for
// the folder's; one the user may not write is refused as soon as it is chosen, before any
// question.
TEST(MainPanelRightsTest, ADeviceOrANamedPipeInAFolderTheUserMayNotWriteAsksOnlyItsOwnRight) {
  const struct {
    const char* what;
    SpecialKind kind;
    bool writable;
    int reason;   // why the print is refused; 0: it is not
    bool chosen;  // else refused by the print box as soon as it is chosen
  } rows[] = {
      {"a device", SpecialKind::emptyDevice, true, 0, true},
      {"a named pipe nobody reads", SpecialKind::namedPipe, true, ENXIO, true},
      {"a named pipe the user may not write", SpecialKind::namedPipe, false, EACCES, false},
  };
  namespace fs = std::filesystem;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    MainWindow w;
    w.panel->setLink(emptyLinkNamed("Essai"));
    ScratchDirectory files;
    const std::string folder = files.file("d\xC3\xA9p\xC3\xB4t");
    fs::create_directory(folder);
    PlantedSpecialFile planted(row.kind, folder + "/rapport.pdf");
    ASSERT_TRUE(planted.made());
    if (!row.writable) lockAgainstWriting(planted.path(), false);
    lockAgainstWriting(folder, true);
    const std::string chosen = plat::SystemPath::fromBytes(planted.path()).text().value();
    const bool passed = UnprivilegedChild::run([&] {
      std::string question;
      ZamModalScript::pushFileName(chosen);
      if (row.chosen) {
        GuiDisplay::answerMessage(question);  // "Oui": replace it
        ZamModalScript::pushCancel();         // "Non": portrait
      } else {
        ZamModalScript::pushCancel();  // the box, still open after the refusal
      }
      w.panel->onPrint(nullptr);
      EXPECT_EQ(ZamModalScript::pending(), 0u);
      const std::vector<std::string> refused =
          row.chosen ? std::vector<std::string>{"E:Impossible de cr\xE9"
                                                "er le fichier d'impression " +
                                                chosen + " : " + plat::systemErrorText(row.reason)}
                     : std::vector<std::string>{"E:" + chosen + " : " + plat::systemErrorText(row.reason)};
      EXPECT_EQ(w.d.errors.lines, row.reason == 0 ? std::vector<std::string>{} : refused);
      EXPECT_EQ(question.empty(), !row.chosen);
    });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(passed) << UnprivilegedChild::failed();
    struct stat status;
    ASSERT_EQ(::stat(planted.path().c_str(), &status), 0);
    EXPECT_FALSE(S_ISREG(status.st_mode)) << "the print made a file in the device's place";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a file left beside it";
  }
}

// Opening asks for no right to write: a link file the user may not write (0444), or one in
// a folder the user may not write, opens as any other, without a word; the refusal of such
// a file is for a save.
TEST(MainPanelRightsTest, ALinkFileTheUserMayNotWriteOpens) {
  const struct {
    const char* what;
    bool lockFolder;  // else the file is read only
  } rows[] = {{"a read-only file", false}, {"in a read-only folder", true}};
  namespace fs = std::filesystem;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    MainWindow w;
    ScratchDirectory files;
    const std::string file = files.write("d\xC3\xA9p\xC3\xB4t/copie.lsn", contents(kAttenuationExampleLink));
    const std::string folder = files.file("d\xC3\xA9p\xC3\xB4t");
    const std::string chosen = plat::SystemPath::fromBytes(file).text().value();
    lockAgainstWriting(row.lockFolder ? folder : file, row.lockFolder);
    const bool passed = UnprivilegedChild::run([&] {
      ZamModalScript::pushFileName(chosen);
      w.panel->onLoadScenario(nullptr);
      EXPECT_EQ(ZamModalScript::pending(), 0u);
      EXPECT_EQ(GuiDisplay::openedTitles().size(), 1u) << "the file box alone";
      EXPECT_TRUE(w.d.errors.lines.empty()) << w.d.errors.lines.front();
      ASSERT_NE(w.panel->getLink(), nullptr);
      EXPECT_EQ(w.panel->linkFile().fullPath().str(), chosen);
      EXPECT_EQ(contents(file), contents(kAttenuationExampleLink));
    });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(passed) << UnprivilegedChild::failed();
  }
}
