// What the catalogue editors share: a catalogue too large for a sheet is refused with a
// message instead of being shown, and saved, in part; a sheet emptied of its entries keeps
// its header.
#include "GUI/catalogues/CatalogueSheet.h"

#include "GUI/CatalogueEditorFixture.h"
#include "GUI/DrawnPanel.h"
#include "GUI/TypedKeys.h"
#include "GUI/catalogues/EditIR5Dlg.h"
#include "GUI/catalogues/EditStationDlg.h"
#include "GUI/common/Matrix.h"
#include "model/IR5Table.h"
#include "model/StationList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

namespace {

// An editor shown over its catalogue of one entry, the entry then deleted as the user
// deletes it; the editor holds on to the catalogue.
template <class Editor, class Catalogue>
std::unique_ptr<ZamDialog> emptiedEditor(GuiDisplay& d, Catalogue& catalogue) {
  auto editor = std::make_unique<Editor>(catalogue, d.display.get());
  editor->show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  editor->onDelete(nullptr);
  ZamDispatchPending();
  return editor;
}

Matrix* sheetOf(ZamDialog* editor) {
  if (auto* stations = dynamic_cast<EditStationDlg*>(editor)) return stations->sheet();
  return static_cast<EditIR5Dlg*>(editor)->sheet();
}

}  // namespace

// The last entry deleted, the sheet keeps its header: a click on the sheet and a key that
// moves through it find no row to go to and leave the header as it was drawn.
TEST_F(CatalogueSheetTest, AnEmptiedSheetKeepsItsHeaderUnderClicksAndKeys) {
  StationList stations;
  IR5Table months;
  const struct {
    const char* name;
    std::function<std::unique_ptr<ZamDialog>()> make;
  } editors[] = {
      {"stations",
       [&] {
         stations.add(std::make_unique<StationListNode>("Paris", "France", 48.85, 2.35, 0));
         return emptiedEditor<EditStationDlg>(d, stations);
       }},
      {"IR5",
       [&] {
         months.add(2000, 1, 95, 0);
         return emptiedEditor<EditIR5Dlg>(d, months);
       }},
  };
  const struct {
    const char* name;
    int key;
  } keys[] = {{"Home", plat::kKeyHome}, {"End", plat::kKeyEnd},       {"Up", plat::kKeyUp},
              {"Down", plat::kKeyDown}, {"Page Up", plat::kKeyPrior}, {"Page Down", plat::kKeyNext}};
  for (const auto& editor : editors) {
    for (bool onHeader : {false, true}) {
      for (const auto& key : keys) {
        SCOPED_TRACE(std::string(editor.name) + (onHeader ? ", header clicked, " : ", body clicked, ") + key.name);
        std::unique_ptr<ZamDialog> e = editor.make();
        Matrix* sheet = sheetOf(e.get());
        ASSERT_EQ(sheet->rowCount(), 1);
        ZamRect header, box;
        ASSERT_TRUE(sheet->rowBBox(0, header, e->getTransformer()));
        sheet->boundingBox(box, e->getTransformer());
        const std::vector<plat::ColorRef> drawn = drawn::pixelsIn(e.get(), header);
        // The header shows its grey, not the black of a selected row.
        EXPECT_LT(drawn::inkIn(e.get(), header), int(drawn.size() / 2));
        drawn::clickAt(e.get(), box.x + 40, onHeader ? header.y + int(header.height) / 2 : box.y + 60);
        typed::type(key.key);
        EXPECT_EQ(drawn::pixelsIn(e.get(), header), drawn);
        std::uint16_t column = 0, row = 0;
        EXPECT_FALSE(sheet->getFirstSelected(column, row)) << "cell " << column << ", " << row;
        EXPECT_EQ(sheet->getFixedRowCount(), 1);
      }
    }
  }
}
