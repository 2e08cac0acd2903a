#include "GUI/printing/PrintFileChoice.h"

#include "GUI/FileText.h"
#include "GUI/GuiDisplay.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/PrintAnswer.h"
#include "zamvistra/display/drawing/ZamPrinterPort.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

// A name typed without an extension (without a dot) is the PDF file of that name.
TEST(PrintFileChoiceTest, ANameWithoutExtensionBecomesAPdfFile) {
  GuiDisplay d;
  ScratchDirectory dir;
  dir.write("tmp.d/x", "");
  PrintFileChoice choice(d.display.get(), nullptr);
  struct Case {
    const char* typed;
    const char* file;
  };
  static const Case cases[] = {
      {"page", "page.pdf"}, {"page.pdf", "page.pdf"}, {"page.txt", "page.txt"}, {"tmp.d/page", "tmp.d/page.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ZamModalScript::pushFileName(dir.file(c.typed));
    const char* printer = ZamChoosePrinter(true);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(std::string(printer), "PDF,pdf," + dir.file(c.file));
  }
}

// The question whether to replace a file is about the file the print writes, the name typed
// with ".pdf" when it has none: asked exactly when that file is there, whichever other is.
// "Annuler" cancels the print and leaves every file as it was; "Oui" prints to that file.
TEST(PrintFileChoiceTest, TheQuestionIsAboutTheFileThePrintWrites) {
  GuiDisplay d;
  d.display->setCurrentLanguage(ZamGetSymbol("french", 1));
  PrintFileChoice choice(d.display.get(), nullptr);
  for (const char* typed : {"b", "b.pdf"})
    for (const bool nameThere : {false, true})
      for (const bool pdfThere : {false, true}) {
        SCOPED_TRACE(std::string(typed) + (nameThere ? ", b there" : "") + (pdfThere ? ", b.pdf there" : ""));
        ScratchDirectory dir;
        std::map<std::string, std::string> files;
        if (nameThere) files["b"] = "b before";
        if (pdfThere) files["b.pdf"] = "b.pdf before";
        for (const auto& [name, bytes] : files) dir.write(name, bytes);
        std::string question;
        ZamModalScript::pushFileName(dir.file(typed));
        if (pdfThere) {
          GuiDisplay::answerMessage(question, false);
          ZamModalScript::pushCancel();  // the browser, open again after "Annuler"
          EXPECT_EQ(ZamChoosePrinter(true), nullptr);
          EXPECT_EQ(question, "b.pdf existe d\xE9j\xE0. Le remplacer ?");
          ZamModalScript::pushFileName(dir.file(typed));
          GuiDisplay::answerMessage(question);
        }
        const char* printer = ZamChoosePrinter(true);
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(std::string(printer), "PDF,pdf," + dir.file("b.pdf"));
        EXPECT_EQ(ZamModalScript::pending(), 0u);
        std::map<std::string, std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
          left[entry.path().filename().string()] = fileText(entry.path().string());
        EXPECT_EQ(left, files);
      }
}

// While it lives the file browser chooses the printer's file, unless another dialog
// answers already; cancelling the browser cancels the print.
TEST(PrintFileChoiceTest, TheFileBrowserServesThePrintDialogForALifetime) {
  GuiDisplay d;
  ScratchDirectory dir;
  ASSERT_EQ(plat::printDialogHandler(), nullptr);
  {
    PrintFileChoice choice(d.display.get(), nullptr);
    EXPECT_NE(plat::printDialogHandler(), nullptr);
    ZamModalScript::pushFileName(dir.path() + "/page");
    EXPECT_EQ(std::string(ZamChoosePrinter(true)), "PDF,pdf," + dir.path() + "/page.pdf");
    ZamModalScript::pushCancel();
    EXPECT_EQ(ZamChoosePrinter(true), nullptr);
    EXPECT_EQ(GuiDisplay::openedTitles(),
              (std::vector<std::string>{"Imprimer dans un fichier PDF", "Imprimer dans un fichier PDF"}));
  }
  EXPECT_EQ(plat::printDialogHandler(), nullptr);
  PrintAnswer answer(dir.path() + "/other.pdf", plat::kOrientationPortrait, true);
  {
    PrintFileChoice choice(d.display.get(), nullptr);
    EXPECT_EQ(std::string(ZamChoosePrinter(true)), "PDF,pdf," + dir.path() + "/other.pdf");
  }
  EXPECT_EQ(answer.calls, 1);
  EXPECT_EQ(GuiDisplay::openedTitles().size(), 2u);
}

// After the file, a question over the printing window turns the paper: "Oui" for
// landscape, "Non" for portrait; the page the printer opens follows the answer.
TEST(PrintFileChoiceTest, AQuestionAfterTheFileTurnsThePaper) {
  GuiDisplay d;
  ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0);
  PrintFileChoice choice(d.display.get(), &window);
  for (bool landscape : {true, false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    ScratchDirectory dir;  // no file to replace: no question before the paper's
    ZamModalScript::pushFileName(dir.path() + "/page");
    if (landscape)
      ZamModalScript::pushApply();
    else
      ZamModalScript::pushCancel();
    const char* printer = ZamChoosePrinter(true);
    ASSERT_NE(printer, nullptr);
    ZamPrinterPort port(d.display.get());
    ASSERT_NE(port.initDevice(printer, nullptr), 0);
    EXPECT_EQ(ZamGetPaperWidth(&port) > ZamGetPaperHeight(&port), landscape);
  }
  EXPECT_EQ(GuiDisplay::openedTitles()[1], "Orientation de la page");
}

// After a print into a folder removed since, the next print box opens in the nearest
// folder above it that still exists, the name kept, and says nothing of the folder gone.
TEST(PrintFileChoiceTest, AfterAPrintIntoARemovedFolderTheBoxOpensInTheNearestFolderLeft) {
  GuiDisplay d;
  ScratchDirectory dir;
  dir.write("gone/deeper/x", "");
  PrintFileChoice choice(d.display.get(), nullptr);
  ZamModalScript::pushFileName(dir.file("gone/deeper/rapport"));
  ASSERT_NE(ZamChoosePrinter(true), nullptr);
  std::filesystem::remove_all(dir.file("gone"));
  plat::SystemPath folder;
  std::string name;
  ZamModalScript::pushApply([&](ZamView* view) {
    auto* chooser = dynamic_cast<ZamFileSelector*>(view);
    ASSERT_NE(chooser, nullptr);
    folder = chooser->getDirectory();
    name = chooser->fileText()->getLabel();
  });
  const char* printer = ZamChoosePrinter(true);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(folder, plat::SystemPath::fromText(dir.path() + "/"));
  EXPECT_EQ(name, dir.file("rapport.pdf"));
  EXPECT_EQ(std::string(printer), "PDF,pdf," + dir.file("rapport.pdf"));
  EXPECT_TRUE(d.errors.lines.empty()) << d.errors.lines.front();
  EXPECT_EQ(ZamModalScript::pending(), 0u);
}
