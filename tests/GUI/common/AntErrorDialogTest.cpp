#include "GUI/common/AntErrorDialog.h"

#include "GUI/GuiDisplay.h"
#include "GUI/TypedKeys.h"
#include "zamvistra/display/views/ZamView.h"

#include <gtest/gtest.h>

// The message box closes on Return (its one button), on Space (the button has the
// keyboard) and on Escape, as typed on the keyboard.
TEST(AntErrorDialogTest, ReturnSpaceAndEscapeCloseTheMessage) {
  for (int key : {plat::kKeyReturn, plat::kKeySpace, plat::kKeyEscape}) {
    SCOPED_TRACE(key);
    GuiDisplay d;
    ZamView owner(d.display.get(), "Owner", "Owner", ZamRect{100, 100, 500, 400}, true);
    typed::ModalKeys keys([key] { typed::press(key); });
    AntErrorDialog::show(&owner, "Le fichier est illisible.", "Erreur de lecture");
    EXPECT_EQ(keys.dryRuns(), 1);
  }
}
