// The main window's link files: open, save, save as, close, delete and the save
// question, answered from the script.
#include "GUI/mainwindow/MainPanel.h"

#include "MessagesLocale.h"
#include "GUI/ExampleLinks.h"
#include "GUI/MainWindow.h"
#include "model/Link.h"
#include "GUI/NamedLink.h"
#include "platform/FileSystem.h"
#include "zamvistra/display/views/ZamModalScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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
  EXPECT_EQ(back.load(path("Essai.lsn")), kLinkOk);
  EXPECT_EQ(back.displayName().str(), "Essai");
}

TEST_F(MainPanelFileTest, KeepingTheOldNameAsksOnceMoreAndCancellingWritesTheFirstFile) {
  w.panel->setLink(emptyLinkNamed("Ancien"));
  ZamModalScript::pushFileName(path("Nouveau.lsn"));
  ZamModalScript::pushCancel();  // keeps the name "Ancien"
  ZamModalScript::pushCancel();  // the file chooser asked again
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(opened("Enregistrer la liaison"), 2u);
  EXPECT_EQ(opened("Nom de la liaison"), 1u);
  EXPECT_TRUE(std::filesystem::exists(path("Nouveau.lsn")));
  EXPECT_EQ(w.panel->getLink()->displayName().str(), "Ancien");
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

// A user who always picks a file and keeps the link's name is not asked for ever.
TEST_F(MainPanelFileTest, SaveAndSaveAsEndWhenTheUserKeepsTheOldName) {
  w.panel->setLink(emptyLinkNamed("Ancien"));
  for (const char* name : {"a.lsn", "b.lsn", "c.lsn"}) {
    ZamModalScript::pushFileName(path(name));
    ZamModalScript::pushCancel();
  }
  w.panel->onSaveScenarioAs(nullptr);
  EXPECT_EQ(ZamModalScript::pending(), 0u);
  EXPECT_EQ(opened("Enregistrer la liaison"), 3u);
  EXPECT_TRUE(std::filesystem::exists(path("c.lsn")));
  EXPECT_FALSE(std::filesystem::exists(path("a.lsn")));
}

// A name typed without ".lsn" is the file with it: the replace question is asked once, for
// that file, and a refusal leaves it as it was.
TEST_F(MainPanelFileTest, SaveAsTypedWithoutTheExtensionAsksOnceBeforeReplacingTheFileWithIt) {
  const char name[] = "N\xEEmes-Hano\xEF";
  const std::string file = files.write(plat::SystemPath(std::string(name) + ".lsn").bytes(), "the previous file\n");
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
  ASSERT_EQ(back.load(path(name) + ".lsn"), kLinkOk);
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
