// What the catalogue editors share: a catalogue too large for a sheet is refused with a
// message instead of being shown, and saved, in part.
#include "GUI/catalogues/CatalogueSheet.h"

#include "GUI/CatalogueEditorFixture.h"

#include <string>

namespace {

struct CatalogueSheetTest : ::testing::Test, CatalogueEditorFixture {};

}  // namespace

TEST_F(CatalogueSheetTest, ACatalogueFitsUpToTheSheetsLastRow) {
  ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 800, 600}, 0, true, 0);
  const struct {
    std::size_t entries;
    bool fits;
  } cases[] = {{0, true}, {65534, true}, {65535, false}, {200000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    Shown error;
    if (!c.fits) answer(error);
    EXPECT_EQ(fitsInSheet(&window, c.entries), c.fits);
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    if (c.fits) continue;
    EXPECT_EQ(error.title, "Erreur");
    EXPECT_EQ(error.message, "Le catalogue compte " + std::to_string(c.entries) +
                                 " entr\xE9"
                                 "es ; l'\xE9"
                                 "diteur ne peut en montrer que 65534.");
  }
}
