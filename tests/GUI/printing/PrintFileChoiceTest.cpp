#include "GUI/printing/PrintFileChoice.h"

#include "GUI/GuiDisplay.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/PrintAnswer.h"
#include "zamvistra/display/drawing/ZamPrinterPort.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

#include <gtest/gtest.h>

TEST(PrintFileChoiceTest, ANameWithoutExtensionBecomesAPdfFile) {
  struct Case {
    const char* chosen;
    const char* file;
  };
  static const Case cases[] = {{"/tmp/page", "/tmp/page.pdf"},
                               {"/tmp/page.pdf", "/tmp/page.pdf"},
                               {"/tmp/page.txt", "/tmp/page.txt"},
                               {"/tmp.d/page", "/tmp.d/page.pdf"},
                               {"/tmp/.page", "/tmp/.page.pdf"},
                               {"page", "page.pdf"},
                               {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(PrintFileChoice::pdfFileName(c.chosen), c.file);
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
  ScratchDirectory dir;
  ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0);
  PrintFileChoice choice(d.display.get(), &window);
  for (bool landscape : {true, false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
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
