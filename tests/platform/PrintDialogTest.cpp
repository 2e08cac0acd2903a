/*
 * Checks that an installed print dialog callback is the one runPrintDialog asks, with its argument
 * handed back unchanged, and that its file name reaches the caller's settings only when it is not
 * empty.
 */
#include "platform/PrintDialog.h"

#include <gtest/gtest.h>

namespace {

bool chooseFile(plat::PrintSettings& settings, void* file) {
  settings.outputFile = static_cast<const char*>(file);
  settings.orientation = plat::kOrientationLandscape;
  return true;
}

}  // namespace

TEST(PrintDialogTest, TheInstalledDialogAnswers) {
  plat::PrintSettings settings;
  settings.outputFile = "before.pdf";
  EXPECT_FALSE(plat::runPrintDialog(settings));  // no dialog installed
  EXPECT_EQ(plat::printDialogHandler(), nullptr);
  struct Case {
    const char* file;
    bool chosen;
    const char* kept;
  };
  const Case cases[] = {{"out.pdf", true, "out.pdf"}, {"", false, "before.pdf"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    plat::PrintDialogHandler previous = nullptr;
    void* previousArgument = nullptr;
    plat::setPrintDialogHandler(chooseFile, const_cast<char*>(c.file), &previous, &previousArgument);
    void* argument = nullptr;
    EXPECT_EQ(plat::printDialogHandler(&argument), &chooseFile);
    EXPECT_EQ(argument, c.file);
    settings.outputFile = "before.pdf";
    // For the empty name chooseFile still returns true after writing "" into the settings it is
    // given, yet the run must answer false and leave before.pdf in the caller's.
    EXPECT_EQ(plat::runPrintDialog(settings), c.chosen);
    EXPECT_EQ(settings.outputFile, c.kept);
    plat::setPrintDialogHandler(previous, previousArgument);
  }
}
