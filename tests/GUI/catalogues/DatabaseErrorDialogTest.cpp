/*
 * Checks the French text that databaseErrorText builds from a code, a second number and a file
 * name, and then the dialog that shows such a text. The text tests call the function directly and
 * need no display. The dialog test creates its GuiDisplay first and queues the user's answer
 * before it opens the dialog.
 */
#include "GUI/catalogues/DatabaseErrorDialog.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <string>

TEST(DatabaseErrorDialogTest, EachCodeHasItsTextWithTheFileAndBothNumbers) {
  struct Case {
    int code;
    const char* text;
  };
  // Accented letters are single bytes written as hex escapes. A literal is split wherever the next
  // letter, such as the c of "criture", would otherwise be read as one more hex digit. The texts
  // of 32, 49 and 59 report a duplicate and do not name the file.
  const Case cases[] = {
      {1, "Ouverture du fichier \"f\" impossible.\n    (code 1 - 7)"},
      {3,
       "Erreur d'\xE9"
       "criture du fichier \"f\".\n    (code 3 - 7)"},
      {11, "Ouverture du fichier index (f) impossible.\n    (code 11 - 7)"},
      {31, "Antenne introuvable dans le fichier \"f\".\n    (code 31 - 7)"},
      {32,
       "Il existe d\xE9ja une antenne de m\xEAme nom et de m\xEAme type\ndans la base de donn\xE9"
       "e.\n"
       "    (code 32 - 7)"},
      {42, "Erreur de lecture du fichier de stations (f).\n    (code 42 - 7)"},
      {47,
       "Impossible d'\xE9"
       "craser le fichier de stations \"f\".\n(fichier prot\xE9g\xE9 en \xE9"
       "criture ?)\n"
       "    (code 47 - 7)"},
      {49,
       "Stations d\xE9ja pr\xE9sente dans la base de donn\xE9"
       "es de stations.\n    (code 49 - 7)"},
      {55,
       "Cr\xE9"
       "ation du fichier temporaire \"f\" pour la sauvegarde des IR5 impossible.\n"
       "(disque plein ou prot\xE9g\xE9 en \xE9"
       "criture ?)\n    (code 55 - 7)"},
      {59,
       "IR5 d\xE9ja pr\xE9sent dans la base de donn\xE9"
       "es d'IR5.\n    (code 59 - 7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(databaseErrorText(c.code, 7, "f"), c.text);
  }
}

TEST(DatabaseErrorDialogTest, TheReadCodesOfBothFilesShareTheirTexts) {
  // Codes 4 and 2 give one sentence and 14 and 12 another, so the number in brackets is all that
  // tells each pair apart.
  EXPECT_EQ(databaseErrorText(4, 0, "a.dat"), "Erreur de lecture du fichier \"a.dat\".\n    (code 4 - 0)");
  EXPECT_EQ(databaseErrorText(2, 0, "a.dat"), "Erreur de lecture du fichier \"a.dat\".\n    (code 2 - 0)");
  EXPECT_EQ(databaseErrorText(14, 0, "a.idx"), "Erreur de lecture du fichier index (a.idx).\n    (code 14 - 0)");
  EXPECT_EQ(databaseErrorText(12, 0, "a.idx"), "Erreur de lecture du fichier index (a.idx).\n    (code 12 - 0)");
}

TEST(DatabaseErrorDialogTest, ACodeWithoutTextStillNamesTheFileAndTheNumbers) {
  // Only the quoted file name and the numbers are looked for, which leaves the wording of the
  // fallback free. The -3 must keep its sign.
  for (int code : {0, 5, 48, 60, -3}) {
    SCOPED_TRACE(code);
    const std::string text = databaseErrorText(code, 2, "x.dat");
    EXPECT_NE(text.find("\"x.dat\""), std::string::npos);
    EXPECT_NE(text.find("(code " + std::to_string(code) + " - 2)"), std::string::npos);
  }
}

TEST(DatabaseErrorDialogTest, ALongPathIsShownWhole) {
  // The path is 1 + 600 + 8 = 609 characters long, and the whole text is compared, so a cut
  // anywhere in it fails.
  const std::string path = "/" + std::string(600, 'd') + "/station";
  const std::string text = databaseErrorText(41, 2, path.c_str());
  EXPECT_EQ(text, "Ouverture du fichier de stations (" + path + ") impossible.\n    (code 41 - 2)");
}

TEST(DatabaseErrorDialogTest, TheDialogReadsOkUnderTheTitleErreurWithTheErrorIcon) {
  GuiDisplay d;
  DatabaseErrorDialog dialog(d.display.get(), nullptr, 50, 2, "/data/ir5");
  EXPECT_STREQ(dialog.getTitle(), "Erreur");
  EXPECT_STREQ(static_cast<ZamButton*>(dialog.getObject("apply"))->getLabel(), "OK");
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(dialog.getObject("title"))->getLabel(),
               "Ouverture du fichier d'IR5 (/data/ir5) impossible.\n    (code 50 - 2)");
  // Passes whether the dialog has no cancel button at all or has one that is hidden.
  EXPECT_FALSE(dialog.getObject("cancel") && dialog.isVisible(dialog.getObject("cancel")));
  ZamModalScript::pushApply();
  EXPECT_TRUE(dialog.get());
  EXPECT_EQ(static_cast<ZamIcon*>(dialog.getObject("bitmap"))->getBitmap(),
            ZamIMessageDialog::getIcon(d.display.get(), "error"));
}
