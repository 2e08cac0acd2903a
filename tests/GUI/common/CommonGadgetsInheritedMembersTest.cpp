// The program's own combo box and matrix answer their toolkit bases' members
// as those bases do, as the toolkit's classes are checked.
#include "GUI/common/ComboBox.h"
#include "GUI/common/Matrix.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/InheritedMembers.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

namespace {

const char* const kLabels[] = {"Sol sec", "Mer"};

TEST(CommonGadgetsInheritedMembersTest, ComboBoxAndMatrixAnswerTheirBasesMembersAsTheyDo) {
  GadgetPanel p;
  ZamGadgetModuleInit();
  ZamMenuModuleInit();
  ZamMatrixModuleInit();
  auto* combo = new ComboBox(p.display.get(), ZamRect{20, 20, 120, 22}, "Mer", kLabels, 2);
  auto* matrix = new Matrix(p.display.get(), ZamRect{20, 50, 80, 40}, 2, 4, 30, 12, 1, false, true);
  p.panel->addObject("Combo", combo, true);
  p.panel->addObject("Matrix", matrix, true);
  for (ZamGraphic* object : {static_cast<ZamGraphic*>(combo), static_cast<ZamGraphic*>(matrix)})
    inherited::expectInheritedMembers(*object);
}

}  // namespace
