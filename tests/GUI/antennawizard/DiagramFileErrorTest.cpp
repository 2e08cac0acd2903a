/*
 * Checks the French text built for a diagram file error, first as a plain string and then inside
 * the dialog that shows it. The expected strings are Latin-1 bytes, and the dialog test reads back
 * the title label, the button and the position on screen.
 */
#include "GUI/antennawizard/DiagramFileError.h"

#include "GUI/GuiDisplay.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"

#include <memory>

TEST(DiagramFileErrorTest, EachImportCodeHasItsText) {
  struct Case {
    int code;
    const char* text;
    // Zero means no line is known, so the text carries no "(ligne N)": code 4 gives "incorrect."
    // with 0 and "incorrect (ligne 7)." with 7. Code 2 leaves the line out even when given 3.
    int line = 0;
  };
  const Case cases[] = {
      {1, "Ouverture du fichier \"d.ant\" impossible.\n    (code 1)"},
      {2, "Erreur de lecture du fichier \"d.ant\".\n    (code 2)"},
      {3,
       "Erreur d'\xE9"
       "criture du fichier \"d.ant\".\n    (code 3)"},
      {4, "Format du fichier \"d.ant\" incorrect.\n    (code 4)"},
      {5, "Format du fichier \"d.ant\" incorrect.\n    (code 5)"},
      {6,
       "Le diagramme du fichier \"d.ant\" d\xE9passe ce que le noyau accepte : 30 fr\xE9quences, 19 azimuts et "
       "19 \xE9l\xE9vations au plus (ligne 3).\n    (code 6)",
       3},
      {7, "Erreur sur le fichier \"d.ant\".\n    (code 7)"},
      {4, "Format du fichier \"d.ant\" incorrect (ligne 7).\n    (code 4)", 7},
      {5, "Format du fichier \"d.ant\" incorrect (ligne 2).\n    (code 5)", 2},
      {2, "Erreur de lecture du fichier \"d.ant\".\n    (code 2)", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(diagramFileErrorText(c.code, "d.ant", c.line), c.text);
  }
}

TEST(DiagramFileErrorTest, TheDialogKeepsTheToolkitsButtonAndTitleAndIsCentredOnTheScreen) {
  GuiDisplay d;
  std::unique_ptr<AntErrorDialog> dialog(makeDiagramFileErrorDialog(d.display.get(), nullptr, 4, "d.ant"));
  EXPECT_STREQ(static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel(),
               "Format du fichier \"d.ant\" incorrect.\n    (code 4)");
  EXPECT_STRNE(static_cast<ZamButton*>(dialog->getObject("apply"))->getLabel(), "");
  const plat::Box box = plat::windowSystem().screenRect(dialog->getSystemView());
  const int screenWidth = plat::windowSystem().backend().screenWidth();
  const int screenHeight = plat::windowSystem().backend().screenHeight();
  // left + right is twice the box's centre, so a difference of 1 allows the half pixel left when
  // the sizes differ in parity.
  EXPECT_LE(std::abs(box.left + box.right - screenWidth), 1);
  EXPECT_LE(std::abs(box.top + box.bottom - screenHeight), 1);
}
